#pragma once

#include "LineBreak.h"

#include <QString>

namespace zev {

enum class MessageIcon { None, Information, Warning, Critical };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

/// A message box as the engine, the report writer and the windows ask for it.
struct Message {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;

    bool operator==(const Message &other) const
    {
        return title == other.title && text == other.text && icon == other.icon && buttons == other.buttons;
    }
};

/// The application's title, used as the caption of most message boxes.
inline const QString kAppTitle = QStringLiteral("ZEV");

} // namespace zev

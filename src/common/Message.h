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
    /// A short stable id that programs test for in place of the words (for
    /// example "trait-outside"; zev-index writes it into its JSON): every
    /// message of the constructions, comparisons and scoring has one, and a
    /// ConstructionOutcome carries the id of the message that stopped it.
    /// Empty for the windows' own prompts, which no program reads. Not part
    /// of equality: two messages are equal when they show the same box.
    QString id = {};

    bool operator==(const Message &other) const
    {
        return title == other.title && text == other.text && icon == other.icon && buttons == other.buttons;
    }
};

/// The application's title, used as the caption of most message boxes.
inline const QString kAppTitle = QStringLiteral("ZEV");

} // namespace zev

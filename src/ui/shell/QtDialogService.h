#pragma once

#include "DialogService.h"

namespace zev {

/// DialogService with Qt's message boxes, file dialogs and print dialog.
class QtDialogService : public DialogService {
public:
    MessageAnswer message(QWidget *parent, const Message &message) override;
    QString openFileName(QWidget *parent, const FileDialogRequest &request) override;
    QString saveFileName(QWidget *parent, const FileDialogRequest &request) override;
    bool printerSetup(QWidget *parent, QPrinter &printer) override;
};

} // namespace zev

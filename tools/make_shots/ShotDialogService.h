#pragma once

#include "ui/shell/DialogService.h"

/// The dialogs of a screenshot run: nobody is there to answer, so every
/// message box is acknowledged (OK, or No to a question), file dialogs are
/// cancelled and the printer set-up is left alone. Nothing is shown.
class ShotDialogService : public zev::DialogService {
public:
    zev::MessageAnswer message(QWidget *parent, const zev::Message &message) override;
    QString openFileName(QWidget *parent, const zev::FileDialogRequest &request) override;
    QString saveFileName(QWidget *parent, const zev::FileDialogRequest &request) override;
    bool printerSetup(QWidget *parent, QPrinter &printer) override;
};

#pragma once

#include "ui/shell/DialogService.h"

#include <QString>

/// The dialogs of a screenshot run: nobody is there to answer, so every
/// message box is acknowledged (OK, or No to a question), the printer set-up
/// is left alone and an open-file dialog returns the file a shot named (or
/// is cancelled). Nothing is shown.
class ShotDialogService : public zev::DialogService {
public:
    /// The next open-file dialog chooses this file.
    void chooseFile(const QString &path) { m_nextFile = path; }

    zev::MessageAnswer message(QWidget *parent, const zev::Message &message) override;
    QString openFileName(QWidget *parent, const zev::FileDialogRequest &request) override;
    QString saveFileName(QWidget *parent, const zev::FileDialogRequest &request) override;
    bool printerSetup(QWidget *parent, QPrinter &printer) override;

private:
    QString m_nextFile;
};

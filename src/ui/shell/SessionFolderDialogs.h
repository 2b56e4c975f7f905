#pragma once

#include "DialogService.h"

#include <QString>

namespace zev {

/// The windows' dialogs with one memory for the session: every file dialog
/// opens in the folder where the last file was opened or saved, whichever
/// window asked, so a breeder who found the trial in one folder saves the
/// ranking, the data set and the charts beside it. At first that is ZEV's
/// examples folder (examplesFolder()), where a new user's files are.
///
/// A request that names its own folder keeps it (a PDF suggested beside
/// the document it prints). Messages and the print dialog pass through. As
/// nothing else in ZEV, the folder is kept for the session only.
class SessionFolderDialogs : public DialogService {
public:
    /// `dialogs` shows the dialogs and must outlive this; `startFolder` is
    /// where the first file dialog opens.
    SessionFolderDialogs(DialogService &dialogs, QString startFolder);

    /// The examples beside the program (a build folder, or where an
    /// installed program's shared files are); the home folder when neither
    /// holds them.
    static QString examplesFolder();

    /// Where the next file dialog opens.
    const QString &folder() const { return m_folder; }

    MessageAnswer message(QWidget *parent, const Message &message) override;
    QString openFileName(QWidget *parent, const FileDialogRequest &request) override;
    QString saveFileName(QWidget *parent, const FileDialogRequest &request) override;
    bool printerSetup(QWidget *parent, QPrinter &printer) override;

private:
    FileDialogRequest inFolder(const FileDialogRequest &request) const;
    QString remember(const QString &chosen);

    DialogService &m_dialogs;
    QString m_folder;
};

} // namespace zev

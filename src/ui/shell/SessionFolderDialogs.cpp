/*
 * Wraps another dialog service so that every open and save dialog starts in one remembered folder.
 * inFolder() gives each request the remembered folder, unless the request names a folder or an
 * absolute file name. The wrapped service shows the dialog, and remember() keeps the chosen file's
 * folder for the next request. Messages and printer setup pass straight through.
 */
#include "SessionFolderDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zev {

SessionFolderDialogs::SessionFolderDialogs(DialogService &dialogs, QString startFolder)
    : m_dialogs(dialogs), m_folder(std::move(startFolder))
{}

QString SessionFolderDialogs::examplesFolder()
{
    const QDir program(QCoreApplication::applicationDirPath());
    // The candidates are tried in this order, relative to the program's folder. The first one that
    // is a directory wins, resolved to its canonical path, so "../share" and links are gone from
    // it.
    for (const QString &candidate : {QStringLiteral("examples"), QStringLiteral("../share/zev/examples")}) {
        const QFileInfo folder(program.filePath(candidate));
        if (folder.isDir())
            return folder.canonicalFilePath();
    }
    return QDir::homePath();
}

FileDialogRequest SessionFolderDialogs::inFolder(const FileDialogRequest &request) const
{
    FileDialogRequest placed = request;
    // A suggested name that carries its own folder keeps it too.
    if (placed.directory.isEmpty() && !QFileInfo(placed.fileName).isAbsolute())
        placed.directory = m_folder;
    return placed;
}

QString SessionFolderDialogs::remember(const QString &chosen)
{
    // An empty answer means nothing was chosen, and the folder stays as it was. Choosing
    // "/data/trial/rank.csv" sets the folder to "/data/trial".
    if (!chosen.isEmpty())
        m_folder = QFileInfo(chosen).absolutePath();
    return chosen;
}

MessageAnswer SessionFolderDialogs::message(QWidget *parent, const Message &message)
{
    return m_dialogs.message(parent, message);
}

QString SessionFolderDialogs::openFileName(QWidget *parent, const FileDialogRequest &request)
{
    return remember(m_dialogs.openFileName(parent, inFolder(request)));
}

QString SessionFolderDialogs::saveFileName(QWidget *parent, const FileDialogRequest &request)
{
    return remember(m_dialogs.saveFileName(parent, inFolder(request)));
}

bool SessionFolderDialogs::printerSetup(QWidget *parent, QPrinter &printer)
{
    return m_dialogs.printerSetup(parent, printer);
}

} // namespace zev

#pragma once

#include "common/Message.h"

#include <QString>
#include <QStringList>

class QWidget;
class QPrinter;

namespace zev {

/// What a file dialog is asked for. Filters are in Qt's form,
/// for example "ZEV File (*.zev)".
struct FileDialogRequest {
    QString title;
    QStringList filters;
    QString selectedFilter;
    QString defaultSuffix; ///< appended when the name has no extension
    QString directory;     ///< initial folder, empty for the dialog's own
    QString fileName;      ///< initial file name
};

/// Every message box and standard dialog of the windows goes through this
/// interface, so tests answer them without a modal loop. QtDialogService is
/// the program's implementation.
class DialogService {
public:
    virtual ~DialogService() = default;

    virtual MessageAnswer message(QWidget *parent, const Message &message) = 0;
    /// The chosen file name, or an empty string on Cancel.
    virtual QString openFileName(QWidget *parent, const FileDialogRequest &request) = 0;
    /// The chosen file name, or an empty string on Cancel.
    virtual QString saveFileName(QWidget *parent, const FileDialogRequest &request) = 0;
    /// The printer set-up dialog; false on Cancel.
    virtual bool printerSetup(QWidget *parent, QPrinter &printer) = 0;
};

} // namespace zev

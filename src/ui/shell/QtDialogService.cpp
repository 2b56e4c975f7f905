#include "QtDialogService.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrinter>

namespace zev {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// Gives the keyboard back to the window that asked once a dialog has closed.
// A window manager does this; without one (or with one that does not) the
// window would still receive typing but not its shortcuts, Alt and the
// menus' letters among them.
void returnKeyboardTo(QWidget *parent)
{
    if (QWidget *window = parent ? parent->window() : nullptr) {
        if (window->isVisible())
            window->activateWindow();
    }
}

// Runs a dialog modally and returns its result, the keyboard going back to
// the parent afterwards.
int runModally(QDialog &dialog, QWidget *parent)
{
    const int result = dialog.exec();
    returnKeyboardTo(parent);
    return result;
}

QString runFileDialog(QWidget *parent, const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title, request.directory);
    // Qt's own dialog on every desktop: a desktop's native one would keep
    // its own record of recent files, and ZEV keeps nothing between sessions.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    if (!request.selectedFilter.isEmpty())
        dialog.selectNameFilter(request.selectedFilter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (runModally(dialog, parent) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

MessageAnswer QtDialogService::message(QWidget *parent, const Message &message)
{
    QMessageBox box(qtIcon(message.icon), message.title, message.text, qtButtons(message.buttons), parent);
    switch (runModally(box, parent)) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        return message.buttons == MessageButtons::YesNoCancel ? MessageAnswer::Cancel : MessageAnswer::Ok;
    }
}

QString QtDialogService::openFileName(QWidget *parent, const FileDialogRequest &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

QString QtDialogService::saveFileName(QWidget *parent, const FileDialogRequest &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

// The print dialog chooses the printer (where there are several, or a PDF
// file) and its pages. It only sets the printer up, so its button says OK.
bool QtDialogService::printerSetup(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    }
    return runModally(dialog, parent) == QDialog::Accepted;
}

} // namespace zev

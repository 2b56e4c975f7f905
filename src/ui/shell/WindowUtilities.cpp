#include "WindowUtilities.h"

#include <QDesktopServices>
#include <QEvent>
#include <QKeyEvent>
#include <QUrl>
#include <QWidget>

namespace zev {

namespace {

// Refuses close requests and the dialog's Escape key for the window it
// watches. Hiding the window (what its Close command does) is unaffected.
class CloseCommandBlocker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
            && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void RemoveCloseCommand(QWidget *window)
{
    if (!window)
        return;
    window->setWindowFlags((window->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                           & ~Qt::WindowCloseButtonHint);
    window->installEventFilter(new CloseCommandBlocker(window));
}

int ShellOpenDocument(const QString &file, const QString &parameters)
{
    Q_UNUSED(parameters); // the desktop's openers take no parameter string
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file)) ? 0 : 1;
}

} // namespace zev

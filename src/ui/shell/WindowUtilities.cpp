#include "WindowUtilities.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QProcess>
#include <QScreen>
#include <QUrl>
#include <QWidget>

namespace zev {

namespace {

// The screen a widget is on; the primary screen for none; null only when the
// system has no screen at all.
const QScreen *screenOf(const QWidget *widget)
{
    const QScreen *screen = widget ? widget->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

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

void hideHelperControl(QWidget *control, QWidget *owner)
{
    if (!control)
        return;
    control->hide();
    control->setParent(owner, Qt::Window);
}

bool desktopHasViewerFor(const QString &file)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString type = QMimeDatabase().mimeTypeForFile(file).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
        && !query.readAllStandardOutput().trimmed().isEmpty();
#else
    Q_UNUSED(file);
    return true;
#endif
}

int ShellOpenDocument(const QString &file, const QString &parameters)
{
    Q_UNUSED(parameters); // the desktop's openers take no parameter string
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file)) ? 0 : 1;
}

int twipsToPixels(const QWidget *widget, int twips, Qt::Orientation orientation)
{
    constexpr double kTwipsPerInch = 1440.0;
    constexpr double kFallbackDotsPerInch = 96.0;
    const QScreen *screen = screenOf(widget);
    double dotsPerInch = kFallbackDotsPerInch;
    if (screen)
        dotsPerInch = orientation == Qt::Horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return qRound(twips * dotsPerInch / kTwipsPerInch);
}

void placeOnScreen(QWidget *window, double topFraction, ScreenArea area)
{
    const QScreen *screen = screenOf(window);
    if (!window || !screen)
        return;
    const QRect space = area == ScreenArea::Whole ? screen->geometry() : screen->availableGeometry();
    // move() places the frame's top-left corner, so the frame's size is what
    // is centred; before the window is first shown it equals the window's size.
    const QSize size = window->frameGeometry().size();
    // Truncated toward zero, as the integer halving it generalises.
    const int top = static_cast<int>((space.height() - size.height()) * topFraction);
    window->move(space.x() + (space.width() - size.width()) / 2, space.y() + top);
}

QLineEdit *namedEntryBox(const QString &name, const QString &accessibleName, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    return box;
}

} // namespace zev

// make_shots: the screenshots of the user manual, taken by the build from the
// real windows, so the manual always shows ZEV as it is.
//
//     make_shots OUTPUT-FOLDER
//     make_shots --hold NAME
//
// Runs offscreen. For each shot of ManualShots.cpp it starts ZEV afresh,
// stages the windows and writes OUTPUT-FOLDER/NAME.png: the window under a
// caption bar with its title, as a window manager would frame it. Finally it
// lists the names in OUTPUT-FOLDER/shots.txt, which the build waits for.
//
// With --hold, the one shot NAME is staged and left on the screen until the
// program is ended: run with QT_QPA_PLATFORM=xcb on a display, to look at
// the window or walk it with a screen reader's tools.

#include "ManualShots.h"
#include "ShotSession.h"
#include "ui/shell/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLocale>
#include <QMdiArea>
#include <QPainter>
#include <QWidget>

#include <cstdio>

namespace {

// The size the main window is photographed at: wide enough for the report's
// lines, and a comfortable fit on an A4 page.
const QSize kMainWindowSize(1000, 660);

void fail(const QString &text)
{
    std::fprintf(stderr, "make_shots: %s\n", qPrintable(text));
}

// The window's picture under a plain caption bar with its title.
QImage framedPicture(QWidget *window)
{
    const QImage content = window->grab().toImage();
    const int bar = window->fontMetrics().height() + 10;
    QImage framed(content.width() + 2, content.height() + bar + 1, QImage::Format_RGB32);
    framed.fill(QColor(0x2e, 0x5e, 0x8e));
    QPainter painter(&framed);
    painter.drawImage(1, bar, content);
    painter.setPen(Qt::white);
    QFont caption = window->font();
    caption.setBold(true);
    painter.setFont(caption);
    painter.drawText(QRect(8, 0, framed.width() - 16, bar), Qt::AlignLeft | Qt::AlignVCenter, window->windowTitle());
    return framed;
}

bool takeShot(const ManualShot &shot, const QDir &folder)
{
    ShotSession zev;
    zev.mainWindow().resize(kMainWindowSize);
    zev.mainWindow().mdiArea()->tileSubWindows(); // the document fills the larger window
    QWidget *window = shot.stage(zev);
    if (!window) {
        fail(QStringLiteral("shot %1 showed no window").arg(QLatin1String(shot.name)));
        return false;
    }
    const QString path = folder.filePath(QLatin1String(shot.name) + QStringLiteral(".png"));
    if (!framedPicture(window).save(path)) {
        fail(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

// Stages the shot and keeps ZEV running with it on the screen.
int hold(const QString &name)
{
    for (const ManualShot &shot : manualShots()) {
        if (QLatin1String(shot.name) != name)
            continue;
        ShotSession zev;
        zev.mainWindow().resize(kMainWindowSize);
        zev.mainWindow().show();
        QWidget *window = shot.stage(zev);
        if (!window) {
            fail(QStringLiteral("shot %1 showed no window").arg(name));
            return 1;
        }
        window->show();
        window->raise();
        window->activateWindow();
        return QApplication::exec();
    }
    fail(QStringLiteral("no shot is called %1").arg(name));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The manual is in English with a decimal point, whatever the machine's
    // language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args.at(1) == QStringLiteral("--hold"))
        return hold(args.at(2));
    if (args.size() != 2) {
        fail(QStringLiteral("usage: make_shots OUTPUT-FOLDER"));
        return 2;
    }
    const QDir folder(args.at(1));
    if (!QDir().mkpath(folder.path())) {
        fail(QStringLiteral("cannot make %1").arg(folder.path()));
        return 1;
    }
    QStringList names;
    for (const ManualShot &shot : manualShots()) {
        if (!takeShot(shot, folder))
            return 1;
        names << QLatin1String(shot.name);
    }
    QFile list(folder.filePath(QStringLiteral("shots.txt")));
    if (!list.open(QIODevice::WriteOnly)
        || list.write((names.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0) {
        fail(QStringLiteral("cannot write %1").arg(list.fileName()));
        return 1;
    }
    return 0;
}

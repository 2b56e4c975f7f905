// main() of the window tests: offscreen QApplication, a pinned locale, and a
// watchdog that fails a test (and closes the dialog) instead of letting a
// forgotten modal dialog hang the run.

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());

    // A dialog counts as left open when the same one is still there at two
    // ticks in a row; a test driving a modal window through its steps may
    // well be inside one at a single tick.
    QTimer watchdog;
    QPointer<QWidget> seenAtLastTick;
    QObject::connect(&watchdog, &QTimer::timeout, [&seenAtLastTick] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal == seenAtLastTick) {
            ADD_FAILURE() << "A modal dialog was left open: " << modal->windowTitle().toStdString();
            modal->close();
            modal = nullptr;
        }
        seenAtLastTick = modal;
    });
    watchdog.start(2000);

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

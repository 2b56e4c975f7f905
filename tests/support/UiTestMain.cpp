// main() of the window tests: offscreen QApplication, a pinned locale, and a
// watchdog that fails a test (and closes the dialog) instead of letting a
// forgotten modal dialog hang the run.

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());

    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "A modal dialog was left open: " << modal->windowTitle().toStdString();
            modal->close();
        }
    });
    watchdog.start(2000);

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// zev: the desktop program. ZevApplication does the wiring: splash first,
// then the main window with its first result document.

#include "ui/shell/ZevApplication.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    zev::ZevApplication zev;
    zev.start();
    return app.exec();
}

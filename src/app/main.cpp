#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMessageBox::information(nullptr, QStringLiteral("ZEV"), QStringLiteral("ZEV is being built."));
    return 0;
}

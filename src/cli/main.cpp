#include "IndexCommand.h"

#include <QStringList>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments.append(QString::fromLocal8Bit(argv[k]));
    return zev::IndexCommand().run(arguments);
}

#include "IndexCommand.h"

#include <QStringList>

#include <csignal>

int main(int argc, char *argv[])
{
    // A reader that goes away (a closed pipe) makes the write fail with an
    // error that zev-index reports as its status 74, rather than ending the
    // process by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments.append(QString::fromLocal8Bit(argv[k]));
    return zev::IndexCommand().run(arguments);
}

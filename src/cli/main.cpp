#include "IndexCommand.h"

#include <QStringList>

#include <csignal>
#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char *argv[])
{
    // A reader that goes away (a closed pipe) makes the write fail with an
    // error that zev-index reports as its status 74, rather than ending the
    // process by a signal.
    std::signal(SIGPIPE, SIG_IGN);
#ifdef __GLIBC__
    // The columns of a million candidates grow by doubling; with a fixed
    // threshold each large block is mapped on its own, grows in place
    // (mremap) and goes back to the system when freed, instead of leaving
    // the blocks it outgrew in the heap: the peak memory stays near the data.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments.append(QString::fromLocal8Bit(argv[k]));
    return zev::IndexCommand().run(arguments);
}

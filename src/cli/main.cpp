#include "IndexCommand.h"

#include <QFile>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <exception>
#include <new>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// An argument as a file name. Qt reads the command line as UTF-8; a name
// that is not (a Latin-1 name made on an older system) cannot be given to
// QFile as text. Such a file, when it exists, is opened here by its own
// bytes and handed on as the open descriptor's path, which QFile can open.
QString argumentText(const char *argument)
{
    const QByteArray bytes(argument);
    const QString text = QFile::decodeName(bytes);
    if (QFile::encodeName(text) == bytes)
        return text;
    const int equals = bytes.startsWith("--") ? bytes.indexOf('=') : -1;
    const QByteArray name = bytes.mid(equals + 1);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return text;
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    if (descriptor < 0)
        return text;
    const QString path = QStringLiteral("/dev/fd/%1").arg(descriptor);
    return equals < 0 ? path : QFile::decodeName(bytes.left(equals + 1)) + path;
}

// The last resort: an exception that nothing else caught is a fault of
// zev-index. It is said, and the run ends with status 70 (EX_SOFTWARE),
// never by abort().
int unexpected(const char *what)
{
    std::fprintf(stderr,
                 "zev-index: an unexpected error ended the run (%s). This is a fault of zev-index: please "
                 "report it with the command line that caused it.\n",
                 what);
    std::fflush(stderr);
    return zev::IndexCommand::InternalError;
}

} // namespace

int main(int argc, char *argv[])
{
    // A reader that goes away (a closed pipe) makes the write fail with an
    // error that zev-index reports as its status 74, rather than ending the
    // process by a signal.
    std::signal(SIGPIPE, SIG_IGN);
#ifdef __GLIBC__
    // Blocks of up to 32 MB come from the heap and stay there when freed, to
    // be used again: scoring a million candidates frees the reading's
    // buffers and the identifiers' index just before the ranking needs as
    // much room, and memory a process touches for the first time costs
    // more than most of the work done in it. Larger blocks are mapped on
    // their own and go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
#endif
    try {
        QStringList arguments;
        for (int k = 0; k < argc; ++k)
            arguments.append(argumentText(argv[k]));
        return zev::IndexCommand().run(arguments);
    } catch (const std::bad_alloc &) {
        return unexpected("out of memory");
    } catch (const std::exception &error) {
        return unexpected(error.what());
    } catch (...) {
        return unexpected("an exception of unknown kind");
    }
}

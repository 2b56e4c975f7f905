#include "SafeSave.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace zev {

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// The system's own words for the last failure, as strerror gives them.
QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Every byte, or the system's reason why not. The file is unbuffered, so a
// write that does not fit (a full disk, a quota) fails here, where its
// reason is still known, rather than in the flush that commit() does
// without checking it.
bool writeWhole(QSaveFile &file, const QByteArray &bytes, QString *error)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return fail(error, file.errorString());
        done += written;
    }
    return true;
}

// Puts the bytes on the disk before the new file takes the old one's name:
// a file system that allocates late may only now find it has no room.
bool syncToDisk(QSaveFile &file, QString *error)
{
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return fail(error, systemReason());
#else
    Q_UNUSED(file);
    Q_UNUSED(error);
#endif
    return true;
}

} // namespace

bool SafeSave::mayReplace(const QString &path)
{
    const QFileInfo target(path);
    return !target.exists() || target.isFile();
}

bool SafeSave::write(const QString &path, const QByteArray &bytes, QString *error)
{
    if (!mayReplace(path))
        return fail(error, QStringLiteral("%1 is not a regular file").arg(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(error, file.errorString());
    if (!writeWhole(file, bytes, error) || !syncToDisk(file, error)) {
        // The temporary file goes with `file`; the old file stays as it was.
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return fail(error, file.errorString().isEmpty() ? systemReason() : file.errorString());
    return true;
}

} // namespace zev

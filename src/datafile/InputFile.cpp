#include "InputFile.h"

#include <QFile>
#include <QFileInfo>

namespace zev {

namespace {

std::optional<QByteArray> refuse(const QString &kind, const QString &path, const QString &reason, QString *error)
{
    if (error)
        *error = QStringLiteral("the %1 %2 cannot be read: %3").arg(kind, path, reason);
    return std::nullopt;
}

QString tooLarge(qint64 maxBytes, const QString &kind)
{
    constexpr qint64 kMiB = 1024 * 1024;
    const QString limit =
        maxBytes % kMiB == 0 ? QStringLiteral("%1 MiB").arg(maxBytes / kMiB) : QStringLiteral("%1 bytes").arg(maxBytes);
    return QStringLiteral("larger than %1, far more than a %2 holds").arg(limit, kind);
}

} // namespace

std::optional<QByteArray> InputFile::read(const QString &path, QString *error, qint64 maxBytes, const QString &kind)
{
    const QFileInfo info(path);
    if (!info.exists())
        return refuse(kind, path, QStringLiteral("no such file"), error);
    // Only a regular file is opened: opening a FIFO would wait for a writer,
    // and a device such as /dev/zero never ends.
    if (!info.isFile())
        return refuse(kind, path, QStringLiteral("not a regular file"), error);
    if (info.size() > maxBytes)
        return refuse(kind, path, tooLarge(maxBytes, kind), error);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(kind, path, file.errorString(), error);
    // One byte more than allowed tells a file that grew since it was looked at.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return refuse(kind, path, file.errorString(), error);
    if (bytes.size() > maxBytes)
        return refuse(kind, path, tooLarge(maxBytes, kind), error);
    return bytes;
}

} // namespace zev

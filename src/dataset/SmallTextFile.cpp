/*
 * Reads a small file whole, refusing anything that is missing, not a regular file, or larger than
 * kMaxBytes. Each refusal is one sentence that names the file. readText decodes what readBytes
 * returns.
 */
#include "SmallTextFile.h"

#include "datafile/TextFileCodec.h"

#include <QFile>
#include <QFileInfo>

namespace zev {

namespace {

std::nullopt_t refuse(QString *error, const QString &path, const QString &why)
{
    *error = QStringLiteral("Cannot read %1: %2.").arg(QFileInfo(path).fileName(), why);
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> SmallTextFile::readBytes(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (!info.exists())
        return refuse(error, path, QStringLiteral("there is no such file"));
    if (!info.isFile())
        return refuse(error, path, QStringLiteral("it is not a regular file"));
    // Built before the first size check, so the check on the file's stated size and the check on
    // the bytes actually read give the same message.
    const QString tooLarge = QStringLiteral("it is larger than %1 MiB").arg(kMaxBytes / (1024 * 1024));
    if (info.size() > kMaxBytes)
        return refuse(error, path, tooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(error, path, file.errorString());
    // One byte beyond the bound, so a file that grows while it is read is
    // still caught.
    const QByteArray bytes = file.read(kMaxBytes + 1);
    // The bytes are only trusted once the read is known to have gone without error.
    if (file.error() != QFileDevice::NoError)
        return refuse(error, path, file.errorString());
    if (bytes.size() > kMaxBytes)
        return refuse(error, path, tooLarge);
    return bytes;
}

std::optional<QString> SmallTextFile::readText(const QString &path, QString *error)
{
    const std::optional<QByteArray> bytes = readBytes(path, error);
    if (!bytes)
        return std::nullopt;
    // Read failures come back through error; decoding them is TextFileCodec's task.
    return TextFileCodec::decode(*bytes);
}

} // namespace zev

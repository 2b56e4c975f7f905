#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zev {

/// Reading the small files a breeder hands ZEV (a parameters file, a data
/// set): whole, and never more than a limit, so a path that names a device,
/// a directory or a file of many megabytes is refused before it can block
/// the program or fill its memory.
class SmallTextFile {
public:
    /// The most such a file may hold: 1 MiB (a data set of ten traits with
    /// its request is a few kilobytes).
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    /// The file's bytes. Nothing, with *error set to a sentence naming the
    /// file ("Cannot read x.csv: it is not a regular file."), when the path
    /// is not an existing regular file (a symbolic link is followed), holds
    /// more than kMaxBytes, or cannot be opened or read.
    static std::optional<QByteArray> readBytes(const QString &path, QString *error);

    /// The same, decoded as ZEV decodes its text files (UTF-8, or
    /// Windows-1252 when the bytes are not UTF-8).
    static std::optional<QString> readText(const QString &path, QString *error);
};

} // namespace zev

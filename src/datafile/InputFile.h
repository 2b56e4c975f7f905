#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zev {

/// Reads a small input file whole, and never more than a limit. A matrix
/// file of ten traits is about a kilobyte; a path that names a device, a
/// FIFO, a directory or a file of megabytes is refused before it can block
/// the program or fill its memory.
class InputFile {
public:
    /// The most a matrix file may hold: 1 MiB.
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    /// The file's bytes. Nothing, with *error (when given) set to a reason
    /// naming the file and what it should be ("the P matrix file P.txt
    /// cannot be read: not a regular file"), when the path is not an
    /// existing regular file (a symbolic link is followed), holds more than
    /// maxBytes, or cannot be opened or read (a read error is never taken
    /// for the end of the file). `kind` is what the file should be, as the
    /// breeder calls it ("parameters file", "P matrix file"); where the file
    /// is too large the reason says so too ("larger than 1 MiB, far more than
    /// a parameters file holds").
    static std::optional<QByteArray> read(const QString &path, QString *error = nullptr, qint64 maxBytes = kMaxBytes,
                                          const QString &kind = QStringLiteral("matrix file"));

    /// A reason read() gives, as a sentence of its own: "The parameters file
    /// p.csv is empty."
    static QString sentence(const QString &reason) { return reason.left(1).toUpper() + reason.mid(1) + QLatin1Char('.'); }
};

} // namespace zev

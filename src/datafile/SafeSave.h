#pragma once

#include <QByteArray>
#include <QString>

namespace zev {

/// Saving a file all or nothing, and only where a file belongs. Every save
/// of ZEV goes through here: result documents, matrix data files and any
/// later file a breeder saves.
class SafeSave {
public:
    /// Whether a save may put a regular file at path: nothing is there yet,
    /// or a regular file is (a symbolic link is followed to what it names).
    /// A device, a FIFO, a directory or a socket is never replaced.
    static bool mayReplace(const QString &path);

    /// Writes the bytes to path through QSaveFile (a temporary file beside
    /// the target, renamed over it on commit), so a failed save leaves an
    /// existing file as it was. A target mayReplace() refuses is not
    /// touched. False on failure, with *error (when given) saying why.
    static bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);
};

} // namespace zev

#pragma once

#include <QString>
#include <optional>

namespace zev {

/// The matrix data file (usual extension .zev): one record holding the clip
/// text of a grid's 10 × 10 data area between double quotes, then CR LF.
class MatrixDataFile {
public:
    /// Writes `"` + clipText + `"` + CR LF atomically (SafeSave): on failure
    /// the earlier file stays whole, false is returned and *error (when
    /// given) says why. A target that is not a regular file is refused.
    static bool write(const QString &path, const QString &clipText, QString *error = nullptr);

    /// Reads the first data item of the file: leading blanks and line ends are
    /// skipped; a quoted item runs to the next double quote, an unquoted one
    /// to the first comma or line end. Empty when the file cannot be read, is
    /// not a regular file or is larger than 1 MiB (InputFile), or holds no
    /// item; then *error (when given) says which, naming the file ("the
    /// matrix file P.zev cannot be read: no such file", "the matrix file
    /// P.zev is empty").
    static std::optional<QString> read(const QString &path, QString *error = nullptr);

    /// The first data item of a file's text, by the rule of read().
    static std::optional<QString> firstItem(const QString &text);
};

/// The names under which the Data window and the tools call these.
inline bool WriteMatrixFile(const QString &path, const QString &clipText, QString *error = nullptr)
{
    return MatrixDataFile::write(path, clipText, error);
}
inline std::optional<QString> ReadMatrixFile(const QString &path, QString *error = nullptr)
{
    return MatrixDataFile::read(path, error);
}

} // namespace zev

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zev {

/// Reads a matrix for zev-index: a ZEV matrix data file (its quoted clip-text
/// record), or plain text with one matrix row per line and the cells
/// separated by tabs, blanks or commas. Cells stay texts, as the grids hold
/// them.
class MatrixTextFile {
public:
    /// The rows of cell texts; nothing, with *error set, when the file cannot
    /// be read or holds no cells.
    static std::optional<QList<QStringList>> read(const QString &path, QString *error);

    /// The same from the file's text.
    static QList<QStringList> parse(const QString &text);
};

} // namespace zev

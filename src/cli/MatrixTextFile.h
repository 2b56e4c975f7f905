#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zev {

/// A matrix for zev-index, from the text of a --p or --g file: a ZEV matrix
/// data file (its quoted clip-text record, cells as texts exactly as the
/// grids hold them), or plain text with one matrix row per line and the
/// cells separated by tabs, blanks or commas.
class MatrixTextFile {
public:
    /// The rows of cell texts. Plain text must hold a square matrix of
    /// numbers, so that nothing is read differently from how it was written:
    /// n non-blank lines (at most ten) of exactly n numbers each (decimal
    /// point, no group separator). Otherwise nothing, with *error naming the
    /// file by `name` and the line ("P.txt, line 2: 4 numbers where a 3 × 3
    /// matrix needs 3"). A data file whose record holds no cells, or a text
    /// with no line, also gives nothing.
    static std::optional<QList<QStringList>> parse(const QString &text, const QString &name, QString *error);
};

} // namespace zev

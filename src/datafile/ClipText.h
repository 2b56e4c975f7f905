#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zev {

/// Clip text, the form in which a block of grid cells travels to files and
/// the clipboard: the cells of a row joined by TAB, the rows joined by CR,
/// no line end after the last row and no quoting.
class ClipText {
public:
    /// Joins rows of cell texts into clip text.
    static QString join(const QList<QStringList> &rows);

    /// Splits clip text into rows of fields. A CR, a CR LF pair or a lone LF
    /// ends a row, so spreadsheet text reads as it was copied; a CR LF or LF at
    /// the very end adds no row (a final CR does, as ZEV always read it).
    static QList<QStringList> split(const QString &text);
};

} // namespace zev

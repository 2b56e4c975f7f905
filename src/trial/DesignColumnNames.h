#pragma once

#include <QString>
#include <QStringList>

namespace zev {

/// The one table of the names of design and identifier columns: where a
/// plot lies in the field (row, column, range, Reihe, Spalte, x, y, BrAPI's
/// positionCoordinateX, the BMS field map), how it is labelled (plot, plot
/// number, Parzelle, database keys), sub-blocks, dates, people, notes and
/// seed lots. They often hold numbers, and are never proposed as traits;
/// the breeder can still choose one as a trait in the import dialog or
/// with --trial-traits. "x" and "y" count as coordinates when a table has
/// both; "x" alone may well be a trait.
class DesignColumnNames {
public:
    /// Whether a header names a design column. The header is given
    /// normalized: lower case, without blanks, underscores, points and
    /// hyphens ("FIELDMAP COLUMN" as "fieldmapcolumn"), as are the headers
    /// of the whole table.
    static bool contains(const QString &normalizedHeader, const QStringList &normalizedTableHeaders);
};

} // namespace zev

#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace zev {

/// A table of text for a result document, which shows reports in a
/// fixed-pitch font: every column as wide as its widest cell, numbers
/// aligned on the right, texts on the left, two blanks between columns,
/// CR LF after each line. A column's cells are never cut.
class TextTable {
public:
    enum class Alignment { Left, Right };

    /// Adds a column with its heading; cells go in row by row with addRow().
    void addColumn(const QString &heading, Alignment alignment);
    /// One row, a cell per column (missing cells are empty, extra ones are a
    /// programming error: std::invalid_argument).
    void addRow(const QStringList &cells);

    int rowCount() const { return static_cast<int>(m_rows.size()); }

    /// The heading line, then each row; no line ends in blanks.
    QString text() const;

    /// For a table too long to hold, written row by row: the widths of the
    /// headings, which the caller widens to each column's widest cell,
    /// then line() for the headings and for each row.
    std::vector<int> headingWidths() const;
    QStringList headings() const;
    /// Widens the widths to the cells of a row.
    static void widen(std::vector<int> &widths, const QStringList &cells);
    /// One line of the table at these widths, CR LF at its end.
    QString line(const QStringList &cells, const std::vector<int> &widths) const;

private:
    struct Column {
        QString heading;
        Alignment alignment;
    };

    std::vector<Column> m_columns;
    std::vector<QStringList> m_rows;
};

} // namespace zev

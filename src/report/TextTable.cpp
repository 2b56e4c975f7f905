/*
 * Lays out columns of text for a fixed-pitch document. text() measures each column against its
 * heading and every stored row, then writes each line at those widths. headingWidths, widen and
 * line let a caller do the same row by row without storing rows.
 */
#include "TextTable.h"

#include "common/LineBreak.h"

#include <algorithm>
#include <stdexcept>

namespace zev {

namespace {

const QString kColumnGap = QStringLiteral("  ");

} // namespace

void TextTable::addColumn(const QString &heading, Alignment alignment)
{
    m_columns.push_back({heading, alignment});
}

void TextTable::addRow(const QStringList &cells)
{
    // The row is refused before it is stored, so a rejected row leaves the table unchanged.
    if (cells.size() > static_cast<qsizetype>(m_columns.size()))
        throw std::invalid_argument("a table row has more cells than the table has columns");
    m_rows.push_back(cells);
}

QString TextTable::text() const
{
    std::vector<int> widths = headingWidths();
    for (const QStringList &row : m_rows)
        widen(widths, row);
    QString text = line(headings(), widths);
    for (const QStringList &row : m_rows)
        text += line(row, widths);
    return text;
}

void TextTable::widen(std::vector<int> &widths, const QStringList &cells)
{
    // widths must already hold an entry for each cell, as headingWidths gives one per column.
    for (qsizetype c = 0; c < cells.size(); ++c)
        widths[static_cast<size_t>(c)] = std::max(widths[static_cast<size_t>(c)], static_cast<int>(cells[c].size()));
}

std::vector<int> TextTable::headingWidths() const
{
    std::vector<int> widths;
    for (const Column &column : m_columns)
        widths.push_back(static_cast<int>(column.heading.size()));
    return widths;
}

QStringList TextTable::headings() const
{
    QStringList headings;
    for (const Column &column : m_columns)
        headings.append(column.heading);
    return headings;
}

QString TextTable::line(const QStringList &cells, const std::vector<int> &widths) const
{
    QString text;
    for (size_t c = 0; c < m_columns.size(); ++c) {
        const QString cell = static_cast<qsizetype>(c) < cells.size() ? cells[static_cast<qsizetype>(c)] : QString();
        const bool last = c + 1 == m_columns.size();
        if (c > 0)
            text += kColumnGap;
        // A right-aligned cell is padded in front, so "12" at width 5 becomes "   12". A
        // left-aligned last column is not padded, because nothing follows it.
        if (m_columns[c].alignment == Alignment::Right)
            text += cell.rightJustified(widths[c]);
        else
            text += last ? cell : cell.leftJustified(widths[c]);
    }
    // Removes the blanks that empty trailing cells and column gaps leave behind.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text + kCrLf;
}

} // namespace zev

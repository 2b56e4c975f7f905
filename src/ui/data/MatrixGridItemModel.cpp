/*
 * Adapts a MatrixGrid to Qt's table model by turning 0-based model indexes into the grid's 1-based
 * cells. For each cell it serves the text, tool-tip, colours, font and alignment, and it serves
 * headings that are parsed once from the grid's format text. It listens to the grid's cellChanged
 * and currentCellChanged and turns each into a dataChanged for a single cell. The view reports its
 * focus state, which picks the current cell's highlight colour.
 */
#include "MatrixGridItemModel.h"

#include "common/NumberText.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLocale>

namespace zev {

MatrixGridItemModel::MatrixGridItemModel(MatrixGrid &grid, QObject *parent)
    : QAbstractTableModel(parent), m_grid(grid), m_headings(MatrixGrid::parseFormat(MatrixGrid::formatText()))
{
    connect(&m_grid, &MatrixGrid::cellChanged, this, &MatrixGridItemModel::refreshCell);
    connect(&m_grid, &MatrixGrid::currentCellChanged, this,
            [this](int row, int column, int previousRow, int previousColumn) {
                // Both the old and the new current cell are refreshed, so the bold highlight
                // leaves one and appears on the other.
                refreshCell(previousRow, previousColumn);
                refreshCell(row, column);
            });
}

int MatrixGridItemModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : MatrixGrid::kSize;
}

int MatrixGridItemModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : MatrixGrid::kSize;
}

QVariant MatrixGridItemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // Model indexes count from 0; the grid counts from 1.
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    const bool current = row == m_grid.currentRow() && column == m_grid.currentColumn();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_grid.cell(row, column);
    case Qt::ToolTipRole: {
        const QString text = m_grid.cell(row, column);
        // An empty cell has no tool-tip at all, rather than an empty one.
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case Qt::BackgroundRole:
        if (!current)
            return QBrush(QColor(Qt::white));
        return QBrush(m_viewHasFocus ? focusedHighlight() : unfocusedHighlight());
    case Qt::ForegroundRole:
        return QBrush(QColor(Qt::black));
    case Qt::FontRole: {
        QFont font;
        font.setBold(current);
        return font;
    }
    case Qt::TextAlignmentRole: {
        // Numbers stand to the right, other text to the left, as in a
        // spreadsheet.
        const bool number = NumberText().isNumeric(m_grid.cell(row, column));
        return static_cast<int>(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    default:
        return QVariant();
    }
}

QVariant MatrixGridItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QStringList &texts = orientation == Qt::Horizontal ? m_headings.columns : m_headings.rows;
    const int position = section + 1; // heading 0 belongs to the corner
    // The column list has 11 entries, so sections 0..9 map to entries 1..10. A section without an
    // entry gives no header data.
    if (position < 0 || position >= texts.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return texts.at(position).trimmed();
    if (role == Qt::ToolTipRole)
        return traitNamesOrDefault(m_traitNames, position).value(position - 1);
    if (role == Qt::TextAlignmentRole) {
        if (orientation == Qt::Vertical)
            return static_cast<int>(Qt::AlignCenter);
        const Qt::Alignment alignment =
            position < m_headings.alignment.size() ? m_headings.alignment.at(position) : Qt::AlignLeft;
        return static_cast<int>(alignment | Qt::AlignVCenter);
    }
    return QVariant();
}

void MatrixGridItemModel::setTraitNames(const QStringList &names)
{
    m_traitNames = names;
    // The tool-tips of both the row and the column headings change, so every section in both
    // orientations is refreshed.
    emit headerDataChanged(Qt::Horizontal, 0, MatrixGrid::kSize - 1);
    emit headerDataChanged(Qt::Vertical, 0, MatrixGrid::kSize - 1);
}

Qt::ItemFlags MatrixGridItemModel::flags(const QModelIndex &index) const
{
    // Enabled and selectable for drawing; typing goes through MatrixGrid's
    // rules, never through an item editor.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QColor MatrixGridItemModel::focusedHighlight()
{
    return QColor(255, 255, 0);
}

QColor MatrixGridItemModel::unfocusedHighlight()
{
    return QColor(255, 255, 204);
}

void MatrixGridItemModel::setViewHasFocus(bool hasFocus)
{
    // An unchanged focus causes no repaint. Only the current cell's background depends on focus,
    // so only that cell is refreshed.
    if (hasFocus == m_viewHasFocus)
        return;
    m_viewHasFocus = hasFocus;
    refreshCell(m_grid.currentRow(), m_grid.currentColumn());
}

void MatrixGridItemModel::refreshCell(int row, int column)
{
    // The grid's 1-based cell is converted to the model's 0-based index.
    const QModelIndex changed = index(row - 1, column - 1);
    emit dataChanged(changed, changed);
}

} // namespace zev

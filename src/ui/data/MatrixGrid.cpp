/*
 * Holds the texts of a 10 × 10 matrix grid, its current cell and the far corner of its selected
 * block, and applies the editing rules for typed characters, Enter, Backspace and Delete. Every
 * write goes through setCell, which emits cellChanged only when the text actually changes. Moves
 * of the current cell or the corner emit currentCellChanged and selectionChanged, and the item
 * model and view repaint from these signals alone. Rows and columns are 1-based throughout, and
 * each accessor checks its subscripts before it indexes the 0-based array.
 */
#include "MatrixGrid.h"

#include "datafile/ClipText.h"
#include "matrix/ZevError.h"

#include <algorithm>

namespace zev {

MatrixGrid::MatrixGrid(QObject *parent) : QObject(parent)
{}

QString MatrixGrid::formatText()
{
    // Each data heading is fifteen spaces plus its number, and the view uses that heading text as
    // the column's narrowest width.
    const QString padding(15, QLatin1Char(' '));
    QString format = QStringLiteral("<*");
    for (int column = 1; column <= kSize; ++column)
        format += QStringLiteral("|^") + padding + QString::number(column);
    format += QStringLiteral("; ");
    for (int row = 1; row <= kSize; ++row)
        format += QLatin1Char('|') + QString::number(row);
    // The result reads "<*|^…1|…|^…10; |1|…|10 ". Split at '|', the part before ';' gives 11
    // column headings, and the part after gives 11 row headings, the first of which is the single
    // space over the corner.
    return format + QLatin1Char(' ');
}

MatrixGrid::Headings MatrixGrid::parseFormat(const QString &format)
{
    Headings headings;
    const qsizetype semicolon = format.indexOf(QLatin1Char(';'));
    const QString columnPart = semicolon < 0 ? format : format.left(semicolon);
    // The heading is taken by value so that its alignment marker can be removed from the copy.
    for (QString heading : columnPart.split(QLatin1Char('|'))) {
        // For "<a|^b;c|d" the columns become "a" and "b", left-aligned and centred, and the rows
        // become "c" and "d". A heading with no marker keeps its first character and is
        // left-aligned.
        Qt::Alignment alignment = Qt::AlignLeft;
        if (heading.startsWith(QLatin1Char('^')))
            alignment = Qt::AlignHCenter;
        else if (heading.startsWith(QLatin1Char('>')))
            alignment = Qt::AlignRight;
        if (heading.startsWith(QLatin1Char('<')) || heading.startsWith(QLatin1Char('^'))
            || heading.startsWith(QLatin1Char('>')))
            heading.remove(0, 1);
        headings.columns.append(heading);
        headings.alignment.append(alignment);
    }
    if (semicolon >= 0)
        headings.rows = format.mid(semicolon + 1).split(QLatin1Char('|'));
    return headings;
}

void MatrixGrid::checkCell(int row, int column)
{
    // This throws for any subscript outside 1..kSize, so at and cell never index the array out of
    // bounds.
    if (row < 1 || row > kSize || column < 1 || column > kSize)
        throw ZevError(ErrorKind::SubscriptOutOfRange);
}

QString &MatrixGrid::at(int row, int column)
{
    // Returns a writable reference for setCell, whereas cell hands out a copy.
    checkCell(row, column);
    return m_cells[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
}

QString MatrixGrid::cell(int row, int column) const
{
    checkCell(row, column);
    return m_cells[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
}

void MatrixGrid::setCell(int row, int column, const QString &text)
{
    QString &target = at(row, column);
    // Writing a cell's own text emits nothing, so mirroring an unchanged cell costs no repaint and
    // no column re-measuring.
    if (target == text)
        return;
    target = text;
    emit cellChanged(row, column);
}

void MatrixGrid::setCurrentCell(int row, int column)
{
    checkCell(row, column);
    const int previousRow = m_currentRow;
    const int previousColumn = m_currentColumn;
    // This is computed before the fields change. For example, with current (2, 2) and corner (4,
    // 5), setCurrentCell(2, 2) emits only selectionChanged, which collapses the block to one cell.
    const bool selectionMoved =
        m_cornerRow != row || m_cornerColumn != column || previousRow != row || previousColumn != column;
    m_currentRow = row;
    m_currentColumn = column;
    m_cornerRow = row;
    m_cornerColumn = column;
    // When both signals fire, currentCellChanged goes out before selectionChanged.
    if (previousRow != row || previousColumn != column)
        emit currentCellChanged(row, column, previousRow, previousColumn);
    if (selectionMoved)
        emit selectionChanged();
}

void MatrixGrid::setSelectionCorner(int row, int column)
{
    checkCell(row, column);
    // Setting the same corner again emits nothing.
    if (m_cornerRow == row && m_cornerColumn == column)
        return;
    m_cornerRow = row;
    m_cornerColumn = column;
    emit selectionChanged();
}

void MatrixGrid::keyPress(int charCode)
{
    // Other characters, letters included, change no text here but still reach the mirroring step
    // below.
    const bool numberCharacter = (charCode >= '0' && charCode <= '9') || charCode == '-' || charCode == '.';
    if (numberCharacter) {
        // Example: the current cell (2, 3) holds "0.4" and '5' is typed, giving "0.45"; mirroring
        // then writes "0.45" into (3, 2).
        setCell(m_currentRow, m_currentColumn, cell(m_currentRow, m_currentColumn) + QChar(charCode));
    } else if (charCode == kEnter) {
        moveAfterEnter();
    } else if (charCode == kBackspace) {
        QString text = cell(m_currentRow, m_currentColumn);
        if (!text.isEmpty()) {
            text.chop(1);
            setCell(m_currentRow, m_currentColumn, text);
        }
    }
    // Whatever the key was, the mirror cell follows the current cell; after
    // Enter that is the newly entered cell.
    mirrorCurrentCell();
}

void MatrixGrid::moveAfterEnter()
{
    // From (10, c) with c < 10 the move goes to (1, c + 1). At (10, 10) the current cell stays
    // where it is.
    if (m_currentRow < kSize)
        setCurrentCell(m_currentRow + 1, m_currentColumn);
    else if (m_currentColumn < kSize)
        setCurrentCell(1, m_currentColumn + 1);
}

void MatrixGrid::mirrorCurrentCell()
{
    // A diagonal cell has no mirror. The copy includes empty text, so after Enter lands on an
    // empty off-diagonal cell, its mirror becomes empty as well.
    if (m_currentRow != m_currentColumn)
        setCell(m_currentColumn, m_currentRow, cell(m_currentRow, m_currentColumn));
}

void MatrixGrid::keyDown(int keyCode)
{
    if (keyCode != kDeleteKey)
        return;
    // A diagonal cell is emptied once, because it is its own mirror.
    setCell(m_currentRow, m_currentColumn, QString());
    if (m_currentRow != m_currentColumn)
        setCell(m_currentColumn, m_currentRow, QString());
}

void MatrixGrid::selectAll()
{
    // setCurrentCell first collapses the corner to (1, 1), then the corner moves to (10, 10); each
    // step may emit selectionChanged.
    setCurrentCell(1, 1);
    setSelectionCorner(kSize, kSize);
}

void MatrixGrid::clearSelection()
{
    // The bounds come straight from the fields, with no min or max. For example, current (2, 2)
    // with corner (3, 4) empties 6 cells.
    for (int row = m_currentRow; row <= m_cornerRow; ++row) {
        for (int column = m_currentColumn; column <= m_cornerColumn; ++column)
            setCell(row, column, QString());
    }
}

void MatrixGrid::clearAll()
{
    // Afterwards the selection spans the whole area, and each cell that held text emits
    // cellChanged as it is emptied.
    selectAll();
    for (int row = 1; row <= kSize; ++row) {
        for (int column = 1; column <= kSize; ++column)
            setCell(row, column, QString());
    }
}

QString MatrixGrid::clipText() const
{
    // The block is normalised. For example, current (3, 5) with corner (1, 2) gives rows 1..3 and
    // columns 2..5: three lists of four fields, with empty cells as empty fields.
    const int top = std::min(m_currentRow, m_cornerRow);
    const int bottom = std::max(m_currentRow, m_cornerRow);
    const int left = std::min(m_currentColumn, m_cornerColumn);
    const int right = std::max(m_currentColumn, m_cornerColumn);
    QList<QStringList> rows;
    for (int row = top; row <= bottom; ++row) {
        QStringList fields;
        for (int column = left; column <= right; ++column)
            fields.append(cell(row, column));
        rows.append(fields);
    }
    return ClipText::join(rows);
}

void MatrixGrid::setClipText(const QString &text)
{
    const int top = std::min(m_currentRow, m_cornerRow);
    const int bottom = std::max(m_currentRow, m_cornerRow);
    const int left = std::min(m_currentColumn, m_cornerColumn);
    const int right = std::max(m_currentColumn, m_cornerColumn);
    const QList<QStringList> lines = ClipText::split(text);
    // Both loops stop at whichever ends first, the clip text or the block. A single-cell selection
    // takes only the first field of the first line, and pasted cells are not mirrored.
    for (qsizetype m = 0; m < lines.size() && top + m <= bottom; ++m) {
        const QStringList &fields = lines.at(m);
        for (qsizetype k = 0; k < fields.size() && left + k <= right; ++k)
            setCell(top + static_cast<int>(m), left + static_cast<int>(k), fields.at(k));
    }
}

} // namespace zev

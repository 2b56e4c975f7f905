/*
 * Draws one MatrixGrid through a MatrixGridItemModel that it owns, and sends keyboard and mouse
 * input to the grid's own operations instead of to Qt's item editors and selection handling. Grid
 * signals then drive the view: cellChanged re-measures the column widths, currentCellChanged moves
 * the view's current index and scrolls to it, and selectionChanged rebuilds the block drawn as
 * selected. Focus changes go to the item model, which picks the highlight colour. An event filter
 * paints the disabled corner button as the "*" heading.
 */
#include "MatrixGridView.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>
#include <vector>

namespace zev {

MatrixGridView::MatrixGridView(MatrixGrid &grid, QWidget *parent)
    : QTableView(parent), m_grid(grid), m_items(new MatrixGridItemModel(grid, this))
{
    setModel(m_items);
    // With no edit trigger no item editor ever opens, and every typed key reaches keyPressEvent.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid keeps its own selection (current cell and far corner); the
    // view only draws it.
    setSelectionMode(QAbstractItemView::NoSelection);
    // Tab is not used to step between cells, so it moves focus out of the grid.
    setTabKeyNavigation(false);
    setWordWrap(false);
    // The disabled corner button selects nothing when clicked; paintCorner still draws it as a
    // heading.
    setCornerButtonEnabled(false);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);

    // Six pixels above the font height give each row a little room around its text.
    const int rowHeight = fontMetrics().height() + 6;
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    applyColumnWidths();

    // The filter routes the corner button's paint events through eventFilter.
    if (auto *corner = findChild<QAbstractButton *>())
        corner->installEventFilter(this);

    // Any edit can lengthen or shorten a column's widest text, so each cell change re-measures
    // every column.
    connect(&m_grid, &MatrixGrid::cellChanged, this, &MatrixGridView::applyColumnWidths);
    connect(&m_grid, &MatrixGrid::currentCellChanged, this, &MatrixGridView::showCurrentCell);
    connect(&m_grid, &MatrixGrid::selectionChanged, this, &MatrixGridView::showSelection);
    // Brings the view in line with the grid's initial state before any signal has fired.
    showCurrentCell();
    showSelection();
}

// Each data heading is its number behind fifteen spaces; that text,
// measured in the heading font, is a column's narrowest width. A wider text
// in the column widens it.
int MatrixGridView::neededColumnWidth(int column) const
{
    const QStringList &columns = m_items->headings().columns;
    // Allows the header margin on both sides plus four pixels.
    const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 4;
    // The heading index equals the grid column here, because heading 0 belongs to the corner.
    int needed = column < columns.size() ? horizontalHeader()->fontMetrics().horizontalAdvance(columns.at(column)) : 0;
    const QFontMetrics cells = fontMetrics();
    for (int row = 1; row <= MatrixGrid::kSize; ++row)
        needed = std::max(needed, cells.horizontalAdvance(m_grid.cell(row, column)));
    return needed + margin;
}

void MatrixGridView::applyColumnWidths()
{
    std::vector<int> widths;
    int total = 0;
    for (int column = 1; column <= MatrixGrid::kSize; ++column) {
        widths.push_back(neededColumnWidth(column));
        total += widths.back();
    }
    // The room left in the view, shared out, so no band of empty grey is
    // left beside the grid and every estimate has space around it.
    const int spare = std::max(0, viewport()->width() - total);
    for (int column = 1; column <= MatrixGrid::kSize; ++column) {
        // Example: with 23 spare pixels each column gets 2, and columns 1 to 3 get one more (23 %
        // 10 = 3), so all 23 are used. When the columns need more than the viewport, spare is 0
        // and the view scrolls.
        const int share = spare / MatrixGrid::kSize + (column <= spare % MatrixGrid::kSize ? 1 : 0);
        setColumnWidth(column - 1, widths[size_t(column - 1)] + share);
    }
}

void MatrixGridView::resizeEvent(QResizeEvent *event)
{
    // The base class runs first so the viewport already has its new width when the spare room is
    // shared out.
    QTableView::resizeEvent(event);
    applyColumnWidths();
}

void MatrixGridView::setHeadingColumnWidth(int pixels)
{
    // The heading column is never narrower than the header's own size hint.
    verticalHeader()->setFixedWidth(std::max(pixels, verticalHeader()->sizeHint().width()));
}

void MatrixGridView::showCurrentCell()
{
    const QModelIndex current = m_items->index(m_grid.currentRow() - 1, m_grid.currentColumn() - 1);
    // NoUpdate moves only the current index and leaves the selected block to showSelection.
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    // Before the first showing the viewport has no size yet, and scrolling
    // would only hide the top-left cells.
    if (isVisible())
        scrollTo(current);
}

void MatrixGridView::showSelection()
{
    const QModelIndex current = m_items->index(m_grid.currentRow() - 1, m_grid.currentColumn() - 1);
    const QModelIndex corner = m_items->index(m_grid.cornerRow() - 1, m_grid.cornerColumn() - 1);
    // The block is normalised, so a corner above or left of the current cell still spans a proper
    // rectangle.
    const QModelIndex topLeft =
        m_items->index(std::min(current.row(), corner.row()), std::min(current.column(), corner.column()));
    const QModelIndex bottomRight =
        m_items->index(std::max(current.row(), corner.row()), std::max(current.column(), corner.column()));
    // The current cell keeps its own highlight inside the selected block.
    QItemSelection block(topLeft, bottomRight);
    block.merge(QItemSelection(current, current), QItemSelectionModel::Deselect);
    // ClearAndSelect replaces the previous block entirely. A one-cell selection is empty after the
    // deselect, so only the model's highlight shows.
    selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
}

bool MatrixGridView::moveByKey(QKeyEvent *event)
{
    // With Shift held, the keys move the far corner from where it is, not the current cell.
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    int row = extend ? m_grid.cornerRow() : m_grid.currentRow();
    int column = extend ? m_grid.cornerColumn() : m_grid.currentColumn();
    switch (event->key()) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Left:
        --column;
        break;
    case Qt::Key_Right:
        ++column;
        break;
    case Qt::Key_Home:
        column = 1;
        // Home goes to column 1 and Ctrl+Home also goes to row 1; End and Ctrl+End go the other
        // way.
        row = control ? 1 : row;
        break;
    case Qt::Key_End:
        column = MatrixGrid::kSize;
        row = control ? MatrixGrid::kSize : row;
        break;
    case Qt::Key_PageUp:
        row = 1;
        break;
    case Qt::Key_PageDown:
        row = MatrixGrid::kSize;
        break;
    default:
        // Other keys return false so that keyPressEvent can treat them as editing keys.
        return false;
    }
    // Clamping keeps a move at an edge in place, for example Up at row 1. setCurrentCell on the
    // same cell still collapses a selected block.
    row = std::clamp(row, 1, MatrixGrid::kSize);
    column = std::clamp(column, 1, MatrixGrid::kSize);
    if (extend) {
        m_grid.setSelectionCorner(row, column);
        // Only moves of the current cell scroll by signal, so the corner is scrolled into view
        // here.
        scrollTo(m_items->index(row - 1, column - 1));
    } else {
        m_grid.setCurrentCell(row, column);
    }
    return true;
}

void MatrixGridView::keyPressEvent(QKeyEvent *event)
{
    if (moveByKey(event)) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Delete:
        // Delete goes through keyDown under the grid's own key code, which empties the cell and
        // its mirror.
        m_grid.keyDown(MatrixGrid::kDeleteKey);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_grid.keyPress(MatrixGrid::kEnter);
        break;
    case Qt::Key_Backspace:
        m_grid.keyPress(MatrixGrid::kBackspace);
        break;
    default:
        // Keys that carry no text are ignored, so they pass on to the parent widget.
        if (event->text().isEmpty()) {
            event->ignore();
            return;
        }
        // Each character of the text goes through the grid's rules, so input that carries several
        // characters makes several calls.
        for (const QChar character : event->text())
            m_grid.keyPress(character.unicode());
        break;
    }
    // The key is accepted even when the grid's rules changed nothing.
    event->accept();
}

QModelIndex MatrixGridView::cellIndexAt(const QPoint &position, bool clampToViewport) const
{
    QPoint point = position;
    if (clampToViewport) {
        const QRect area = viewport()->rect();
        // The point is held inside the viewport so that a drag past its edge still finds a cell.
        point.setX(std::clamp(point.x(), area.left(), area.right()));
        point.setY(std::clamp(point.y(), area.top(), area.bottom()));
    }
    const int row = rowAt(point.y());
    const int column = columnAt(point.x());
    // rowAt and columnAt give −1 where the point falls on no row or column.
    if (row < 0 || column < 0) {
        if (!clampToViewport)
            return QModelIndex();
        // Beyond the last row or column: the last one.
        return m_items->index(row < 0 ? MatrixGrid::kSize - 1 : row, column < 0 ? MatrixGrid::kSize - 1 : column);
    }
    return m_items->index(row, column);
}

void MatrixGridView::mousePressEvent(QMouseEvent *event)
{
    // Other buttons are ignored and do not take the focus.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Focus is taken before the hit test, so even a click that misses every cell turns the
    // highlight yellow.
    setFocus(Qt::MouseFocusReason);
    const QModelIndex index = cellIndexAt(event->position().toPoint(), false);
    // A click past the last row or column selects nothing and starts no drag.
    if (!index.isValid())
        return;
    if (event->modifiers() & Qt::ShiftModifier)
        m_grid.setSelectionCorner(index.row() + 1, index.column() + 1);
    else
        m_grid.setCurrentCell(index.row() + 1, index.column() + 1);
    // From here on, mouse moves extend the corner until the button is released.
    m_dragging = true;
    event->accept();
}

void MatrixGridView::mouseMoveEvent(QMouseEvent *event)
{
    // The held buttons are checked as well, so a release the view missed does not keep extending
    // the block.
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    // A clamped position drags the selection up to the edge cell, or to the last row or column
    // where the grid ends inside the viewport.
    const QModelIndex index = cellIndexAt(event->position().toPoint(), true);
    if (index.isValid())
        m_grid.setSelectionCorner(index.row() + 1, index.column() + 1);
    event->accept();
}

void MatrixGridView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    event->accept();
}

void MatrixGridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // No cell editor to open: a double click is a click.
    mousePressEvent(event);
}

void MatrixGridView::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // The model switches the current cell between yellow and pale yellow.
    m_items->setViewHasFocus(true);
}

void MatrixGridView::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    m_items->setViewHasFocus(false);
}

bool MatrixGridView::eventFilter(QObject *watched, QEvent *event)
{
    auto *corner = qobject_cast<QAbstractButton *>(watched);
    // Returning true stops the button's own painting, so only the heading drawn by paintCorner
    // shows.
    if (corner && event->type() == QEvent::Paint) {
        paintCorner(corner);
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void MatrixGridView::paintCorner(QWidget *corner)
{
    // The top-left heading of the format text ("*", left-aligned).
    const MatrixGrid::Headings &headings = m_items->headings();
    QStyleOptionHeader option;
    option.initFrom(this); // the corner button itself is disabled: draw it as a live heading
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    // Column heading 0 is "<*" as written, parsed to "*".
    option.text = headings.columns.isEmpty() ? QString() : headings.columns.constFirst().trimmed();
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Forced to look enabled and raised, so the corner matches the other headings.
    option.state |= QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Horizontal;
    QPainter painter(corner);
    // Drawn with the corner's own style onto the corner itself.
    corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
}

} // namespace zev

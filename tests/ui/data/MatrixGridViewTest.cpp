/*
 * Drives a MatrixGridView, the grid named grdP in the Data window, with real key and mouse events.
 * Each test checks both the MatrixGrid behind the view (current cell, corner, cell text) and what
 * the view's model reports through its display, background, font and tool-tip roles. The fixture
 * shows the window, waits until it is active and gives grdP the focus, because the grid with the
 * focus decides the highlight colour. The helpers take the grid's 1-based row and column and turn
 * them into the model's 0-based index, so every call below uses grid numbering.
 */
#include "DataWindowFixture.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTest>

#include <cstdlib>

namespace zev::test {
namespace {

class MatrixGridViewTest : public DataWindowFixture {
protected:
    // The window must be active before key clicks and focus checks mean anything, and the focus on
    // grdP is what makes its current cell the yellow one.
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        grid = view("grdP");
        grid->setFocus();
    }

    // Grid cell (1, 2) is model index (0, 1). The centre of its visual rectangle is in viewport
    // coordinates, which is what the mouse helpers expect.
    QPoint cellCentre(int row, int column) const
    {
        return grid->visualRect(grid->model()->index(row - 1, column - 1)).center();
    }

    QVariant cellData(int row, int column, int role) const
    {
        return grid->model()->index(row - 1, column - 1).data(role);
    }

    // True only for the exact yellow 255,255,0 together with a bold font. The pale yellow
    // 255,255,204 of a grid without the focus fails the colour test.
    bool isHighlighted(int row, int column) const
    {
        return cellData(row, column, Qt::BackgroundRole).value<QBrush>().color() == QColor(255, 255, 0)
            && cellData(row, column, Qt::FontRole).value<QFont>().bold();
    }

    // Sends the event straight to the viewport, so a move can report held buttons, which a drag
    // needs. The changing button is always LeftButton, and a release passes NoButton as the
    // buttons still held.
    void sendMouse(QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &event);
    }

    MatrixGridView *grid = nullptr;
};

// Typing at the current cell writes both it and its mirror across the diagonal at once, here (1,
// 2) and (2, 1). No editor opens and the G grid is left untouched.
TEST_F(MatrixGridViewTest, TypingWritesTheCellAndItsMirror)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(1, 2));
    EXPECT_EQ(window.gridP().currentRow(), 1);
    EXPECT_EQ(window.gridP().currentColumn(), 2);

    QTest::keyClicks(grid, QStringLiteral("12.5"));
    EXPECT_EQ(window.gridP().cell(1, 2), QStringLiteral("12.5"));
    EXPECT_EQ(window.gridP().cell(2, 1), QStringLiteral("12.5"));
    EXPECT_EQ(cellData(2, 1, Qt::DisplayRole).toString(), QStringLiteral("12.5"));
    EXPECT_EQ(QApplication::focusWidget(), grid); // no cell editor opened
    EXPECT_TRUE(window.gridG().cell(1, 2).isEmpty());
}

// The start cell (1, 1) is current. After Down and Right the highlight moves to (2, 2), whose
// model index is (1, 1), and (1, 1) falls back to plain white and a regular font.
TEST_F(MatrixGridViewTest, TheCurrentCellIsBoldOnYellow)
{
    EXPECT_TRUE(isHighlighted(1, 1));
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_TRUE(isHighlighted(2, 2));
    EXPECT_FALSE(isHighlighted(1, 1));
    EXPECT_EQ(cellData(1, 1, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
    EXPECT_FALSE(cellData(1, 1, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 1));
}

// Both grids show a current cell; typing goes to the one with the focus, so
// only that one is yellow, the other pale yellow.
TEST_F(MatrixGridViewTest, OnlyTheGridWithTheFocusShowsItsCurrentCellInYellow)
{
    MatrixGridView *other = view("grdG");
    // Reads the grid's own 1-based current cell and asks the model for that cell's background
    // colour.
    const auto currentColour = [](MatrixGridView *view) {
        const MatrixGrid &cells = view->grid();
        const QModelIndex current = view->model()->index(cells.currentRow() - 1, cells.currentColumn() - 1);
        return current.data(Qt::BackgroundRole).value<QBrush>().color();
    };
    const QColor yellow(255, 255, 0);
    const QColor paleYellow(255, 255, 204);
    EXPECT_EQ(currentColour(grid), yellow);
    EXPECT_EQ(currentColour(other), paleYellow);

    QTest::keyClick(grid, Qt::Key_Tab); // the grids stand next to each other in the tab order
    ASSERT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(currentColour(grid), paleYellow);
    EXPECT_EQ(currentColour(other), yellow);
    // After the Tab, grdG's current cell, model index (0, 0), is bold as well as yellow.
    EXPECT_TRUE(other->model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
}

// The tool tip carries the cell text unchanged, so a number wider than its column can still be
// read whole.
TEST_F(MatrixGridViewTest, ACellShowsItsWholeTextAsToolTip)
{
    const QString longNumber = QStringLiteral("-1234.56789012345");
    window.gridP().setCell(2, 3, longNumber);
    EXPECT_EQ(cellData(2, 3, Qt::ToolTipRole).toString(), longNumber);
    EXPECT_FALSE(cellData(4, 4, Qt::ToolTipRole).isValid()); // an empty cell has none
}

TEST_F(MatrixGridViewTest, EnterBackspaceAndDeleteFollowTheGridRules)
{
    // Row 10 is the last row, so Enter there moves to row 1 of the next column: (10, 4) becomes
    // (1, 5).
    window.gridP().setCurrentCell(10, 4);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(window.gridP().currentRow(), 1);
    EXPECT_EQ(window.gridP().currentColumn(), 5);
    EXPECT_TRUE(isHighlighted(1, 5));

    QTest::keyClicks(grid, QStringLiteral("34"));
    // Backspace removes the last character of the current cell, turning "34" into "3", and the
    // mirror (5, 1) follows.
    QTest::keyClick(grid, Qt::Key_Backspace);
    EXPECT_EQ(window.gridP().cell(1, 5), QStringLiteral("3"));
    EXPECT_EQ(window.gridP().cell(5, 1), QStringLiteral("3"));

    // Delete empties the cell and its mirror alike.
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_TRUE(window.gridP().cell(1, 5).isEmpty());
    EXPECT_TRUE(window.gridP().cell(5, 1).isEmpty());
}

TEST_F(MatrixGridViewTest, ArrowKeysStopAtTheEdges)
{
    // From (1, 1), Up and Left go nowhere. Ctrl+End reaches (10, 10), the last cell of the
    // ten-by-ten grid.
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(window.gridP().currentRow(), 1);
    EXPECT_EQ(window.gridP().currentColumn(), 1);
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(window.gridP().currentRow(), 10);
    EXPECT_EQ(window.gridP().currentColumn(), 10);
}

TEST_F(MatrixGridViewTest, ShiftArrowsExtendTheSelectionFromTheCurrentCell)
{
    window.gridP().setCurrentCell(2, 2);
    // Shift+Down twice and Shift+Right once move only the corner, from (2, 2) to (4, 3), while the
    // current cell stays. Model index (3, 2) is grid (4, 3), inside the block; (4, 2) is grid (5,
    // 3), just below it.
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(window.gridP().currentRow(), 2);
    EXPECT_EQ(window.gridP().currentColumn(), 2);
    EXPECT_EQ(window.gridP().cornerRow(), 4);
    EXPECT_EQ(window.gridP().cornerColumn(), 3);
    EXPECT_TRUE(grid->selectionModel()->isSelected(grid->model()->index(3, 2)));
    EXPECT_FALSE(grid->selectionModel()->isSelected(grid->model()->index(4, 2)));
    EXPECT_TRUE(isHighlighted(2, 2));

    // Typing goes to the current cell; Clear empties the block.
    fillGrid(window.gridP(), QStringLiteral("p"));
    // Clear empties the block of rows 2 to 4 and columns 2 to 3. Cell (4, 3) lies inside it; (3,
    // 4) lies one column to its right and keeps its fill.
    window.mnuEditClearP_Click();
    EXPECT_TRUE(window.gridP().cell(4, 3).isEmpty());
    EXPECT_EQ(window.gridP().cell(3, 4), QStringLiteral("p3.4"));
}

TEST_F(MatrixGridViewTest, DraggingTheMouseSelectsABlock)
{
    // Press at (1, 1), move through (2, 2) to (3, 3) with the button held, then release. The press
    // sets the current cell and the moves drag the corner.
    sendMouse(QEvent::MouseButtonPress, cellCentre(1, 1), Qt::LeftButton);
    sendMouse(QEvent::MouseMove, cellCentre(2, 2), Qt::LeftButton);
    sendMouse(QEvent::MouseMove, cellCentre(3, 3), Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, cellCentre(3, 3), Qt::NoButton);
    EXPECT_EQ(window.gridP().currentRow(), 1);
    EXPECT_EQ(window.gridP().cornerRow(), 3);
    EXPECT_EQ(window.gridP().cornerColumn(), 3);

    // A Shift-click moves only the corner, to (2, 4); the current cell stays in column 1.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(2, 4));
    EXPECT_EQ(window.gridP().currentColumn(), 1);
    EXPECT_EQ(window.gridP().cornerRow(), 2);
    EXPECT_EQ(window.gridP().cornerColumn(), 4);
}

TEST_F(MatrixGridViewTest, HeadingsComeFromTheFormatText)
{
    // Headers are numbered from 1: section 0 reads "1" and section 9 reads "10", on both axes.
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("1"));
    EXPECT_EQ(grid->model()->headerData(9, Qt::Horizontal).toString(), QStringLiteral("10"));
    EXPECT_EQ(grid->model()->headerData(9, Qt::Vertical).toString(), QStringLiteral("10"));
    // Each data column is as wide as its heading with fifteen spaces.
    const QFontMetrics metrics = grid->horizontalHeader()->fontMetrics();
    EXPECT_GE(grid->columnWidth(9), metrics.horizontalAdvance(QString(15, QLatin1Char(' ')) + QStringLiteral("10")));
    EXPECT_GE(grid->verticalHeader()->width(), metrics.horizontalAdvance(QStringLiteral("10")));
}

// An estimate at full precision shows whole; the columns fill the room the
// window gives the grid, and widen with it.
TEST_F(MatrixGridViewTest, ColumnsShowWholeEstimatesAndWidenWithTheWindow)
{
    // Seventeen characters, shown at model index (2, 1), which must be wide enough for all of
    // them.
    const QString estimate = QStringLiteral("0.215237954832916");
    window.gridP().setCell(3, 2, estimate);
    const auto columnsTotal = [this] {
        int total = 0;
        for (int column = 0; column < 10; ++column)
            total += grid->columnWidth(column);
        return total;
    };
    const auto shownWidth = [this] { return grid->visualRect(grid->model()->index(2, 1)).width(); };
    EXPECT_GT(shownWidth(), grid->fontMetrics().horizontalAdvance(estimate));
    const int narrow = grid->columnWidth(5);

    // Widening the window by 400 pixels and letting the events run must widen the columns, with
    // the estimate still fitting its cell.
    window.resize(window.width() + 400, window.height());
    QCoreApplication::processEvents();
    EXPECT_GT(grid->columnWidth(5), narrow);
    EXPECT_GT(shownWidth(), grid->fontMetrics().horizontalAdvance(estimate));
    // No band of empty grey beside the grid, nor a column cut off.
    EXPECT_LE(std::abs(columnsTotal() - grid->viewport()->width()), 1);
}

} // namespace
} // namespace zev::test

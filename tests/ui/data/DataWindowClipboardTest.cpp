/*
 * Drives the Data window's Edit menu commands for the P and G grids through the real application
 * clipboard. Copy and cut write the selected block as tab-separated fields, with a lone CR between
 * rows. Plain paste writes fields into the selected block, or only the first field into a single
 * selected cell. Spreadsheet paste always fills from the top-left cell of the area and then
 * selects the whole area. A block is chosen as current cell plus selection corner, and cells
 * outside it, mirror cells included, keep their texts.
 */
#include "DataWindowFixture.h"
#include "GridCells.h"

#include <QClipboard>
#include <QGuiApplication>

#include <map>
#include <utility>

namespace zev::test {
namespace {

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

class DataWindowClipboardTest : public DataWindowFixture {
protected:
    // The current cell is set first because setting it alone collapses the selection to that one
    // cell; the corner then widens the block.
    void selectBlock(MatrixGrid &grid, int top, int left, int bottom, int right)
    {
        grid.setCurrentCell(top, left);
        grid.setSelectionCorner(bottom, right);
    }
};

TEST_F(DataWindowClipboardTest, CopyPutsTheBlockAsClipText)
{
    MatrixGrid &p = window.gridP();
    p.setCell(1, 1, QStringLiteral("a"));
    p.setCell(1, 2, QStringLiteral("b"));
    p.setCell(2, 1, QStringLiteral("c"));
    p.setCell(2, 2, QStringLiteral("d"));
    selectBlock(p, 1, 1, 2, 2);
    window.mnuEditCopyP_Click();
    // Columns are joined by tabs and rows by a bare CR, and no line break follows the last row.
    EXPECT_EQ(clipboardText(), QStringLiteral("a\tb\rc\td"));

    // Selecting only (9,9) leaves a one-cell block; that cell was never filled, so the copied text
    // is empty.
    p.setCurrentCell(9, 9);
    window.mnuEditCopyP_Click();
    EXPECT_EQ(clipboardText(), QString());
}

TEST_F(DataWindowClipboardTest, CopyInGThenPasteInPMovesTheBlockUnchanged)
{
    fillGrid(window.gridG(), QStringLiteral("g"));
    fillGrid(window.gridP(), QStringLiteral("p"));
    // The block spans rows 2–4 and columns 3–6. Every cell text names its grid and position, so
    // "g2.3" found at P(2,3) proves the block landed unshifted. The check covers all 100 cells, so
    // mirror cells outside the block, such as (6,2) for (2,6), must keep their p texts.
    selectBlock(window.gridG(), 2, 3, 4, 6);
    window.mnuEditCopyG_Click();
    selectBlock(window.gridP(), 2, 3, 4, 6);
    window.mnuEditPasteP_Click();
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c) {
            const bool inBlock = r >= 2 && r <= 4 && c >= 3 && c <= 6;
            EXPECT_EQ(window.gridP().cell(r, c), QStringLiteral("%1%2.%3").arg(inBlock ? "g" : "p").arg(r).arg(c));
        }
}

TEST_F(DataWindowClipboardTest, PasteIntoOneCellTakesTheFirstFieldOnly)
{
    fillGrid(window.gridP(), QStringLiteral("p"));
    Cells expected = allCells(window.gridP());
    setClipboardText(QStringLiteral("1\t2\r3\t4"));
    window.gridP().setCurrentCell(3, 3);
    window.mnuEditPasteP_Click();
    // With one cell selected, only the first field of the 2×2 clip is used; the next paste into a
    // 2×2 block takes all four fields.
    expected[{3, 3}] = "1";
    EXPECT_EQ(allCells(window.gridP()), expected);

    selectBlock(window.gridP(), 1, 1, 2, 2);
    window.mnuEditPasteP_Click();
    expected[{1, 1}] = "1";
    expected[{1, 2}] = "2";
    expected[{2, 1}] = "3";
    expected[{2, 2}] = "4";
    EXPECT_EQ(allCells(window.gridP()), expected);
}

TEST_F(DataWindowClipboardTest, CutCopiesThenClearsTheBlock)
{
    fillGrid(window.gridP(), QStringLiteral("p"));
    selectBlock(window.gridP(), 1, 2, 2, 3);
    window.mnuEditCutP_Click();
    EXPECT_EQ(clipboardText(), QStringLiteral("p1.2\tp1.3\rp2.2\tp2.3"));
    EXPECT_TRUE(window.gridP().cell(1, 2).isEmpty());
    EXPECT_TRUE(window.gridP().cell(2, 3).isEmpty());
    // Cut empties only the cells inside the block. The mirrors of emptied cells, such as (2,1) for
    // (1,2), are left alone.
    EXPECT_EQ(window.gridP().cell(2, 1), QStringLiteral("p2.1")); // mirror cells stay
    EXPECT_EQ(window.gridP().cell(3, 2), QStringLiteral("p3.2"));
}

// Spreadsheet programs end every row with CR LF (or LF): the cells arrive
// exactly as they were, and cells the block does not reach keep their texts.
TEST_F(DataWindowClipboardTest, SpreadsheetPasteTakesCellsWithoutStrayCharacters)
{
    // The grid is refilled on each pass, so both line-end styles start from the same cells.
    for (const QString &lineEnd : {QStringLiteral("\r\n"), QStringLiteral("\n")}) {
        fillGrid(window.gridG(), QStringLiteral("g"));
        window.gridG().setCell(4, 1, QStringLiteral("keep"));
        window.gridG().setCell(6, 1, QStringLiteral("12.5"));
        Cells expected = allCells(window.gridG());
        const char *block[3][3] = {{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}};
        QString text;
        for (int r = 0; r < 3; ++r) {
            // Every row ends with the line end, the last row included. Row 4 must still read
            // "keep" afterwards, so the trailing break must not become an empty row.
            text += QStringList{block[r][0], block[r][1], block[r][2]}.join(QLatin1Char('\t')) + lineEnd;
            for (int c = 0; c < 3; ++c)
                expected[{r + 1, c + 1}] = QLatin1String(block[r][c]);
        }
        setClipboardText(text);
        // The current cell at (5,5) does not matter: the block is placed at (1,1). Afterwards the
        // whole 10×10 area is selected.
        window.gridG().setCurrentCell(5, 5);
        window.mnuEditPasteXlG_Click();

        EXPECT_EQ(allCells(window.gridG()), expected);
        EXPECT_EQ(window.gridG().currentRow(), 1);
        EXPECT_EQ(window.gridG().cornerRow(), 10);
        EXPECT_EQ(window.gridG().cornerColumn(), 10);
    }
}

TEST_F(DataWindowClipboardTest, SpreadsheetPasteKeepsLongTextsAndIgnoresWhatIsBeyondTheArea)
{
    QString text;
    for (int r = 1; r <= 12; ++r) {
        QStringList row;
        for (int c = 1; c <= 12; ++c)
            row.append(QStringLiteral("%1/%2").arg(r).arg(c));
        // Row 2 starts with a 30-character field to show that a long text arrives whole.
        if (r == 2)
            row[0] = QString(30, QLatin1Char('7'));
        text += row.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    setClipboardText(text);
    // Rows and columns 11 and 12 lie beyond the area and are dropped, while (10,10) still receives
    // its own field.
    window.mnuEditPasteXlP_Click();
    EXPECT_EQ(window.gridP().cell(2, 1), QString(30, QLatin1Char('7')));
    EXPECT_EQ(window.gridP().cell(10, 10), QStringLiteral("10/10"));
    EXPECT_EQ(window.gridP().cell(3, 1), QStringLiteral("3/1"));
}

} // namespace
} // namespace zev::test

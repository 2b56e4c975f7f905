/*
 * Checks MatrixGrid on its own, without a window: typing into cells, Delete, clearing a selected
 * block, New, clipboard text in and out, range checks and the heading format. Cells are numbered 1
 * to 10 in both directions, and the grid keeps itself symmetric by copying what is typed into an
 * off-diagonal cell (r, c) to its mirror (c, r). The typing rules are written as a table of
 * TypingCase values run by one parameterized test, which compares the whole grid before and after
 * through allCells.
 */
#include "GridCells.h"
#include "ui/data/MatrixGrid.h"

#include "matrix/ZevError.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace zev {
namespace {

using test::allCells;
using test::Cell;
using test::Cells;

// Sets only the listed cells and leaves all others empty.
void fill(MatrixGrid &grid, const Cells &cells)
{
    for (const auto &[cell, text] : cells)
        grid.setCell(cell.first, cell.second, text);
}

// Gives every cell its row and column digits, such as "34" for (3, 4) and "1010" for (10, 10), so
// a moved or changed value shows where it came from.
void fillAll(MatrixGrid &grid)
{
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c)
            grid.setCell(r, c, QStringLiteral("%1%2").arg(r).arg(c));
}

// One typing case: the grid starts with `before` filled and `start` current,
// the characters are typed (\r is Enter, \b Backspace), and afterwards the
// cells of `after` hold their texts, every other cell is as before, and the
// current cell is `end`.
struct TypingCase {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    Cell start;
    Cells before;
    QString keys;
    Cells after;
    Cell end;
};

class MatrixGridTypingTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(MatrixGridTypingTest, FollowsTheEditingRules)
{
    const TypingCase &test = GetParam();
    MatrixGrid grid;
    fill(grid, test.before);
    grid.setCurrentCell(test.start.first, test.start.second);
    // Starts from the whole filled grid, so any cell that a case does not list must be unchanged.
    Cells expected = allCells(grid);
    for (const auto &[cell, text] : test.after)
        expected[cell] = text;

    // Each character goes in as its character code, so "\r" arrives as Enter and "\b" as
    // Backspace.
    for (const QChar key : test.keys)
        grid.keyPress(key.unicode());

    EXPECT_EQ(allCells(grid), expected);
    EXPECT_EQ(Cell(grid.currentRow(), grid.currentColumn()), test.end);
}

// Enter moves down a column and, from row 10, to row 1 of the next column, then copies the new
// cell into its mirror: from (10, 4) the move reaches (1, 5) and its "8" is written to (5, 1). A
// letter is not added to its cell, but the cell is still copied to its mirror, so (4, 2) gets the
// "5" from (2, 4). Typing "4\r9\r1" from (1, 2) writes 4 to (1, 2) and (2, 1), 9 to the diagonal
// (2, 2) and 1 to (3, 2) and (2, 3).
INSTANTIATE_TEST_SUITE_P(
    Cases, MatrixGridTypingTest,
    ::testing::Values(
        TypingCase{"NumberIsMirrored", {1, 2}, {}, "12.5", {{{1, 2}, "12.5"}, {{2, 1}, "12.5"}}, {1, 2}},
        TypingCase{"DiagonalCellHasNoMirror", {3, 3}, {}, "7", {{{3, 3}, "7"}}, {3, 3}},
        TypingCase{"SignsAndPointsAnywhere", {4, 4}, {}, "1-2..3", {{{4, 4}, "1-2..3"}}, {4, 4}},
        TypingCase{"LetterOnlyCopiesToTheMirror", {2, 4}, {{{2, 4}, "5"}, {{4, 2}, "x"}}, "a", {{{4, 2}, "5"}}, {2, 4}},
        TypingCase{"BackspaceRemovesTheLastCharacter",
                   {1, 2},
                   {{{1, 2}, "12"}, {{2, 1}, "12"}},
                   "\b",
                   {{{1, 2}, "1"}, {{2, 1}, "1"}},
                   {1, 2}},
        TypingCase{"BackspaceInAnEmptyCell", {5, 5}, {}, "\b", {}, {5, 5}},
        TypingCase{"EnterMovesDown", {3, 4}, {}, "\r", {}, {4, 4}},
        TypingCase{"EnterWrapsToTheNextColumn", {10, 4}, {{{1, 5}, "8"}}, "\r", {{{5, 1}, "8"}}, {1, 5}},
        TypingCase{"EnterInTheLastCellStays", {10, 10}, {}, "\r", {}, {10, 10}},
        // The mirror step runs after the move, on the newly entered cell.
        TypingCase{"EnterMirrorsTheNewCell", {1, 1}, {{{2, 1}, "3"}, {{1, 2}, "old"}}, "\r", {{{1, 2}, "3"}}, {2, 1}},
        TypingCase{"TypingAWholeColumn",
                   {1, 2},
                   {},
                   "4\r9\r1",
                   {{{1, 2}, "4"}, {{2, 1}, "4"}, {{2, 2}, "9"}, {{3, 2}, "1"}, {{2, 3}, "1"}},
                   {3, 2}}),
    [](const ::testing::TestParamInfo<TypingCase> &info) { return std::string(info.param.name); });

TEST(MatrixGridTest, DeleteEmptiesTheCellAndItsMirror)
{
    MatrixGrid grid;
    fillAll(grid);
    grid.setCurrentCell(2, 5);
    // Delete empties the cell and its mirror; on the diagonal only the cell itself is emptied, as
    // the following case shows.
    grid.keyDown(MatrixGrid::kDeleteKey);
    EXPECT_EQ(grid.cell(2, 5), QString());
    EXPECT_EQ(grid.cell(5, 2), QString());

    grid.setCurrentCell(3, 3);
    grid.keyDown(MatrixGrid::kDeleteKey);
    EXPECT_EQ(grid.cell(3, 3), QString());
    EXPECT_EQ(grid.cell(3, 4), QStringLiteral("34"));

    grid.setCurrentCell(4, 4);
    // Key code 8 is not the Delete code, so keyDown leaves the cell alone.
    grid.keyDown(8); // other key codes are the widget's business
    EXPECT_EQ(grid.cell(4, 4), QStringLiteral("44"));
}

TEST(MatrixGridTest, ClearEmptiesTheSelectedBlockOnly)
{
    MatrixGrid grid;
    fillAll(grid);
    grid.setCurrentCell(2, 2);
    // The block runs from the current cell to the corner: rows 2 to 4 and columns 2 to 3, six
    // cells.
    grid.setSelectionCorner(4, 3);
    grid.clearSelection();

    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c) {
            const bool inBlock = r >= 2 && r <= 4 && c >= 2 && c <= 3;
            EXPECT_EQ(grid.cell(r, c).isEmpty(), inBlock) << r << "," << c;
        }
}

TEST(MatrixGridTest, ClearWithTheCornerAboveOrLeftEmptiesNothing)
{
    MatrixGrid grid;
    fillAll(grid);
    const Cells before = allCells(grid);
    // From current cell (4, 3), each corner lies above, to the left, or both, and clearSelection
    // empties nothing for any of them.
    for (const Cell corner : {Cell{2, 2}, Cell{2, 5}, Cell{6, 1}}) {
        grid.setCurrentCell(4, 3);
        grid.setSelectionCorner(corner.first, corner.second);
        grid.clearSelection();
    }
    EXPECT_EQ(allCells(grid), before);
}

TEST(MatrixGridTest, NewEmptiesEveryCellAndSelectsTheDataArea)
{
    MatrixGrid grid;
    fillAll(grid);
    grid.setCurrentCell(5, 6);
    grid.clearAll();
    for (const auto &[cell, text] : allCells(grid))
        EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(Cell(grid.currentRow(), grid.currentColumn()), Cell(1, 1));
    // After New the current cell is (1, 1) and the corner (10, 10), so the whole data area is
    // selected.
    EXPECT_EQ(Cell(grid.cornerRow(), grid.cornerColumn()), Cell(10, 10));
}

TEST(MatrixGridTest, ClipTextOfTheSelectedBlock)
{
    MatrixGrid grid;
    fill(grid, {{{1, 1}, "a"}, {{1, 2}, "b"}, {{2, 1}, "c"}, {{2, 2}, "d"}});
    grid.setCurrentCell(1, 1);
    grid.setSelectionCorner(2, 2);
    // Columns are joined by tabs and rows by "\r", with no separator after the last cell.
    EXPECT_EQ(grid.clipText(), QStringLiteral("a\tb\rc\td"));

    // A corner above and left spans the same block.
    grid.setCurrentCell(2, 2);
    grid.setSelectionCorner(1, 1);
    // Unlike clearSelection, clipText takes a corner above and to the left as the same block.
    EXPECT_EQ(grid.clipText(), QStringLiteral("a\tb\rc\td"));

    grid.setCurrentCell(7, 7);
    EXPECT_EQ(grid.clipText(), QString());

    grid.selectAll();
    // With everything selected the text has 9 tabs in each of 10 rows, 90 in all, and 9 row
    // breaks, even though the cells are empty.
    EXPECT_EQ(grid.clipText().count(QLatin1Char('\t')), 90);
    EXPECT_EQ(grid.clipText().count(QLatin1Char('\r')), 9);
}

TEST(MatrixGridTest, ClipTextIntoOneCellTakesTheFirstField)
{
    MatrixGrid grid;
    fillAll(grid);
    Cells expected = allCells(grid);
    grid.setCurrentCell(3, 3);
    // With a single cell selected, only the first field is written and the rest of the text is
    // dropped.
    grid.setClipText(QStringLiteral("1\t2\r3\t4"));
    expected[{3, 3}] = "1";
    EXPECT_EQ(allCells(grid), expected);
}

TEST(MatrixGridTest, ClipTextIntoABlockFillsItInReadingOrder)
{
    MatrixGrid grid;
    fillAll(grid);
    Cells expected = allCells(grid);
    grid.setCurrentCell(1, 1);
    grid.setSelectionCorner(2, 2);
    // The fields fill the block left to right within a row, and each "\r" starts the next row.
    grid.setClipText(QStringLiteral("1\t2\r3\t4"));
    expected[{1, 1}] = "1";
    expected[{1, 2}] = "2";
    expected[{2, 1}] = "3";
    expected[{2, 2}] = "4";
    EXPECT_EQ(allCells(grid), expected);
}

TEST(MatrixGridTest, ShortClipTextLeavesUnreachedCells)
{
    MatrixGrid grid;
    fillAll(grid);
    grid.selectAll();
    // A row that ends early leaves its remaining cells alone: (1, 3) keeps "13", and (3, 1) keeps
    // "31" because the text has only two rows.
    grid.setClipText(QStringLiteral("x\ty\rz"));
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("x"));
    EXPECT_EQ(grid.cell(1, 2), QStringLiteral("y"));
    EXPECT_EQ(grid.cell(1, 3), QStringLiteral("13"));
    EXPECT_EQ(grid.cell(2, 1), QStringLiteral("z"));
    EXPECT_EQ(grid.cell(2, 2), QStringLiteral("22"));
    EXPECT_EQ(grid.cell(3, 1), QStringLiteral("31"));
}

TEST(MatrixGridTest, CellsOutsideTheDataAreaAreOutOfRange)
{
    MatrixGrid grid;
    // Row and column 0 and 11 lie outside 1 to 10, and both reading and writing throw ZevError.
    EXPECT_THROW(grid.cell(0, 1), ZevError);
    EXPECT_THROW(grid.cell(1, 11), ZevError);
    EXPECT_THROW(grid.setCell(11, 1, QStringLiteral("x")), ZevError);
}

TEST(MatrixGridTest, FormatTextGivesTheHeadings)
{
    const QString format = MatrixGrid::formatText();
    // The first column heading is "*" after "<", and each number heading follows "^" after 15
    // spaces of padding; "; " then starts the row headings.
    EXPECT_TRUE(format.startsWith(QStringLiteral("<*|^               1|^               2|")));
    EXPECT_TRUE(format.endsWith(QStringLiteral("|^               10; |1|2|3|4|5|6|7|8|9|10 ")));

    // Parsing gives 11 entries each way, the heading column or row plus the ten data ones, and the
    // test requires "<" to give left alignment and "^" centred alignment.
    const MatrixGrid::Headings headings = MatrixGrid::parseFormat(format);
    ASSERT_EQ(headings.columns.size(), 11);
    ASSERT_EQ(headings.rows.size(), 11);
    EXPECT_EQ(headings.columns.at(0), QStringLiteral("*"));
    EXPECT_EQ(headings.alignment.at(0), Qt::AlignLeft);
    EXPECT_EQ(headings.columns.at(10), QString(15, QLatin1Char(' ')) + QStringLiteral("10"));
    EXPECT_EQ(headings.alignment.at(10), Qt::AlignHCenter);
    // Row headings are compared after trimming, so any padding around them is not checked.
    EXPECT_EQ(headings.rows.at(1).trimmed(), QStringLiteral("1"));
    EXPECT_EQ(headings.rows.at(10).trimmed(), QStringLiteral("10"));
}

} // namespace
} // namespace zev

/*
 * Checks ClipText, which joins rows of cells into clipboard text and splits such text back into
 * rows. It puts a tab between cells and a carriage return between rows. Splitting also accepts
 * spreadsheet text whose lines end in CR LF or LF. The last test checks that a 10 by 10 grid comes
 * back unchanged from join followed by split.
 */
#include "datafile/ClipText.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

using Rows = QList<QStringList>;

TEST(ClipTextTest, JoinsCellsWithTabsAndRowsWithCarriageReturns)
{
    // A grid of only empty cells joins to separators alone. One empty cell gives an empty string,
    // and two rows of two empty cells give a tab, a CR and a tab.
    EXPECT_EQ(ClipText::join({{"a", "b"}, {"c", "d"}}), QStringLiteral("a\tb\rc\td"));
    EXPECT_EQ(ClipText::join({{""}}), QString());
    EXPECT_EQ(ClipText::join({{"", ""}, {"", ""}}), QStringLiteral("\t\r\t"));
}

// Each case's name becomes the test name through the lambda at the end of
// INSTANTIATE_TEST_SUITE_P, so it must be a unique name made of letters, digits and underscores.
struct SplitCase {
    const char *name;
    QString text;
    Rows rows;
};

class ClipTextSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ClipTextSplitTest, SplitsIntoRowsOfFields)
{
    EXPECT_EQ(ClipText::split(GetParam().text), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClipTextSplitTest,
    ::testing::Values(SplitCase{"OwnClipText", QStringLiteral("a\tb\rc\td"), {{"a", "b"}, {"c", "d"}}},
                      SplitCase{"EmptyText", QString(), {{""}}},
                      SplitCase{"EmptyRowsKeepTheirTabs", QStringLiteral("\t\r\t"), {{"", ""}, {"", ""}}},
                      SplitCase{"SpreadsheetCrLf", QStringLiteral("a\tb\r\nc\td\r\n"), {{"a", "b"}, {"c", "d"}}},
                      SplitCase{"SpreadsheetLf", QStringLiteral("a\tb\nc\td\n"), {{"a", "b"}, {"c", "d"}}},
                      SplitCase{"NoFinalLineEnd", QStringLiteral("1\t2\r\n3\t4"), {{"1", "2"}, {"3", "4"}}},
                      // A final CR is a row end in ZEV's own clip text: the empty row after
                      // it empties the cell it reaches, as it always has.
                      SplitCase{"FinalCarriageReturnAddsEmptyRow", QStringLiteral("a\r"), {{"a"}, {""}}},
                      SplitCase{"EmptyLastSpreadsheetRowIsKept", QStringLiteral("a\r\n\r\n"), {{"a"}, {""}}},
                      SplitCase{"LoneLineFeedOnly", QStringLiteral("\n"), {{""}}}),
    [](const ::testing::TestParamInfo<SplitCase> &info) { return std::string(info.param.name); });

TEST(ClipTextTest, JoinThenSplitGivesTheCellsBack)
{
    Rows rows;
    for (int r = 1; r <= 10; ++r) {
        QStringList fields;
        for (int c = 1; c <= 10; ++c)
            fields.append((r + c) % 3 == 0 ? QString() : QStringLiteral("%1.%2").arg(r).arg(c));
        rows.append(fields);
    }
    EXPECT_EQ(ClipText::split(ClipText::join(rows)), rows);
}

} // namespace
} // namespace zev

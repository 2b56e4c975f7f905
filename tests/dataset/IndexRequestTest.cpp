// The Index window's request read from and written into the window.

#include "dataset/IndexRequest.h"
#include "common/IndexBoxNames.h"
#include "construction/InMemoryIndexWindowModel.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {

// The criterion list has an empty third text between filled ones, so the round trip also shows
// that a blank box keeps its place instead of the row closing up.
IndexRequest sample()
{
    IndexRequest r;
    r.criterion = QStringList{QStringLiteral("1"), QStringLiteral("2"), QString(), QStringLiteral("4")};
    r.objective = QStringList{QStringLiteral("1"), QStringLiteral("3")};
    r.restricted = QStringList{QStringLiteral("3")};
    r.degrees = QStringList{QStringLiteral("0.5")};
    r.kind = IndexKind::PartiallyRestricted;
    r.sections = {true, false, true, false};
    r.decimals = 6;
    return r;
}

TEST(IndexRequest, PutIntoTheWindowAndReadBackUnchanged)
{
    InMemoryIndexWindowModel window;
    // The criterion row starts with ten "9"s and the desire row with one "5", so the checks below
    // can see applyTo empty the boxes the request leaves without text.
    window.setRow(box::txtIndex, QStringList(10, QStringLiteral("9")));
    window.setRow(box::txtDesire, QStringList{QStringLiteral("5")});
    sample().applyTo(window);

    EXPECT_EQ(window.text(box::txtIndex, 3), QString());
    EXPECT_EQ(window.text(box::txtIndex, 4), QStringLiteral("4"));
    EXPECT_EQ(window.text(box::txtIndex, 5), QString()); // the rest of the row emptied
    EXPECT_EQ(window.text(box::txtDesire, 1), QString());
    EXPECT_EQ(window.chosenKind(), IndexKind::PartiallyRestricted);
    EXPECT_TRUE(window.isChecked(ReportSection::EconomicWeights));
    EXPECT_FALSE(window.isChecked(ReportSection::Heritabilities));
    EXPECT_EQ(window.decimalPlacesText(), QStringLiteral("6"));
    // Reading the window back gives the request that was applied, so of reverses applyTo for this
    // request.
    EXPECT_EQ(IndexRequest::of(window), sample());
}

TEST(IndexRequest, TheWindowAsItStartsIsTheDefaultRequest)
{
    EXPECT_EQ(IndexRequest::of(InMemoryIndexWindowModel()), IndexRequest());
}

TEST(IndexRequest, TextsBeyondARowsBoxesAreDropped)
{
    InMemoryIndexWindowModel window;
    IndexRequest r;
    // Twelve texts are more than the correlated row has boxes: only the first
    // box::kCorrelatedBoxes come back, and the rest are lost.
    r.correlated = QStringList(12, QStringLiteral("2"));
    r.applyTo(window);
    EXPECT_EQ(IndexRequest::of(window).correlated, QStringList(box::kCorrelatedBoxes, QStringLiteral("2")));
}

} // namespace

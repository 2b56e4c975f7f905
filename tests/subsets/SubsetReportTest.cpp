// Index > Compare Trait Subsets through the in-memory Index window: the
// section it appends (word for word for the worked example), trait names
// and the number of subsets listed, and the General construction's checks
// and messages.

#include "engine/EngineTestSupport.h"
#include "construction/IndexConstructions.h"
#include "report/ReportBanner.h"
#include "subsets/CompareTraitSubsets.h"
#include "support/TextAssertions.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// A fixed UTC time keeps the banner text reproducible, so it can be compared word for word.
const QDateTime kWhen(QDate(2024, 3, 5), QTime(14, 7, 9), QTimeZone::utc());

// The section's text after what the document held before.
QString appendedSection(InMemoryIndexWindowModel &window, int listed = kSubsetsListed)
{
    // Only the text after the old length is returned, so the check relies on the comparison
    // appending to the document rather than rewriting it.
    const qsizetype before = window.firstResultDocument().text().size();
    const SubsetComparisonOutcome outcome = compareTraitSubsets(window, listed);
    // ASSERT_* cannot be used in a function that returns a QString. A failed completion is
    // recorded and the text is still returned.
    EXPECT_TRUE(outcome.completed());
    return window.firstResultDocument().text().mid(before);
}

// Every number worked from the fractions by hand (see the comparison's
// tests) and rounded to 4 decimals, half away from zero: 1/32 → 0.0313.
TEST(SubsetReport, WorkedExampleSectionWordForWord)
{
    InMemoryIndexWindowModel window;
    loadThreeTraitExample(window);
    // The banner takes its time from the window, so the time is set before the comparison runs.
    window.setCurrentDateTime(kWhen);
    // Columns are fixed-width and lines end in CRLF. RE all is R over R of the whole criterion:
    // 0.8333 / 1.0405 gives 80.0862. RE single divides by the best single trait: 1.0405 / 0.8333
    // gives 124.8654.
    const QString expected =
        ReportBanner::text(kWhen, window.locale())
        + QStringLiteral(
            "\r\n\r\nCOMPARISON OF TRAIT SUBSETS OF THE SELECTION CRITERION\r\n"
            "\r\n\r\nTraits in the Selection Criterion :\r\n\r\n"
            "1          2          3          "
            "\r\n\r\n\r\nTraits in the Selection Objective :\r\n\r\n"
            "1          2          "
            "\r\n\r\nSelection Intensity : 1\r\n"
            "\r\n\r\nGeneral Index on All Traits of the Selection Criterion :\r\n"
            "\r\nOverall Response in the Aggregate Genotype = 1.0405\r\n"
            "\r\nAccuracy of the Index = 0.5203\r\n"
            "\r\n\r\nBest Subset of Each Size :\r\n\r\n"
            "Size       R     rIH  RE all (%)  RE single (%)  Traits\r\n"
            "   1  0.8333  0.4167     80.0862       100.0000  2\r\n"
            "   2  1.0385  0.5193     99.8076       124.6252  1, 2\r\n"
            "   3  1.0405  0.5203    100.0000       124.8654  1, 2, 3\r\n"
            "\r\n\r\nAll 7 Subsets, Ranked by the Overall Response R :\r\n\r\n"
            "Rank  Size       R     rIH  RE all (%)  RE single (%)  Traits (b)\r\n"
            "   1     3  1.0405  0.5203    100.0000       124.8654  1 (0.3147), 2 (0.2410), 3 (0.0162)\r\n"
            "   2     2  1.0385  0.5193     99.8076       124.6252  1 (0.3143), 2 (0.2429)\r\n"
            "   3     2  0.8352  0.4176     80.2653       100.2235  2 (0.2762), 3 (0.0140)\r\n"
            "   4     1  0.8333  0.4167     80.0862       100.0000  2 (0.2778)\r\n"
            "   5     2  0.7603  0.3802     73.0718        91.2414  1 (0.3750), 3 (0.0313)\r\n"
            "   6     1  0.7500  0.3750     72.0776        90.0000  1 (0.3750)\r\n"
            "   7     1  0.1250  0.0625     12.0129        15.0000  3 (0.0313)\r\n"
            "\r\n\r\nNote: R is the overall response in the aggregate genotype, rIH the accuracy of the index and b "
            "its coefficients.\r\nRE is R as a percentage of R of the index on all traits (all) and of the best index on "
            "a single trait (single).\r\n");
    // The default count, kSubsetsListed, lets all seven subsets appear in the ranked table here.
    EXPECT_EQ(appendedSection(window), expected);
}

TEST(SubsetReport, NamesDecimalsAndHowManyAreListed)
{
    InMemoryIndexWindowModel window;
    loadThreeTraitExample(window);
    // Names replace the bare numbers, both in the trait heading and in the Traits columns.
    window.setTraitNames({"Milk yield", "Fat", "Protein"});
    // Decimal places come as text; "2" rounds 124.8654 to 124.87 and 1.0405 to 1.04.
    window.setDecimalPlacesText("2");
    // Listing 2 cuts the ranked table to two rows and changes its heading to "The 2 Best of 7".
    const QString section = appendedSection(window, 2);
    EXPECT_CONTAINS(section, "1 Milk yield          2 Fat          3 Protein          \r\n");
    EXPECT_CONTAINS(section, "The 2 Best of 7 Subsets, Ranked by the Overall Response R :");
    EXPECT_CONTAINS(section,
                    "   1     3  1.04  0.52      100.00         124.87  Milk yield (0.31), Fat (0.24), "
                    "Protein (0.02)\r\n");
    EXPECT_CONTAINS(section, "   2     2  1.04  0.52       99.81         124.63  Milk yield (0.31), Fat (0.24)\r\n");
    EXPECT_FALSE(section.contains("   3     2"));
    // The best-of-each-size table ignores the listing limit, so its size-1 row still appears.
    EXPECT_CONTAINS(section, "   1  0.83  0.42       80.09         100.00  Fat\r\n");
}

TEST(SubsetReport, SubsetsWithoutAnIndexAreNamedWithTheReason)
{
    InMemoryIndexWindowModel window;
    loadThreeTraitExample(window);
    // The criterion 1, 2, 1 names trait 1 twice. Both subsets holding both copies, {1, 1} and {1,
    // 2, 1}, have a singular P, leaving 5 of 7 with an index.
    window.setRow("txtIndex", {"1", "2", "1"});
    // With 0 listed, the heading reads "All the 5 Subsets with an Index", as the expectations
    // below show.
    const QString section = appendedSection(window, 0);
    EXPECT_CONTAINS(section, "\r\nNo index: P of these traits cannot be inverted.\r\n");
    EXPECT_CONTAINS(section,
                    "   3       -       -           -              -  "
                    "(no subset of this size has an index)\r\n");
    EXPECT_CONTAINS(section, "All the 5 Subsets with an Index, Ranked by the Overall Response R :");
    // Only the smallest singular subset, 1, 1, is named; {1, 2, 1} is covered by the closing
    // sentence because it contains it.
    EXPECT_CONTAINS(section,
                    "Subsets without an Index (2 of 7) :\r\n\r\n1, 1: P of these traits cannot be "
                    "inverted\r\n\r\nEvery other subset without an index contains one of these.\r\n");
    // As the index reports, the section ends with the data checks' warnings.
    EXPECT_TRUE(section.endsWith("single trait (single).\r\n\r\nWarning: P11, the phenotypic matrix of the selection "
                                 "criterion (traits 1, 2 and 1), is singular: trait 1 stands in it twice\r\n"));
}

// The comparison reads the request but writes no result box; the section
// goes after what the document held, with its own completion message.
TEST(SubsetReport, AppendsTheSectionAndTellsTheBreeder)
{
    InMemoryIndexWindowModel window;
    loadThreeTraitExample(window);
    // Result boxes are marked and snapshotted first, so the test can check afterwards that the
    // comparison wrote none of them.
    markResultBoxes(window);
    const BoxSnapshot before = snapshot(window);
    const QString document = window.firstResultDocument().text();
    const SubsetComparisonOutcome outcome = compareTraitSubsets(window);
    ASSERT_TRUE(outcome.completed());
    // Three criterion traits give 2³ − 1 = 7 non-empty subsets.
    EXPECT_EQ(outcome.comparison->ranked().size(), 7u);
    EXPECT_TRUE(window.firstResultDocument().text().startsWith(document));
    EXPECT_EQ(changedResultBoxes(before, snapshot(window)), QStringList());
    ASSERT_EQ(window.messages().size(), 1u);
    EXPECT_EQ(window.messages().front(),
              information("Selection Index",
                          "Comparison of trait subsets completed\r\n\r\nCheck Result window to view the result"));
}

// Whatever stops the General construction stops the comparison with the
// same message, and the document stays as it was.
TEST(SubsetReport, StopsWhereTheGeneralIndexStopsWithTheSameMessage)
{
    // Each entry pairs a label with a step, and the step spoils both windows in the same way.
    const std::vector<std::pair<const char *, WindowStep>> spoilt = {
        {"P smaller than n", [](auto &w) { w.setCell(MatrixGridId::P, 3, 3, ""); }},
        {"no intensity", [](auto &w) { w.setText("txtIntensity", ""); }},
        {"trait above n",
         [](auto &w) {
             // Trait 4 is beyond the example's three traits.
             w.setRow("txtIndex", {"1", "2", "", "4"});
         }},
        {"empty criterion",
         [](auto &w) {
             w.setRow("txtIndex", {"", "2"});
         }},
        {"empty objective", [](auto &w) { w.setRow("txtAggre", {}); }},
        {"objective trait 0",
         [](auto &w) {
             w.setRow("txtAggre", {"1", "0"});
         }},
        {"weight not a number", [](auto &w) { w.setText("txtEcon", 2, "x"); }},
        {"no genetic variance in the objective",
         [](auto &w) {
             // The objective is reduced to trait 3 and a weight is set to 0, which the label says
             // leaves the objective without genetic variance.
             w.setRow("txtAggre", {"3"});
             w.setText("txtEcon", 3, "0");
         }},
    };
    for (const auto &[name, spoil] : spoilt) {
        SCOPED_TRACE(name);
        // The General construction and the comparison run in two separate windows loaded
        // identically. This keeps messages and focus from one run out of the other's window.
        InMemoryIndexWindowModel general, subsets;
        for (InMemoryIndexWindowModel *window : {&general, &subsets}) {
            loadThreeTraitExample(*window);
            spoil(*window);
        }
        const QString document = subsets.firstResultDocument().text();
        const ConstructionOutcome generalOutcome = ConstructGeneralIndex(general, true);
        const SubsetComparisonOutcome subsetOutcome = compareTraitSubsets(subsets);
        // ASSERT stops this case if the spoil does not stop the General construction, since the
        // comparisons below would then mean nothing.
        ASSERT_FALSE(generalOutcome.completed());
        // The comparison must stop at the same point with no comparison object and the same
        // messages and focus, and its document must stay unchanged.
        EXPECT_EQ(subsetOutcome.end, generalOutcome.end);
        EXPECT_FALSE(subsetOutcome.comparison);
        EXPECT_EQ(subsets.messages(), general.messages());
        EXPECT_EQ(subsets.focusName(), general.focusName());
        EXPECT_EQ(subsets.firstResultDocument().text(), document);
    }
}

} // namespace

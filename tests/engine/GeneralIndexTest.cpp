/*
 * Tests the general selection index construction on the three-trait example and on one-trait data:
 * exact worked numbers, locale formatting, the one-trait textbook formulas, rounding of trait
 * numbers, boxes left alone beyond a smaller request, and each check or run-time error that stops
 * it. Expected values are compared either as exact texts or through showsCloseTo with a relative
 * tolerance. The failure table runs through expectStopsWithMessage with ConstructGeneralIndex
 * called with true, and two more tests look at what is written before a stop.
 */
#include "EngineTestSupport.h"
#include "construction/IndexConstructions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zev;
using namespace zev::test;

namespace {

// b = (175/556, 67/278, 9/556), VI = CovIH = 301/278, VH = 4 and what
// follows from them, worked out exactly.
const ExpectedNumber kWorkedExample[] = {
    {"txtb", 1, 0.31474820143884892},
    {"txtb", 2, 0.24100719424460432},
    {"txtb", 3, 0.01618705035971223},
    {"txtVI", kNoIndex, 1.0827338129496403},
    {"txtSI", kNoIndex, 1.0405449596003242},
    {"txtVH", kNoIndex, 4.0},
    {"txtSH", kNoIndex, 2.0},
    {"txtCovIH", kNoIndex, 1.0827338129496403},
    {"txtrIH", kNoIndex, 0.52027247980016209},
    {"txtDH", kNoIndex, 1.0405449596003242},
    {"txtRsp", 1, 0.41829215983933298},
    {"txtRsp", 2, 0.62225279976099121},
    {"txtCorrRsp", 1, 0.17803343993161693},
    {"txtCost", 1, 0.19734746138850976},
    {"txtCost", 2, 0.26928163048396494},
    {"txtCost", 3, 0.0019240151316364014},
    {"txtContrb", 1, 0.40199335548172757},
    {"txtContrb", 2, 0.42285455353348357},
};

TEST(GeneralIndex, WorkedExampleToTwelveDigits)
{
    InMemoryIndexWindowModel window;
    loadThreeTraitExample(window);
    ConstructGeneralIndex(window, true);

    // Run with true, the test filters out messages titled Selection Index through engineMessages;
    // the runs with false below expect no message at all.
    EXPECT_TRUE(engineMessages(window).empty());
    for (const ExpectedNumber &e : kWorkedExample)
        EXPECT_TRUE(showsCloseTo(window, e, 1e-12));
    EXPECT_EQ(window.text("txtInv"), "2");
    // Three criterion, two objective and one correlated trait, as set by the three-trait example.
    EXPECT_EQ(window.text("txtIndexTotal"), "3");
    EXPECT_EQ(window.text("txtAggreTotal"), "2");
    EXPECT_EQ(window.text("txtCorrTotal"), "1");
}

TEST(GeneralIndex, GermanLocaleShowsTheSameNumbersWithADecimalComma)
{
    InMemoryIndexWindowModel english;
    InMemoryIndexWindowModel german(QLocale(QLocale::German, QLocale::Germany));
    loadThreeTraitExample(english);
    loadThreeTraitExample(german);
    // The loaded G cell already shows a decimal comma, so numbers given to loadData are formatted
    // in the window's locale too.
    EXPECT_EQ(german.cell(MatrixGridId::G, 1, 2), "0,5");

    ConstructGeneralIndex(english, false);
    ConstructGeneralIndex(german, false);

    EXPECT_TRUE(german.messages().empty());
    // Texts carry 15 significant digits; replacing the comma with a point must give the English
    // text digit for digit.
    EXPECT_EQ(german.text("txtb", 1), "0,314748201438849");
    for (const ExpectedNumber &e : kWorkedExample) {
        QString text = german.text(e.box, e.index);
        EXPECT_EQ(text.replace(',', '.'), english.text(e.box, e.index)) << e.box << "(" << e.index << ")";
    }
}

// One criterion trait that is also the only objective trait: the textbook
// formulas, with rIH the square root of the heritability.
TEST(GeneralIndex, OneTraitFollowsTheTextbookFormulas)
{
    const double p = 3.0, g = 1.2, w = 2.5, i = 1.755;
    InMemoryIndexWindowModel window;
    window.loadData({{p}}, {{g}}, {w}, i);
    window.setRow("txtIndex", {"1"});
    window.setRow("txtAggre", {"1"});
    ConstructGeneralIndex(window, false);

    // With these inputs b = 1.2·2.5/3 = 1, VI = CovIH = 1.44·6.25/3 = 3, SI = √3 ≈ 1.732, VH =
    // 6.25·1.2 = 7.5 and rIH = √0.4 ≈ 0.632.
    const double b = g * w / p;
    const double SI = std::fabs(g * w) / std::sqrt(p);
    EXPECT_TRUE(closeTo(shown(window, "txtb", 1), b, 1e-13));
    EXPECT_TRUE(closeTo(shown(window, "txtVI"), g * g * w * w / p, 1e-13));
    EXPECT_TRUE(closeTo(shown(window, "txtSI"), SI, 1e-13));
    EXPECT_TRUE(closeTo(shown(window, "txtVH"), w * w * g, 1e-13));
    EXPECT_TRUE(closeTo(shown(window, "txtCovIH"), g * g * w * w / p, 1e-13));
    EXPECT_TRUE(closeTo(shown(window, "txtrIH"), std::sqrt(g / p), 1e-13));
    EXPECT_TRUE(closeTo(shown(window, "txtDH"), i * SI, 1e-13));
    EXPECT_TRUE(closeTo(shown(window, "txtRsp", 1), i * g * b / SI, 1e-13));
}

// Dropping the only trait leaves nothing: y = 0, and the cost is shown as exactly 0.
TEST(GeneralIndex, CostIsExactlyZeroWhenNothingRemains)
{
    InMemoryIndexWindowModel window;
    // b = 1·2/4 = 0.5 and SI = |1·2|/√4 = 1 are both exact, so their texts can be compared
    // directly.
    window.loadData({{4}}, {{1}}, {2}, 1.5);
    window.setRow("txtIndex", {"1"});
    window.setRow("txtAggre", {"1"});
    ConstructGeneralIndex(window, false);
    EXPECT_EQ(window.text("txtb", 1), "0.5");
    EXPECT_EQ(window.text("txtSI"), "1");
    EXPECT_EQ(window.text("txtCost", 1), "0");
}

TEST(GeneralIndex, HalfTraitNumbersRoundToEven)
{
    InMemoryIndexWindowModel typed;
    loadThreeTraitExample(typed);
    // 2.5 rounds to 2, giving the plain request 1, 2, 3, while 3.5 in the failure table rounds to
    // 4.
    typed.setRow("txtIndex", {"1", "2.5", "3"});
    InMemoryIndexWindowModel plain;
    loadThreeTraitExample(plain);
    ConstructGeneralIndex(typed, false);
    ConstructGeneralIndex(plain, false);
    EXPECT_TRUE(typed.messages().empty());
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(typed.text("txtb", k), plain.text("txtb", k));
}

// A smaller request leaves the later boxes of an earlier, larger one alone;
// without correlated traits no correlated response is written.
TEST(GeneralIndex, BoxesBeyondTheCountsKeepEarlierValues)
{
    InMemoryIndexWindowModel window;
    loadThreeTraitExample(window);
    ConstructGeneralIndex(window, false);
    const QString thirdCoefficient = window.text("txtb", 3);
    // The second run, with two criterion traits, must rewrite b(2) but leave b(3) from the first
    // run; the document is captured after the first run, so the second must not change it.
    window.setRow("txtIndex", {"1", "2"});
    window.setRow("txtCorr", {});
    window.setText("txtCorrRsp", 1, "old");
    const QString document = window.documents().document()->text();

    ConstructGeneralIndex(window, false);

    EXPECT_TRUE(window.messages().empty());
    EXPECT_EQ(window.text("txtb", 3), thirdCoefficient);
    EXPECT_NE(window.text("txtb", 2), "0.241007194244604");
    EXPECT_EQ(window.text("txtCorrRsp", 1), "old");
    EXPECT_EQ(window.documents().document()->text(), document);
}

// Every check and run-time error of the opening and of the arithmetic: the
// exact message, where the focus goes, and which result boxes were written
// before the construction stopped.
const QString kNotInMatrix = QStringLiteral(" is not available in Matrix\r\n\r\nCheck your Matrix Data or INFO tab!");

QStringList afterSingularIndex()
{
    // The boxes the singular-criterion cases expect written before the division by zero: txtInv,
    // the three coefficients and five single result boxes.
    return QStringList{"txtInv"} + boxRange("txtb", 1, 3) + QStringList{"txtCovIH", "txtSH", "txtSI", "txtVH", "txtVI"};
}

std::vector<FailureCase> failureCases()
{
    // Shared by the two cases where a typed criterion number is above n after rounding.
    const Message errorFound = information(
        "Error Found", "Trait in the index is not available in the Matrix\r\n\r\nCheck trait number in Info tab");
    // Blanking the corner cell P(3,3) counts as a matrix smaller than n, while blanking the inner
    // cell P(2,3) further down gives a type mismatch instead.
    return {
        {"P matrix smaller than n",
         [](auto &w) { w.setCell(MatrixGridId::P, 3, 3, ""); },
         information("Error in P matrix",
                     "Phenotypic Variance-Covariance Matrix size is less than number of traits entered for Economic "
                     "Weights\r\n\r\nCheck Phenotypic Variance-Covariance Matrix in Data tab"),
         "",
         kNoIndex,
         {}},
        {"G matrix smaller than n",
         [](auto &w) { w.setCell(MatrixGridId::G, 3, 3, ""); },
         information("Error in G matrix",
                     "Genetic Variance-Covariance Matrix size is less than number of traits entered for Economic "
                     "Weights\r\n\r\nCheck Genetic Variance-Covariance Matrix in Data tab"),
         "",
         kNoIndex,
         {}},
        {"no intensity",
         [](auto &w) { w.setText("txtIntensity", ""); },
         information("Error in Selection Intensity",
                     "You have not entered the selection intensity in Data tab\r\n\r\nCheck Selection Intensity in "
                     "Data tab"),
         "",
         kNoIndex,
         {}},
        {"trait above n after a gap",
         [](auto &w) {
             // Although the blank ends the count at 2, the 4 after it is still checked and
             // rejected.
             w.setRow("txtIndex", {"1", "2", "", "4"});
         },
         errorFound,
         "",
         kNoIndex,
         {}},
        {"3.5 means trait 4",
         [](auto &w) {
             w.setRow("txtIndex", {"1", "2", "3.5"});
         },
         errorFound,
         "",
         kNoIndex,
         {}},
        {"empty criterion",
         [](auto &w) {
             // The blank first entry makes the criterion count 0, so the later 2 is not counted.
             w.setRow("txtIndex", {"", "2"});
         },
         information("ZEV",
                     "Check the following values. None should be zero\r\n\r\nNumber of Traits in Matrix : "
                     "3\r\nNumber of Traits in Selection Criterion : 0\r\nNumber of Traits in Selection "
                     "Objective : 2"),
         "",
         kNoIndex,
         {}},
        {"more correlated traits than n",
         [](auto &w) {
             // Four correlated entries against n = 3 give the size message, naming no trait and
             // setting no focus.
             w.setRow("txtCorr", {"1", "2", "3", "1"});
         },
         information("ZEV",
                     "Number of Traits in INFO tab is more than Matrix size\r\n\r\nCheck your Matrix Data or "
                     "INFO tab!"),
         "",
         kNoIndex,
         {}},
        {"criterion trait 0",
         [](auto &w) {
             w.setRow("txtIndex", {"1", "0", "3"});
         },
         information("ZEV", "Trait Number 0" + kNotInMatrix),
         "txtIndex",
         2,
         {}},
        {"objective trait above n",
         [](auto &w) {
             // The leading space is kept in the message, which quotes the entry as typed.
             w.setRow("txtAggre", {"1", " 4"});
         },
         information("ZEV", "Trait Number  4" + kNotInMatrix),
         "txtAggre",
         2,
         {}},
        {"correlated trait 0",
         [](auto &w) { w.setRow("txtCorr", {"0"}); },
         information("ZEV", "Trait Number 0" + kNotInMatrix),
         "txtCorr",
         1,
         {}},
        {"criterion trait -1",
         [](auto &w) {
             // A negative number passes the checks and ends as a subscript error with no focus.
             w.setRow("txtIndex", {"1", "-1", "3"});
         },
         constructionError(ErrorKind::SubscriptOutOfRange),
         "",
         kNoIndex,
         {}},
        {"a letter",
         [](auto &w) {
             w.setRow("txtIndex", {"1", "x"});
         },
         constructionError(ErrorKind::TypeMismatch),
         "",
         kNoIndex,
         {}},
        {"blank cell",
         [](auto &w) { w.setCell(MatrixGridId::P, 2, 3, ""); },
         constructionError(ErrorKind::TypeMismatch),
         "",
         kNoIndex,
         {}},
        {"blank weight of a trait in no list",
         [](auto &w) {
             w.setRow("txtIndex", {"1", "2"});
             w.setRow("txtCorr", {});
             // Trait 3 is in no list, yet its blank weight still stops the run, so all n weights
             // are read.
             w.setText("txtEcon", 3, "");
         },
         constructionError(ErrorKind::TypeMismatch),
         "",
         kNoIndex,
         {}},
        {"negative phenotypic variance",
         [](auto &w) { w.setCell(MatrixGridId::P, 2, 2, "-9"); },
         constructionError(ErrorKind::InvalidArgument),
         "",
         kNoIndex,
         {"txtInv"}},
        {"repeated criterion trait",
         [](auto &w) {
             // A repeated trait and all-zero weights both end in a division by zero after the same
             // writes, listed by afterSingularIndex.
             w.setRow("txtIndex", {"1", "1", "2"});
         },
         constructionError(ErrorKind::DivisionByZero), "", kNoIndex, afterSingularIndex()},
        {"all weights 0",
         [](auto &w) {
             w.setRow("txtEcon", {"0", "0", "0"});
         },
         constructionError(ErrorKind::DivisionByZero), "", kNoIndex, afterSingularIndex()},
    };
}

TEST(GeneralIndex, ChecksAndErrorsStopWithTheirMessage)
{
    const auto construct = [](InMemoryIndexWindowModel &window) { return ConstructGeneralIndex(window, true); };
    // loadThreeTraitExample runs before each case's set-up; the loop stops at the first fatal
    // failure.
    for (const FailureCase &c : failureCases())
        ASSERT_NO_FATAL_FAILURE(expectStopsWithMessage(c, loadThreeTraitExample, construct));
}

TEST(GeneralIndex, CountsAreWrittenEvenWhenACheckFails)
{
    InMemoryIndexWindowModel window;
    loadThreeTraitExample(window);
    // The criterion count stops at the blank and gives 2, and three objective traits give 3; these
    // totals are written although the Error Found check stops the run.
    window.setRow("txtIndex", {"1", "2", "", "4"});
    window.setRow("txtAggre", {"1", "2", "3"});
    ConstructGeneralIndex(window, true);
    EXPECT_EQ(window.text("txtIndexTotal"), "2");
    EXPECT_EQ(window.text("txtAggreTotal"), "3");
    EXPECT_EQ(window.text("txtCorrTotal"), "1");
}

TEST(GeneralIndex, SingularCriterionShowsZeroCoefficients)
{
    InMemoryIndexWindowModel window;
    loadThreeTraitExample(window);
    window.setRow("txtIndex", {"1", "1", "2"});
    // Repeating trait 1 makes the index singular: VI, SI, CovIH and b(2) show 0, while VH = 1 +
    // 0.5 + 0.5 + 2 = 4, from G over objective traits 1 and 2 with weights 1, is still shown.
    ConstructGeneralIndex(window, true);
    for (const char *box : {"txtVI", "txtSI", "txtCovIH"})
        EXPECT_EQ(window.text(box), "0") << box;
    EXPECT_EQ(window.text("txtb", 2), "0");
    EXPECT_EQ(window.text("txtVH"), "4");
}

} // namespace

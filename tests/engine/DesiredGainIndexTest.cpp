/*
 * Tests the desired-gain index construction on an in-memory window: an exact one-trait example,
 * scaling of the requested gains, gains after a blank or without an objective trait, correlated
 * responses, and every check or run-time error that stops it. Each test loads data, sets the
 * criterion, objective and gain rows, runs ConstructDesiredGainIndex and reads the result boxes
 * back as text or as numbers in the window's locale. The failure table goes through the shared
 * expectStopsWithMessage, which also checks the focus and which result boxes were written before
 * the stop.
 */
#include "EngineTestSupport.h"
#include "construction/IndexConstructions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zev;
using namespace zev::test;

namespace {

void loadOneTrait(InMemoryIndexWindowModel &window, const QString &gain)
{
    // One trait with P = 4, G = 1, weight 1 and intensity 1; trait 1 is both the criterion and the
    // objective, and only the gain text varies.
    window.loadData({{4}}, {{1}}, {1}, 1.0);
    window.setRow("txtIndex", {"1"});
    window.setRow("txtAggre", {"1"});
    window.setRow("txtDesire", {gain});
}

// P = 4, G = 1, w = 1, desired gain 2, i = 1: every number is exact.
TEST(DesiredGainIndex, OneTraitWorkedExample)
{
    InMemoryIndexWindowModel window;
    loadOneTrait(window, "2");
    ConstructDesiredGainIndex(window);

    EXPECT_TRUE(engineMessages(window).empty());
    // The texts fit b = 2: VI = 2·4·2 = 16, SI = √16 = 4, CovIH = 2·1·1 = 2, rIH = 2 / (4·1) =
    // 0.5, DH = i·SI = 4 and the response i·G·b/SI = 1·1·2/4 = 0.5.
    const struct {
        const char *box;
        int index;
        const char *text;
    } expected[] = {{"txtDb", 1, "2"},
                    {"txtDVI", kNoIndex, "16"},
                    {"txtDSI", kNoIndex, "4"},
                    {"txtDVH", kNoIndex, "1"},
                    {"txtDSH", kNoIndex, "1"},
                    {"txtDCovIH", kNoIndex, "2"},
                    {"txtDrIH", kNoIndex, "0.5"},
                    {"txtDDH", kNoIndex, "4"},
                    {"txtDRsp", 1, "0.5"},
                    {"txtDCost", 1, "0"},
                    {"txtDContrb", 1, "0.125"},
                    {"txtDInv", kNoIndex, "0.25"},
                    {"txtDesireTotal", kNoIndex, "1"}};
    for (const auto &e : expected)
        EXPECT_EQ(window.text(e.box, e.index), e.text) << e.box;
}

void loadThreeTraitGains(InMemoryIndexWindowModel &window, const QStringList &gains)
{
    loadThreeTraitExample(window);
    window.setRow("txtDesire", gains);
}

// Gains × k: b, SI and DH grow by k, contributions shrink by k, responses,
// accuracy and costs stay.
TEST(DesiredGainIndex, ScalingTheGainsScalesTheIndex)
{
    InMemoryIndexWindowModel once;
    InMemoryIndexWindowModel thrice;
    loadThreeTraitGains(once, {"1", "2"});
    loadThreeTraitGains(thrice, {"3", "6"});
    ConstructDesiredGainIndex(once);
    ConstructDesiredGainIndex(thrice);
    ASSERT_TRUE(engineMessages(once).empty());
    ASSERT_TRUE(engineMessages(thrice).empty());

    // Compares a box of the tripled run with factor times the same box of the single run, to a
    // relative 1e-12, naming the box and index on failure.
    auto same = [&](const char *box, int index, double factor) {
        EXPECT_TRUE(closeTo(shown(thrice, box, index), factor * shown(once, box, index), 1e-12))
            << box << "(" << index << ")";
    };
    for (int k = 1; k <= 3; ++k) {
        same("txtDb", k, 3.0);
        same("txtDCost", k, 1.0);
    }
    same("txtDSI", kNoIndex, 3.0);
    same("txtDDH", kNoIndex, 3.0);
    same("txtDrIH", kNoIndex, 1.0);
    for (int j = 1; j <= 2; ++j) {
        same("txtDRsp", j, 1.0);
        same("txtDContrb", j, 1.0 / 3.0);
    }
    // The responses stand in the proportions of the gains: i·d(j)/SI.
    EXPECT_TRUE(closeTo(shown(once, "txtDRsp", 2), 2.0 * shown(once, "txtDRsp", 1), 1e-12));
}

TEST(DesiredGainIndex, GainsAfterAGapAreNotUsed)
{
    InMemoryIndexWindowModel gap;
    // Both rows have a blank third entry followed by a value; counting stops at the blank, so the
    // fourth objective trait and gain 7 are not used, and the coefficients must equal those of the
    // plain two-gain request.
    loadThreeTraitGains(gap, {"1", "2", "", "7"});
    gap.setRow("txtAggre", {"1", "2", "", "3"});
    InMemoryIndexWindowModel plain;
    loadThreeTraitGains(plain, {"1", "2"});
    ConstructDesiredGainIndex(gap);
    ConstructDesiredGainIndex(plain);
    EXPECT_TRUE(engineMessages(gap).empty());
    EXPECT_EQ(gap.text("txtDesireTotal"), "2");
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(gap.text("txtDb", k), plain.text("txtDb", k));
}

TEST(DesiredGainIndex, CorrelatedResponsesForEveryCorrelatedTrait)
{
    InMemoryIndexWindowModel window;
    loadThreeTraitGains(window, {"1", "2"});
    window.setRow("txtCorr", {"1", "2", "3"});
    // Box 4 lies beyond the three correlated traits, so its marker must survive while boxes 1 to 3
    // get non-zero responses.
    window.setText("txtDCorrRsp", 4, "old");
    ConstructDesiredGainIndex(window);
    EXPECT_TRUE(engineMessages(window).empty());
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(window.locale().toDouble(window.text("txtDCorrRsp", k)) != 0.0) << k;
    EXPECT_EQ(window.text("txtDCorrRsp", 4), "old");
}

const QString kGainTitle = QStringLiteral("Error in Entry of Desired Genetic Gain");

// The frame boxes written before the accuracy divides 0 by 0.
QStringList beforeAccuracy(int nI)
{
    return QStringList{"txtDCovIH", "txtDSH", "txtDSI", "txtDVH", "txtDVI"} + boxRange("txtDb", 1, nI)
        + QStringList{"txtInv"};
}

std::vector<FailureCase> failureCases()
{
    return {
        {"missing gain before a gain without trait",
         [](auto &w) {
             w.setRow("txtAggre", {"1", "2", "3"});
             w.setRow("txtDesire", {"1", "2", "", "4"});
         },
         information(kGainTitle,
                     "You have to enter Desired Gain for all shaded box\r\n\r\nYou have not entered "
                     "Desired Gain for Trait Number 3"),
         "txtDesire",
         3,
         {}},
        {"gain without trait",
         [](auto &w) {
             // Two objective traits but three gains, so the third gain has no trait.
             w.setRow("txtDesire", {"1", "2", "7"});
         },
         information(kGainTitle, "You have entered Desired Gain 7 for a blank trait"),
         "",
         kNoIndex,
         {}},
        {"counts zero",
         [](auto &w) {
             // Blanking the first objective entry and the first gain makes both counts 0, since
             // counting stops at the first blank, while the matrix and criterion counts stay 3.
             w.setRow("txtAggre", {"", "2"});
             w.setRow("txtDesire", {"", "1"});
         },
         information("ZEV",
                     "Check the following values. None should be zero\r\n\r\nNumber of Traits in Matrix : "
                     "3\r\nNumber of Traits in Selection Criterion : 3\r\nNumber of Traits in Selection "
                     "Objective : 0\r\nInfo for Traits in Desired Gain : 0"),
         "",
         kNoIndex,
         {}},
        {"objective trait 0",
         [](auto &w) {
             w.setRow("txtAggre", {"1", "0"});
         },
         information("ZEV", "Trait Number 0 is not available in Matrix\r\n\r\nCheck your Matrix Data or INFO tab!"),
         "txtAggre",
         2,
         {}},
        {"gain not a number",
         [](auto &w) {
             w.setRow("txtDesire", {"1", "two"});
         },
         constructionError(ErrorKind::TypeMismatch),
         "",
         kNoIndex,
         {"txtInv"}},
        {"gain 0",
         [](auto &w) {
             w.setRow("txtCorr", {});
             // Reloads one-trait data with gain 0 over the three-trait set-up, so beforeAccuracy
             // is asked for a single coefficient box.
             loadOneTrait(w, "0");
         },
         constructionError(ErrorKind::DivisionByZero), "", kNoIndex, beforeAccuracy(1)},
        // M = ((1, 2), (2, 4)) has an exact zero as its second pivot.
        {"singular M",
         [](auto &w) {
             // Identity P with this G and objective traits 2 and 3 gives the singular M; only
             // trait 1 is in the criterion, so one coefficient box is among the expected writes.
             w.loadData({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, 1, 2}, {1, 2, 0.5}, {2, 0.5, 5}}, {1, 1, 1}, 1.0);
             w.setRow("txtIndex", {"1"});
             w.setRow("txtAggre", {"2", "3"});
             w.setRow("txtCorr", {});
         },
         constructionError(ErrorKind::DivisionByZero), "", kNoIndex, beforeAccuracy(1)},
    };
}

TEST(DesiredGainIndex, ChecksAndErrorsStopWithTheirMessage)
{
    // Each case is loaded with gains 1 and 2 before its own set-up runs; ASSERT_NO_FATAL_FAILURE
    // ends the test at the first case with the wrong number of messages.
    const auto load = [](InMemoryIndexWindowModel &window) { loadThreeTraitGains(window, {"1", "2"}); };
    for (const FailureCase &c : failureCases())
        ASSERT_NO_FATAL_FAILURE(expectStopsWithMessage(c, load, ConstructDesiredGainIndex));
}

TEST(DesiredGainIndex, GainWithoutTraitIsCleared)
{
    InMemoryIndexWindowModel window;
    loadThreeTraitGains(window, {"1", "2", "7"});
    ConstructDesiredGainIndex(window);
    // The third gain, entered for no objective trait, is emptied, yet the gain count written is 3,
    // which includes it.
    EXPECT_EQ(window.text("txtDesire", 3), "");
    EXPECT_EQ(window.text("txtDesireTotal"), "3");
}

TEST(DesiredGainIndex, SingularMShowsZeroCoefficients)
{
    InMemoryIndexWindowModel window;
    window.loadData({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, 1, 2}, {1, 2, 0.5}, {2, 0.5, 5}}, {1, 1, 1}, 1.0);
    window.setRow("txtIndex", {"1"});
    window.setRow("txtAggre", {"2", "3"});
    window.setRow("txtDesire", {"1", "1"});
    // With M singular the run stops on a division by zero after writing a coefficient of 0 and 0
    // in txtDSI.
    ConstructDesiredGainIndex(window);
    EXPECT_EQ(window.text("txtDb", 1), "0");
    EXPECT_EQ(window.text("txtDSI"), "0");
}

} // namespace

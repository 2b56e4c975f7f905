/*
 * Tests the completely restricted index construction on the three-trait example with trait 2
 * restricted. It checks exact values against a worked example, that nothing reaches the document
 * when no report is asked for, and the message each bad input stops with. The tests start from
 * restrictTraitTwo, so a case changes only what it sets afterwards. Expected values are read back
 * from the window's named fields, some by position and some with kNoIndex.
 */
#include "EngineTestSupport.h"
#include "construction/IndexConstructions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zev;
using namespace zev::test;

namespace {

// Trait 2 restricted: b = (25/116, −3/58, −1/116), multiplier 40/29,
// VI = CovIH = 11/58 and what follows from them, worked out exactly.
const ExpectedNumber kWorkedExample[] = {
    {"txtRb", 1, 0.21551724137931034},
    {"txtRb", 2, -0.051724137931034483},
    {"txtRb", 3, -0.0086206896551724138},
    {"txtRb", 4, 1.3793103448275862},
    {"txtRVI", kNoIndex, 0.1896551724137931},
    {"txtRSI", kNoIndex, 0.43549417035569271},
    {"txtRVH", kNoIndex, 4.0},
    {"txtRSH", kNoIndex, 2.0},
    {"txtRCovIH", kNoIndex, 0.1896551724137931},
    {"txtRrIH", kNoIndex, 0.21774708517784636},
    {"txtRDH", kNoIndex, 0.43549417035569271},
    {"txtRRsp", 1, 0.43549417035569271},
    {"txtRCorrRsp", 1, -0.13856632693135677},
    {"txtRCost", 1, 0.92838218005968638},
    {"txtRCost", 2, 0.4865446819475295},
    {"txtRCost", 3, 0.0031518201319251512},
    {"txtRContrb", 1, 0.43549417035569271},
};

// The restriction row is set after the example is loaded, so it replaces whatever the load put
// there. Failure cases then change rows again on top of this state.
void restrictTraitTwo(InMemoryIndexWindowModel &window)
{
    loadThreeTraitExample(window);
    window.setRow("txtRestr", {"2"});
}

TEST(RestrictedIndex, WorkedExampleToTenDigits)
{
    InMemoryIndexWindowModel window;
    restrictTraitTwo(window);
    // The true argument asks for the report. On this data the run posts no engine message, as the
    // next check requires.
    ConstructRestrictedIndex(window, true);

    EXPECT_TRUE(engineMessages(window).empty());
    // Each entry is compared to within 1e-10. The table is consistent with itself: txtRSI² =
    // 0.43549² ≈ 0.18966 = VI, and txtRrIH = CovIH/(SI·SH) = 0.18966/(0.43549·2) ≈ 0.21775. txtRb
    // at position 4 is the multiplier 40/29 ≈ 1.37931.
    for (const ExpectedNumber &e : kWorkedExample)
        EXPECT_TRUE(showsCloseTo(window, e, 1e-10));
    // The restricted trait does not move: response and contribution vanish.
    EXPECT_LT(std::fabs(shown(window, "txtRRsp", 2)), 1e-14);
    // An absolute bound is used because a relative one means nothing around an expected value of
    // 0.
    EXPECT_LT(std::fabs(shown(window, "txtRContrb", 2)), 1e-14);
    // txtRestrTotal counts one restriction, from the single filled box "2".
    EXPECT_EQ(window.text("txtRInv"), "2");
    EXPECT_EQ(window.text("txtInv"), "4");
    EXPECT_EQ(window.text("txtRestrTotal"), "1");
}

// Runs with the report flag false and first puts a marker in txtRCorrRsp. The checks can then tell
// that the document and that field are left untouched, while txtRContrb is still filled.
TEST(RestrictedIndex, WithoutReportNothingReachesTheDocument)
{
    InMemoryIndexWindowModel window;
    restrictTraitTwo(window);
    window.setRow("txtCorr", {});
    window.setText("txtRCorrRsp", 1, "old");
    // The document text is captured before the run so it can be compared afterwards.
    const QString document = window.documents().document()->text();
    ConstructRestrictedIndex(window, false);
    EXPECT_TRUE(window.messages().empty());
    EXPECT_EQ(window.documents().document()->text(), document);
    EXPECT_EQ(window.text("txtRCorrRsp", 1), "old");
    EXPECT_FALSE(window.text("txtRContrb", 2).isEmpty());
}

// Five traits, for the cases that need an objective box after a gap.
void loadFiveTraits(InMemoryIndexWindowModel &window)
{
    // Off-diagonal entries are 0.5 in P and 0.1 in G. The diagonals rise: P from 4 to 8, G from 1
    // to 3 in steps of 0.5. P is therefore diagonally dominant: for k = 0 the row holds 4 against
    // four times 0.5 = 2.
    std::vector<std::vector<double>> P(5, std::vector<double>(5, 0.5)), G(5, std::vector<double>(5, 0.1));
    for (int k = 0; k < 5; ++k) {
        P[k][k] = 4.0 + k;
        G[k][k] = 1.0 + 0.5 * k;
    }
    window.loadData(P, G, {1, 1, 1, 1, 1}, 1.0);
    // Only traits 1 to 3 are put in the selection criterion.
    window.setRow("txtIndex", {"1", "2", "3"});
}

// Each case gives its name and a change applied after the shared setup. It then gives the expected
// message, the field and position holding the offending entry (empty and kNoIndex when there is
// none), and a list of field names.
std::vector<FailureCase> failureCases()
{
    const Message noMatch = information("Error in Restricted trait(s)",
                                        "Trait(s) restricted does not match with traits in Selection "
                                        "Objective\r\n\r\nCheck the traits that you have restricted");
    const Message notInverted = Message{"ZEV", "Inverse of the matrix could not be calculated. Please check data.",
                                        MessageIcon::None, MessageButtons::Ok};
    return {
        {"nothing restricted", [](auto &w) { w.setRow("txtRestr", {}); }, noMatch, "", kNoIndex, {}},
        {"restricted trait outside the objective",
         [](auto &w) {
             // The "3" sits after an empty box. This input ends with the no-match message.
             w.setRow("txtRestr", {"2", "", "3"});
         },
         noMatch,
         "",
         kNoIndex,
         {}},
        {"first restricted box empty",
         [](auto &w) {
             // With the first box empty, the restriction count is 0. The summary message lists
             // that count among the values that must not be zero.
             w.setRow("txtRestr", {"", "2"});
         },
         information("ZEV",
                     "Check the following values. None should be zero\r\n\r\nNumber of Traits in Matrix : "
                     "3\r\nNumber of Traits in Selection Criterion : 3\r\nNumber of Traits in Selection "
                     "Objective : 2\r\nNumber of Traits completely restricted : 0"),
         "",
         kNoIndex,
         {}},
        {"single objective trait",
         [](auto &w) { w.setRow("txtAggre", {"2"}); },
         information("ZEV",
                     "You cannot construct Completely Restricted Index with only one trait in Selection "
                     "Objective"),
         "",
         kNoIndex,
         {}},
        {"more restrictions than traits",
         [](auto &w) {
             // Four restrictions are more than the three traits of the matrix.
             w.setRow("txtRestr", {"1", "2", "1", "2"});
         },
         information("ZEV",
                     "Number of Traits in INFO tab is more than Matrix size\r\n\r\nCheck your Matrix Data or "
                     "INFO tab!"),
         "",
         kNoIndex,
         {}},
        {"criterion trait 0",
         [](auto &w) {
             // The second criterion box holds 0, hence position 2 in txtIndex.
             w.setRow("txtIndex", {"1", "0"});
         },
         information("ZEV", "Trait Number 0 is not available in Matrix\r\n\r\nCheck your Matrix Data or INFO tab!"),
         "txtIndex",
         2,
         {}},
        {"restricted trait behind an objective gap",
         [](auto &w) {
             loadFiveTraits(w);
             // The empty third box ends the objective at traits 1 and 2. Trait 5, though filled
             // in, is not taken as selected, so the restriction in box 2 is reported.
             w.setRow("txtAggre", {"1", "2", "", "5"});
             w.setRow("txtRestr", {"2", "5"});
         },
         information("ZEV", "Trait Number 5 is not selected in Selection Objective\r\n\r\nCheck INFO tab!"),
         "txtRestr",
         2,
         {}},
        {"same trait restricted twice",
         [](auto &w) {
             // Restricting trait 2 twice ends in the message that the inverse failed. txtInv is
             // the one field listed for this case.
             w.setRow("txtRestr", {"2", "2"});
         },
         notInverted,
         "",
         kNoIndex,
         {"txtInv"}},
        {"a letter among the restrictions",
         [](auto &w) {
             // "b" is not a number, so the run stops with a type-mismatch construction error
             // instead of a plain message.
             w.setRow("txtRestr", {"2", "b"});
         },
         constructionError(ErrorKind::TypeMismatch),
         "",
         kNoIndex,
         {}},
    };
}

TEST(RestrictedIndex, ChecksAndErrorsStopWithTheirMessage)
{
    // Wraps the call with the report flag on, the mode in which the expected messages are posted.
    const auto construct = [](InMemoryIndexWindowModel &window) { return ConstructRestrictedIndex(window, true); };
    // ASSERT_NO_FATAL_FAILURE stops at the first case whose helper fails fatally.
    for (const FailureCase &c : failureCases())
        ASSERT_NO_FATAL_FAILURE(expectStopsWithMessage(c, restrictTraitTwo, construct));
}

TEST(RestrictedIndex, CountOfRestrictionsIsWrittenBeforeTheCheck)
{
    InMemoryIndexWindowModel window;
    restrictTraitTwo(window);
    // The empty third box ends the count at two restrictions, "1" and "3"; the "2" after it is not
    // counted.
    window.setRow("txtRestr", {"1", "3", "", "2"});
    ConstructRestrictedIndex(window, true);
    // The count is written even though the run then stops with the restriction error, so this
    // field is set before that check.
    EXPECT_EQ(window.text("txtRestrTotal"), "2");
    ASSERT_EQ(window.messages().size(), 1u);
    EXPECT_EQ(window.messages().front().title, "Error in Restricted trait(s)");
}

} // namespace

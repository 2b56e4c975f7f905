/*
 * Checks the Index window's partially restricted construction through the text it shows. Each test
 * loads the shared three-trait example, restricts trait 2 to a degree typed as text, runs
 * ConstructPartiallyRestrictedIndex and reads the boxes back. The tests cover the worked numbers,
 * degree 0 matching the complete restriction, the d/(1+d) share and the two edges of the degree
 * range. A table of faulty requests must each stop with exactly its messages and focus, and must
 * leave the txtP frame and the result document untouched. The construction refreshes the General
 * and Completely restricted frames before its own, so each faulty case says whether those ran and
 * may have changed.
 */
#include "EngineTestSupport.h"
#include "construction/IndexConstructions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace zev;
using namespace zev::test;

namespace {

// Trait 2 restricted to degree 0.5: θ(2) = −261/1112, b = (12025/48372,
// 1109/24186, −17/48372), VI = CovIH = 3929/8062, worked out exactly.
const ExpectedNumber kWorkedExample[] = {
    {"txtPb", 1, 0.2485942280658232},
    {"txtPb", 2, 0.04585297279417845},
    {"txtPb", 3, -0.00035144298354419912},
    {"txtPVI", kNoIndex, 0.48734805259240883},
    {"txtPSI", kNoIndex, 0.69810318190967217},
    {"txtPVH", kNoIndex, 4.0},
    {"txtPSH", kNoIndex, 2.0},
    {"txtPCovIH", kNoIndex, 0.48734805259240883},
    {"txtPrIH", kNoIndex, 0.34905159095483608},
    {"txtPDH", kNoIndex, 0.69810318190967217},
    {"txtPRsp", 1, 0.38894066306955265},
    {"txtPRsp", 2, 0.30916251884011951},
    {"txtPCorrRsp", 1, 0.030827412079747549},
    {"txtPCost", 1, 0.29824837875618417},
    {"txtPCost", 2, 0.04310844542209741},
    {"txtPCost", 3, 2.0278171299517388e-6},
    {"txtPContrb", 1, 0.38894066306955265},
    {"txtPContrb", 2, 0.21861091356056227},
};

// Starts every test from the same request: the example data, with only trait 2 restricted and the
// degree given as window text, so "0", "1" and "0.30" reach the window's own parsing.
void restrictTraitTwo(InMemoryIndexWindowModel &window, const QString &degree)
{
    loadThreeTraitExample(window);
    window.setRow("txtRestr", {"2"});
    window.setRow("txtPartial", {degree});
}

// The expected values are the worked fractions written as doubles, for example VI = 3929/8062 ≈
// 0.48734805. They are compared with the shown text within 1e-8, not digit for digit.
TEST(PartiallyRestrictedIndex, WorkedExampleToEightDigits)
{
    InMemoryIndexWindowModel window;
    restrictTraitTwo(window, "0.5");
    ConstructPartiallyRestrictedIndex(window);

    // A valid request raises no engine message at all, not even an information box.
    EXPECT_TRUE(engineMessages(window).empty());
    for (const ExpectedNumber &e : kWorkedExample)
        EXPECT_TRUE(showsCloseTo(window, e, 1e-8));
    EXPECT_EQ(window.text("txtPInv"), "2");
    EXPECT_EQ(window.text("txtPartialTotal"), "1");
    // The General and the Completely restricted frames were refreshed on the way.
    EXPECT_TRUE(closeTo(shown(window, "txtb", 1), 175.0 / 556.0, 1e-13));
    // Box 4 of txtRb follows the three weights of the Completely restricted frame and holds its
    // multiplier; the failure cases below place an earlier run's multipliers in boxes 4 and 5 for
    // the same reason.
    EXPECT_TRUE(closeTo(shown(window, "txtRb", 4), 40.0 / 29.0, 1e-13));
}

// With degree 0 nothing is loosened: every result equals the completely
// restricted one, digit for digit.
TEST(PartiallyRestrictedIndex, DegreeZeroIsTheCompleteRestriction)
{
    // Texts are compared for equality, so degree 0 must produce the same doubles as the complete
    // restriction, not merely close ones.
    InMemoryIndexWindowModel window;
    restrictTraitTwo(window, "0");
    ConstructPartiallyRestrictedIndex(window);
    EXPECT_TRUE(engineMessages(window).empty());
    // The prefixes txtP and txtR name the same quantity in the partial and complete frames.
    for (const char *quantity : {"VI", "SI", "VH", "SH", "CovIH", "rIH", "DH"})
        EXPECT_EQ(window.text(QStringLiteral("txtP") + quantity), window.text(QStringLiteral("txtR") + quantity))
            << quantity;
    // There are three criterion traits, so b and Cost have 3 boxes, while Rsp and Contrb have 2
    // because the objective has 2 traits.
    for (const char *row : {"b", "Cost"})
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(window.text(QStringLiteral("txtP") + row, k), window.text(QStringLiteral("txtR") + row, k));
    for (const char *row : {"Rsp", "Contrb"})
        for (int j = 1; j <= 2; ++j)
            EXPECT_EQ(window.text(QStringLiteral("txtP") + row, j), window.text(QStringLiteral("txtR") + row, j));
    EXPECT_EQ(window.text("txtPCorrRsp", 1), window.text("txtRCorrRsp", 1));
}

// One restriction of degree d keeps d / (1 + d) of the covariance that the
// general index has with the restricted trait's breeding value.
TEST(PartiallyRestrictedIndex, SingleRestrictionKeepsTheShareDOverOnePlusD)
{
    // With d = 0.5, for example, the partial index keeps 0.5/1.5 = 1/3 of the general index's
    // covariance with trait 2's breeding value.
    for (double d : {0.2, 0.5, 1.0}) {
        InMemoryIndexWindowModel window;
        restrictTraitTwo(window, QString::number(d));
        // An intensity of 1.4 keeps the division below from being a division by 1, so a wrongly
        // applied intensity would show.
        window.setText("txtIntensity", "1.4");
        ConstructPartiallyRestrictedIndex(window);
        ASSERT_TRUE(engineMessages(window).empty());
        // The covariance is recovered as Rsp · SI / i, since each frame's response is the
        // covariance times i over SI.
        const double general = shown(window, "txtRsp", 2) * shown(window, "txtSI") / 1.4;
        const double partial = shown(window, "txtPRsp", 2) * shown(window, "txtPSI") / 1.4;
        EXPECT_TRUE(closeTo(partial, d / (1 + d) * general, 1e-9)) << "d = " << d;
    }
}

// Both ends of the range pass the range check, unlike 1.5 and −0.1 in the failure table, and the
// run goes on to fill Contrb(2).
TEST(PartiallyRestrictedIndex, DegreesZeroAndOneAreAccepted)
{
    for (const char *degree : {"0", "1"}) {
        InMemoryIndexWindowModel window;
        restrictTraitTwo(window, degree);
        ConstructPartiallyRestrictedIndex(window);
        EXPECT_TRUE(engineMessages(window).empty()) << degree;
        EXPECT_FALSE(window.text("txtPContrb", 2).isEmpty()) << degree;
    }
}

// The general index already leaves trait 2 unchanged (P = I, b = (1, −1)),
// so the complete restriction's multiplier is exactly 0 and θ cannot be formed.
void loadZeroMultiplier(InMemoryIndexWindowModel &window)
{
    window.loadData({{1, 0}, {0, 1}}, {{2, 1}, {1, 1}}, {2, -3}, 1.0);
    window.setRow("txtIndex", {"1", "2"});
    window.setRow("txtAggre", {"1", "2"});
    window.setRow("txtCorr", {});
    window.setRow("txtRestr", {"2"});
    window.setRow("txtPartial", {"0.5"});
}

// Each case runs after restrictTraitTwo(window, "0.5"), then applies setUp. focusName is empty and
// focusIndex is kNoIndex when no box should receive focus.
struct PartialFailureCase {
    const char *name;
    std::function<void(InMemoryIndexWindowModel &)> setUp;
    std::vector<Message> messages;
    QString focusName;
    int focusIndex;
    bool othersRan; ///< the General and Completely restricted constructions ran first
};

const QString kDegreeTitle = QStringLiteral("Error in Entry of Degree of Restriction");
// This text is appended to the two messages about entering the degree of restriction.
const QString kCheckPartial = QStringLiteral("\r\n\r\nCheck under partial restriction in Info tab");

std::vector<PartialFailureCase> failureCases()
{
    // This message is built field by field with MessageIcon::None, whereas the other expected
    // messages are built with information().
    const Message completeNotInverted{"ZEV", "Inverse of the matrix could not be calculated. Please check data.",
                                      MessageIcon::None, MessageButtons::Ok};
    const Message outOfRange =
        information("ZEV", "Degree of Restriction should range between 0 and 1\r\n\r\nCheck INFO tab!");
    return {
        {"missing degree before a degree without trait",
         [](auto &w) {
             // Trait 2 has degree 0.5 and trait 1 has a blank degree, while the third degree has
             // no trait. The missing degree for trait 1 is reported first, and focus goes to
             // txtPartial box 2.
             w.setRow("txtRestr", {"2", "1"});
             w.setRow("txtPartial", {"0.5", "", "0.3"});
         },
         {information(kDegreeTitle, "You have not entered degree of restriction for Trait Number 1" + kCheckPartial)},
         "txtPartial",
         2,
         false},
        {"degree without trait",
         [](auto &w) {
             // One restricted trait but two degrees: the extra degree is quoted as typed ("0.30"),
             // and no box takes focus.
             w.setRow("txtPartial", {"0.5", "0.30"});
         },
         {information(kDegreeTitle, "You have entered degree of restriction 0.30 for a blank trait" + kCheckPartial)},
         "",
         kNoIndex,
         false},
        {"counts zero",
         [](auto &w) {
             // With box 1 blank, the message reports 0 traits completely restricted even though
             // box 2 holds trait 2, and the check stops on that zero.
             w.setRow("txtRestr", {"", "2"});
             w.setRow("txtPartial", {"", "0.5"});
         },
         {information("ZEV",
                      "Check the following values. None should be zero\r\n\r\nNumber of Traits in Matrix : "
                      "3\r\nNumber of Traits in Selection Criterion : 3\r\nNumber of Traits in Selection "
                      "Objective : 2\r\nNumber of Traits Completely Restricted : 0\r\nInfo for Traits "
                      "Partially Restricted : 0")},
         "",
         kNoIndex,
         false},
        {"single objective trait",
         [](auto &w) { w.setRow("txtAggre", {"2"}); },
         {information("ZEV",
                      "You cannot construct Partially Restricted Index with only one trait in Selection "
                      "Objective")},
         "",
         kNoIndex,
         false},
        {"more restrictions than traits",
         [](auto &w) {
             // Four restrictions exceed the 3 traits in the matrix, even though each of them names
             // a valid trait.
             w.setRow("txtRestr", {"1", "2", "1", "2"});
             w.setRow("txtPartial", {"0", "0", "0", "0"});
         },
         {information("ZEV",
                      "Number of Traits in INFO tab is more than Matrix size\r\n\r\nCheck your Matrix Data or "
                      "INFO tab!")},
         "",
         kNoIndex,
         false},
        {"objective trait 0",
         [](auto &w) {
             // Trait 0 is rejected, and focus goes to the objective box that holds it.
             w.setRow("txtAggre", {"0", "2"});
         },
         {information("ZEV", "Trait Number 0 is not available in Matrix\r\n\r\nCheck your Matrix Data or INFO tab!")},
         "txtAggre",
         1,
         false},
        {"degree above 1", [](auto &w) { w.setRow("txtPartial", {"1.5"}); }, {outOfRange}, "txtPartial", 1, false},
        {"degree below 0", [](auto &w) { w.setRow("txtPartial", {"-0.1"}); }, {outOfRange}, "txtPartial", 1, false},
        {"degree not a number",
         [](auto &w) { w.setRow("txtPartial", {"half"}); },
         {constructionError(ErrorKind::TypeMismatch)},
         "",
         kNoIndex,
         false},
        // The complete restriction cannot be inverted: there are no
        // multipliers to loosen, so the construction stops after its message
        // (the frame still holds an earlier run's 1 and 2).
        {"same trait restricted twice, degree 0",
         [](auto &w) {
             w.setRow("txtRestr", {"2", "2"});
             w.setRow("txtPartial", {"0", "0"});
             // Writes values into the complete frame's multiplier boxes before the run, standing
             // in for an earlier run's multipliers.
             w.setText("txtRb", 4, "1");
             w.setText("txtRb", 5, "2");
         },
         {completeNotInverted},
         "",
         kNoIndex,
         true},
        // With degree 0.5 the loosened system could be inverted, and an
        // earlier run's multipliers would give confident nonsense.
        {"same trait restricted twice, degree 0.5, an earlier run's multipliers in the frame",
         [](auto &w) {
             w.setRow("txtRestr", {"2", "2"});
             w.setRow("txtPartial", {"0.5", "0.5"});
             w.setText("txtRb", 4, "1");
             w.setText("txtRb", 5, "2");
         },
         {completeNotInverted},
         "",
         kNoIndex,
         true},
        // No weight: VH = 0 and the General step divides by zero; the
        // construction ends with that one error message.
        {"every weight 0, the General step fails",
         [](auto &w) {
             // Clears every weight of the three traits, so a = 0 and VH = a′Ga = 0.
             for (int k = 1; k <= 3; ++k)
                 w.setText("txtEcon", k, "0");
         },
         {constructionError(ErrorKind::DivisionByZero)},
         "",
         kNoIndex,
         true},
        {"multiplier exactly 0",
         loadZeroMultiplier,
         {constructionError(ErrorKind::DivisionByZero)},
         "",
         kNoIndex,
         true},
    };
}

// Keeps only the boxes whose names start with txtP, so the test can tell the partial frame apart
// from the other frames that may change.
QStringList partialFrameBoxes(const QStringList &boxes)
{
    QStringList frame;
    for (const QString &box : boxes) {
        if (box.startsWith(QLatin1String("txtP")))
            frame << box;
    }
    return frame;
}

TEST(PartiallyRestrictedIndex, ChecksAndErrorsStopWithTheirMessage)
{
    for (const PartialFailureCase &c : failureCases()) {
        SCOPED_TRACE(c.name);
        InMemoryIndexWindowModel window;
        restrictTraitTwo(window, "0.5");
        c.setUp(window);
        // Captures the boxes and the result document before the run, so that any change made by
        // the failed construction can be detected.
        const BoxSnapshot before = snapshot(window);
        const QString document = window.documents().document()->text();

        const ConstructionOutcome outcome = ConstructPartiallyRestrictedIndex(window);

        // A case counts as a run-time error when its last expected message starts with this text;
        // every other case must end as stopped by a check.
        const bool runTimeError = c.messages.back().text.startsWith(QStringLiteral("An error has occurred."));
        EXPECT_EQ(outcome.end, runTimeError ? ConstructionEnd::RunTimeError : ConstructionEnd::StoppedByCheck);
        EXPECT_EQ(window.messages(), c.messages);
        EXPECT_EQ(window.focusName(), c.focusName);
        EXPECT_EQ(window.focusIndex(), c.focusIndex);
        const QStringList changed = changedResultBoxes(before, snapshot(window));
        // The partial frame must never change on failure, whether or not the earlier steps ran.
        EXPECT_EQ(partialFrameBoxes(changed), QStringList());
        // When the failure comes before the General and Completely restricted steps, no result box
        // may change anywhere.
        if (!c.othersRan)
            EXPECT_EQ(changed, QStringList());
        EXPECT_EQ(window.documents().document()->text(), document);
    }
}

// The second degree has no trait, so its box is emptied while degree 1 stays. txtPartialTotal
// still shows 2 after the clearing.
TEST(PartiallyRestrictedIndex, DegreeWithoutTraitIsCleared)
{
    InMemoryIndexWindowModel window;
    restrictTraitTwo(window, "0.5");
    window.setRow("txtPartial", {"0.5", "0.3"});
    ConstructPartiallyRestrictedIndex(window);
    EXPECT_EQ(window.text("txtPartial", 1), "0.5");
    EXPECT_EQ(window.text("txtPartial", 2), "");
    EXPECT_EQ(window.text("txtPartialTotal"), "2");
}

} // namespace

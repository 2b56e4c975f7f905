/*
 * Runs the checks each index construction makes on its counts and trait lists before any data is
 * read: no zero count, no single objective trait where the rules name the index, no count above n,
 * every listed trait available, and every restricted trait among the objective traits.
 * openingChecksFail chains them with ||, so they run in that order and stop at the first failure,
 * which shows its own message through boxes.tell. The OpeningRules factories set what each kind
 * adds; readRestrictionDegrees reads the degrees once the checks pass.
 */
#include "OpeningChecks.h"

#include "common/IndexBoxNames.h"
#include "IndexBoxes.h"

namespace zev {

namespace {

bool anyCountZero(IndexBoxes &boxes, const RequestCounts &c, const OpeningRules &rules)
{
    // n, nI and nA are always checked; one message lists every count, including the further ones.
    bool zero = c.n == 0 || c.nI == 0 || c.nA == 0;
    for (const IndexMessages::CountLine &line : rules.furtherCounts)
        zero = zero || line.value == 0;
    if (zero)
        boxes.tell(IndexMessages::countsZero(c.n, c.nI, c.nA, rules.furtherCounts));
    return zero;
}

bool singleObjectiveRefused(IndexBoxes &boxes, const RequestCounts &c, const OpeningRules &rules)
{
    // An empty index name turns this check off, as for the general and desired gain rules.
    const bool refused = !rules.singleObjectiveIndexName.isEmpty() && c.nA == 1;
    if (refused)
        boxes.tell(IndexMessages::singleObjectiveTrait(rules.singleObjectiveIndexName));
    return refused;
}

bool anyCountAboveTraits(IndexBoxes &boxes, const RequestCounts &c, const OpeningRules &rules)
{
    // Only counts above n are refused here; a negative count passes.
    bool above = c.nI > c.n || c.nA > c.n || c.nC > c.n;
    for (int count : rules.furtherLimits)
        above = above || count > c.n;
    if (above)
        boxes.tell(IndexMessages::countsAboveMatrixSize());
    return above;
}

// Trait 0 and traits above n are refused; a negative number passes here and
// fails later, when the sub-matrices are cut.
bool traitUnavailable(IndexBoxes &boxes, const QString &row, int count, int n)
{
    for (int k = 1; k <= count; ++k) {
        const int trait = boxes.whole(row, k);
        if (trait == 0 || trait > n) {
            // The message quotes the box's text as typed, and the box itself goes along with it.
            boxes.tell(IndexMessages::traitNotAvailable(boxes.text(row, k)), row, k);
            return true;
        }
    }
    return false;
}

bool anyTraitUnavailable(IndexBoxes &boxes, const RequestCounts &c, const OpeningRules &rules)
{
    // The restricted list is checked only where the rules ask for it.
    return traitUnavailable(boxes, box::txtIndex, c.nI, c.n) || traitUnavailable(boxes, box::txtAggre, c.nA, c.n)
        || (c.nC > 0 && traitUnavailable(boxes, box::txtCorr, c.nC, c.n))
        || (rules.checksRestrictedTraits && traitUnavailable(boxes, box::txtRestr, c.nR, c.n));
}

bool isObjectiveTrait(const IndexBoxes &boxes, int trait, int nA)
{
    // Scans the first nA objective boxes, e.g. restricted trait 3 with txtAggre 2, 3 matches at j
    // = 2.
    for (int j = 1; j <= nA; ++j) {
        if (boxes.whole(box::txtAggre, j) == trait)
            return true;
    }
    return false;
}

bool restrictedTraitOutsideObjective(IndexBoxes &boxes, const RequestCounts &c, const OpeningRules &rules)
{
    // Only restricted kinds hold their restricted traits to the objective list.
    if (!rules.checksRestrictedTraits)
        return false;
    for (int k = 1; k <= c.nR; ++k) {
        if (!isObjectiveTrait(boxes, boxes.whole(box::txtRestr, k), c.nA)) {
            boxes.tell(IndexMessages::restrictedTraitNotInObjective(boxes.text(box::txtRestr, k)), box::txtRestr, k);
            return true;
        }
    }
    return false;
}

} // namespace

OpeningRules OpeningRules::general()
{
    // Only the base checks: no further counts or limits and no restricted-trait checks.
    return {};
}

OpeningRules OpeningRules::completelyRestricted(const RequestCounts &counts)
{
    OpeningRules rules;
    rules.furtherCounts = {{QStringLiteral("Number of Traits completely restricted : "), counts.nR}};
    rules.furtherLimits = {counts.nR};
    rules.singleObjectiveIndexName = QStringLiteral("Completely Restricted");
    rules.checksRestrictedTraits = true;
    return rules;
}

OpeningRules OpeningRules::partiallyRestricted(const RequestCounts &counts)
{
    OpeningRules rules;
    rules.furtherCounts = {{QStringLiteral("Number of Traits Completely Restricted : "), counts.nR},
                           {QStringLiteral("Info for Traits Partially Restricted : "), counts.nP}};
    // Only nR is held to n; nP is checked only for zero.
    rules.furtherLimits = {counts.nR};
    rules.singleObjectiveIndexName = QStringLiteral("Partially Restricted");
    rules.checksRestrictedTraits = true;
    return rules;
}

OpeningRules OpeningRules::desiredGain(const RequestCounts &counts)
{
    OpeningRules rules;
    rules.furtherCounts = {{QStringLiteral("Info for Traits in Desired Gain : "), counts.nD}};
    // nD is both checked for zero and held to n.
    rules.furtherLimits = {counts.nD};
    return rules;
}

// Stops at the first failing check, so at most one message shows.
bool openingChecksFail(IndexBoxes &boxes, const RequestCounts &counts, const OpeningRules &rules)
{
    return anyCountZero(boxes, counts, rules) || singleObjectiveRefused(boxes, counts, rules)
        || anyCountAboveTraits(boxes, counts, rules) || anyTraitUnavailable(boxes, counts, rules)
        || restrictedTraitOutsideObjective(boxes, counts, rules);
}

std::optional<std::vector<double>> readRestrictionDegrees(IndexBoxes &boxes, int nP)
{
    std::vector<double> degrees;
    for (int k = 1; k <= nP; ++k) {
        const double degree = boxes.real(box::txtPartial, k);
        // 0 and 1 are both accepted; the first degree outside them stops the read. An nP of 0
        // gives an empty list, not nullopt.
        if (degree > 1.0 || degree < 0.0) {
            boxes.tell(IndexMessages::degreeOutOfRange(), box::txtPartial, k);
            return std::nullopt;
        }
        degrees.push_back(degree);
    }
    return degrees;
}

} // namespace zev

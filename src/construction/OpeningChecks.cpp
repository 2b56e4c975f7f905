/*
 * Runs the opening checks of an index construction, with the additions of each kind held in
 * OpeningRules. Each check returns an empty CheckStop or the result of IndexBoxes::stop, which
 * shows its message. openingChecksFail chains them with ||, so the first stop that tests true ends
 * the chain and the later checks never run. readRestrictionDegrees is separate, for the partial
 * construction to call at its own step.
 */
#include "OpeningChecks.h"

#include "common/IndexBoxNames.h"
#include "IndexBoxes.h"

namespace zev {

namespace {

// Any zero among n, nI, nA or a further count refuses, and the one message lists every count so
// the user sees which.
CheckStop anyCountZero(IndexBoxes &boxes, const RequestCounts &c, const OpeningRules &rules)
{
    bool zero = c.n == 0 || c.nI == 0 || c.nA == 0;
    for (const IndexMessages::CountLine &line : rules.furtherCounts)
        zero = zero || line.value == 0;
    return zero ? boxes.stop(IndexMessages::countsZero(c.n, c.nI, c.nA, rules.furtherCounts)) : CheckStop();
}

// Only the kinds that set a name refuse nA == 1; general and desired gain leave it empty and allow
// it.
CheckStop singleObjectiveRefused(IndexBoxes &boxes, const RequestCounts &c, const OpeningRules &rules)
{
    const bool refused = !rules.singleObjectiveIndexName.isEmpty() && c.nA == 1;
    return refused ? boxes.stop(IndexMessages::singleObjectiveTrait(rules.singleObjectiveIndexName)) : CheckStop();
}

// nR and nD are limited only when a kind puts them in furtherLimits; nP never is.
CheckStop anyCountAboveTraits(IndexBoxes &boxes, const RequestCounts &c, const OpeningRules &rules)
{
    bool above = c.nI > c.n || c.nA > c.n || c.nC > c.n;
    for (int count : rules.furtherLimits)
        above = above || count > c.n;
    return above ? boxes.stop(IndexMessages::countsAboveMatrixSize()) : CheckStop();
}

// Trait 0 and traits above n are refused; a negative number passes here and
// fails later, when the sub-matrices are cut.
CheckStop traitUnavailable(IndexBoxes &boxes, const QString &row, int count, int n)
{
    for (int k = 1; k <= count; ++k) {
        const int trait = boxes.whole(row, k);
        if (trait == 0 || trait > n)
            return boxes.stop(IndexMessages::traitNotAvailable(boxes.text(row, k)), row, k);
    }
    return {};
}

// The rows go criterion, objective, correlated, restricted; found keeps the result that stopped
// the chain, and the cast only discards the chain's own value.
CheckStop anyTraitUnavailable(IndexBoxes &boxes, const RequestCounts &c, const OpeningRules &rules)
{
    CheckStop found;
    static_cast<void>((found = traitUnavailable(boxes, box::txtIndex, c.nI, c.n))
                      || (found = traitUnavailable(boxes, box::txtAggre, c.nA, c.n))
                      || (c.nC > 0 && (found = traitUnavailable(boxes, box::txtCorr, c.nC, c.n)))
                      || (rules.checksRestrictedTraits && (found = traitUnavailable(boxes, box::txtRestr, c.nR, c.n))));
    return found;
}

// Only the first nA objective boxes are scanned, read as whole numbers each time.
bool isObjectiveTrait(const IndexBoxes &boxes, int trait, int nA)
{
    for (int j = 1; j <= nA; ++j) {
        if (boxes.whole(box::txtAggre, j) == trait)
            return true;
    }
    return false;
}

// A restricted trait must equal some objective trait; the focus goes to restricted box k.
CheckStop restrictedTraitOutsideObjective(IndexBoxes &boxes, const RequestCounts &c, const OpeningRules &rules)
{
    if (!rules.checksRestrictedTraits)
        return {};
    for (int k = 1; k <= c.nR; ++k) {
        if (!isObjectiveTrait(boxes, boxes.whole(box::txtRestr, k), c.nA))
            return boxes.stop(IndexMessages::restrictedTraitNotInObjective(boxes.text(box::txtRestr, k)),
                        box::txtRestr, k);
    }
    return {};
}

} // namespace

// All defaults: no further counts or limits, a single objective trait allowed, and the restricted
// boxes left unchecked.
OpeningRules OpeningRules::general()
{
    return {};
}

// nR must be nonzero and at most n, and each restricted trait is checked against the matrix and
// the objective.
OpeningRules OpeningRules::completelyRestricted(const RequestCounts &counts)
{
    OpeningRules rules;
    rules.furtherCounts = {{QStringLiteral("Number of Traits completely restricted : "), counts.nR}};
    rules.furtherLimits = {counts.nR};
    rules.singleObjectiveIndexName = QStringLiteral("Completely Restricted");
    rules.checksRestrictedTraits = true;
    return rules;
}

// nP must also be nonzero, but only nR is held to at most n.
OpeningRules OpeningRules::partiallyRestricted(const RequestCounts &counts)
{
    OpeningRules rules;
    rules.furtherCounts = {{QStringLiteral("Number of Traits Completely Restricted : "), counts.nR},
                           {QStringLiteral("Info for Traits Partially Restricted : "), counts.nP}};
    rules.furtherLimits = {counts.nR};
    rules.singleObjectiveIndexName = QStringLiteral("Partially Restricted");
    rules.checksRestrictedTraits = true;
    return rules;
}

// nD must be nonzero and at most n; a single objective trait is allowed and the restricted boxes
// go unchecked.
OpeningRules OpeningRules::desiredGain(const RequestCounts &counts)
{
    OpeningRules rules;
    rules.furtherCounts = {{QStringLiteral("Info for Traits in Desired Gain : "), counts.nD}};
    rules.furtherLimits = {counts.nD};
    return rules;
}

CheckStop openingChecksFail(IndexBoxes &boxes, const RequestCounts &counts, const OpeningRules &rules)
{
    CheckStop found;
    static_cast<void>((found = anyCountZero(boxes, counts, rules))
                      || (found = singleObjectiveRefused(boxes, counts, rules))
                      || (found = anyCountAboveTraits(boxes, counts, rules))
                      || (found = anyTraitUnavailable(boxes, counts, rules))
                      || (found = restrictedTraitOutsideObjective(boxes, counts, rules)));
    return found;
}

// Degrees are read in box order; exactly 0 and 1 pass, and the first out-of-range degree stops the
// read and drops those read before it.
std::optional<std::vector<double>> readRestrictionDegrees(IndexBoxes &boxes, int nP)
{
    std::vector<double> degrees;
    for (int k = 1; k <= nP; ++k) {
        const double degree = boxes.real(box::txtPartial, k);
        if (degree > 1.0 || degree < 0.0) {
            // tell shows the message with the focus on box k but gives no CheckStop; the empty
            // optional is the signal.
            boxes.tell(IndexMessages::degreeOutOfRange(), box::txtPartial, k);
            return std::nullopt;
        }
        degrees.push_back(degree);
    }
    return degrees;
}

} // namespace zev

/*
 * Runs the checks made before an index is computed. Each check wraps the window in its own
 * IndexBoxes, writes its count boxes through recount(), then tests in a fixed order and stops at
 * the first problem. The counts cover only the leading filled boxes, while the tests scan every
 * box, gaps included.
 */
#include "IndexChecks.h"

#include "common/IndexBoxNames.h"
#include "IndexBoxes.h"
#include "IndexMessages.h"

namespace zev {

namespace {

void recount(IndexBoxes &boxes, const QString &row, int size, const QString &countBox)
{
    // With boxes 1 and 2 filled, 3 empty and 4 filled, the count box shows "2".
    boxes.showCount(countBox, boxes.leadingCount(row, size));
}

bool criterionAboveTraitCount(const IndexBoxes &boxes, int n)
{
    for (int k = 1; k <= box::kCriterionBoxes; ++k) {
        // The empty test comes first, so an empty box is never read as a number; a filled box that
        // does not read as a number raises ZevError.
        if (!boxes.isEmpty(box::txtIndex, k) && boxes.whole(box::txtIndex, k) > n)
            return true;
    }
    return false;
}

bool isAmongFilledObjectiveBoxes(const IndexBoxes &boxes, int trait)
{
    for (int j = 1; j <= box::kObjectiveBoxes; ++j) {
        if (!boxes.isEmpty(box::txtAggre, j) && boxes.whole(box::txtAggre, j) == trait)
            return true;
    }
    return false;
}

// Every box filled in `filledRow` must have its partner in `partnerRow`
// filled too; the first that has not is returned (0 when none).
int firstUnpaired(const IndexBoxes &boxes, const QString &filledRow, const QString &partnerRow, int size)
{
    for (int k = 1; k <= size; ++k) {
        if (!boxes.isEmpty(filledRow, k) && boxes.isEmpty(partnerRow, k))
            return k;
    }
    return 0;
}

} // namespace

CheckStop CheckIndexInputs(IndexWindowModel &window)
{
    IndexBoxes boxes(window);
    // The trait count is read before any count box is written, so a txtTotal that does not read as
    // a number leaves every count unchanged.
    const int n = boxes.whole(box::txtTotal);
    recount(boxes, box::txtIndex, box::kCriterionBoxes, box::txtIndexTotal);
    recount(boxes, box::txtCorr, box::kCorrelatedBoxes, box::txtCorrTotal);
    recount(boxes, box::txtAggre, box::kObjectiveBoxes, box::txtAggreTotal);
    // An empty cell (n, n) means the grid holds fewer than n traits. An n outside 0..kMaxTraits
    // raises SubscriptOutOfRange here.
    if (window.cell(MatrixGridId::P, n, n).isEmpty())
        return boxes.stop(IndexMessages::pMatrixTooSmall());
    if (window.cell(MatrixGridId::G, n, n).isEmpty())
        return boxes.stop(IndexMessages::gMatrixTooSmall());
    if (boxes.isEmpty(box::txtIntensity))
        return boxes.stop(IndexMessages::intensityMissing());
    if (criterionAboveTraitCount(boxes, n))
        return boxes.stop(IndexMessages::criterionTraitNotInMatrix());
    return {};
}

CheckStop CheckRestrictedTraits(IndexWindowModel &window)
{
    IndexBoxes boxes(window);
    recount(boxes, box::txtRestr, box::kRestrictedBoxes, box::txtRestrTotal);
    bool anyFilled = false;
    for (int k = 1; k <= box::kRestrictedBoxes; ++k) {
        if (boxes.isEmpty(box::txtRestr, k))
            continue;
        anyFilled = true;
        if (!isAmongFilledObjectiveBoxes(boxes, boxes.whole(box::txtRestr, k)))
            return boxes.stop(IndexMessages::restrictedTraitsDoNotMatch());
    }
    // When no restricted box is filled, the check stops with the same message as for a mismatch.
    return anyFilled ? CheckStop() : boxes.stop(IndexMessages::restrictedTraitsDoNotMatch());
}

CheckStop CheckRestrictionDegrees(IndexWindowModel &window)
{
    IndexBoxes boxes(window);
    recount(boxes, box::txtPartial, box::kRestrictedBoxes, box::txtPartialTotal);
    // A missing degree takes precedence and moves the focus to its box. The message for a degree
    // beside an empty trait box is built before that degree is cleared, so it still quotes the
    // degree.
    if (const int k = firstUnpaired(boxes, box::txtRestr, box::txtPartial, box::kRestrictedBoxes))
        return boxes.stop(IndexMessages::degreeMissing(boxes.text(box::txtRestr, k)), box::txtPartial, k);
    if (const int k = firstUnpaired(boxes, box::txtPartial, box::txtRestr, box::kRestrictedBoxes)) {
        const CheckStop stop = boxes.stop(IndexMessages::degreeForBlankTrait(boxes.text(box::txtPartial, k)));
        boxes.clear(box::txtPartial, k);
        return stop;
    }
    return {};
}

CheckStop CheckDesiredGains(IndexWindowModel &window)
{
    IndexBoxes boxes(window);
    recount(boxes, box::txtDesire, box::kDesiredGainBoxes, box::txtDesireTotal);
    // Both rows are scanned over kDesiredGainBoxes, in the same order as for degrees: the missing
    // gain first, then the gain beside an empty objective box.
    if (const int j = firstUnpaired(boxes, box::txtAggre, box::txtDesire, box::kDesiredGainBoxes))
        return boxes.stop(IndexMessages::desiredGainMissing(boxes.text(box::txtAggre, j)), box::txtDesire, j);
    if (const int j = firstUnpaired(boxes, box::txtDesire, box::txtAggre, box::kDesiredGainBoxes)) {
        const CheckStop stop = boxes.stop(IndexMessages::desiredGainForBlankTrait(boxes.text(box::txtDesire, j)));
        boxes.clear(box::txtDesire, j);
        return stop;
    }
    return {};
}

} // namespace zev

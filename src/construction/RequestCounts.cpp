/*
 * Reads the hidden count boxes in the order n, intensity, nI, nA, nC, so the first one that is not
 * a number is the one that raises.
 */
#include "RequestCounts.h"

#include "common/IndexBoxNames.h"
#include "IndexBoxes.h"

namespace zev {

RequestCounts RequestCounts::read(const IndexBoxes &boxes)
{
    RequestCounts counts;
    counts.n = boxes.whole(box::txtTotal);
    counts.intensity = boxes.real(box::txtIntensity);
    counts.nI = boxes.whole(box::txtIndexTotal);
    counts.nA = boxes.whole(box::txtAggreTotal);
    counts.nC = boxes.whole(box::txtCorrTotal);
    return counts;
}

} // namespace zev

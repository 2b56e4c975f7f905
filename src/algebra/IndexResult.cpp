/*
 * Two figures derived from a finished construction, both through checked arithmetic.
 */
#include "IndexResult.h"

#include "matrix/CheckedMath.h"

namespace zev {

double generationsToGoal(double SI, double intensity)
{
    return checkedDivide(SI, intensity);
}

double aggregateGenotypeResponse(const IndexResult &result)
{
    // Only the desired-gain kind is recomputed; the other kinds return their stored DH as it is.
    if (result.kind != IndexKind::DesiredGain)
        return result.DH;
    return checkedMultiply(result.CovIH, checkedDivide(result.intensity, result.SI));
}

} // namespace zev

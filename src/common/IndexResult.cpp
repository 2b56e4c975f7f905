/*
 * Generations to reach the goal: SI divided by the intensity, through checkedDivide.
 */
#include "IndexResult.h"

#include "matrix/CheckedMath.h"

namespace zev {

double generationsToGoal(double SI, double intensity)
{
    return checkedDivide(SI, intensity);
}

} // namespace zev

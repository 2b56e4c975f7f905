/*
 * Each formula is a single IndexAlgebra product or a checked operation on the sub-matrices already
 * cut, with no state kept between calls.
 */
#include "IndexFormulas.h"

#include "IndexAlgebra.h"
#include "SubMatrices.h"
#include "matrix/CheckedMath.h"

namespace zev::IndexFormulas {

Matrix covariancesWithAggregateGenotype(const SubMatrices &sub)
{
    return IndexAlgebra::product(sub.G12, sub.a);
}

double aggregateGenotypeVariance(const SubMatrices &sub)
{
    return IndexAlgebra::quadraticForm(sub.a, sub.G22, sub.a);
}

double accuracy(double CovIH, double SI, double SH)
{
    // SI · SH is formed first through checked multiplication, so an overflow there faults before
    // the division is tried.
    return checkedDivide(CovIH, checkedMultiply(SI, SH));
}

double generalResponse(double SI, double intensity)
{
    return checkedMultiply(SI, intensity);
}

} // namespace zev::IndexFormulas

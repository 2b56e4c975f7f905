/*
 * Turns published parameters into data set texts through their covariance matrices, keeping at
 * most n trait names.
 */
#include "ParametersDataSet.h"

namespace zev {

DataSetTexts parametersDataSet(const GeneticParameters &parameters, const QLocale &locale)
{
    const CovarianceMatrices matrices = parameters.covariances();
    return DataSetTexts::ofMatrices(matrices.P, matrices.G, parameters.traitNames.mid(0, matrices.traitCount()),
                                    locale);
}

} // namespace zev

#include "ParameterChecks.h"

#include <cmath>

namespace zev {

QString ParameterChecks::spreadName(PhenotypicSpread spread)
{
    return spread == PhenotypicSpread::Variance ? QStringLiteral("phenotypic variance")
                                                : QStringLiteral("phenotypic SD");
}

QString ParameterChecks::spreadProblem(double value, PhenotypicSpread spread)
{
    // The bounds keep every covariance, a product of two SDs, a finite
    // double that is not 0.
    const bool variance = spread == PhenotypicSpread::Variance;
    const double bound = variance ? kMaxVariance : kMaxStandardDeviation;
    const double least = variance ? kMinVariance : kMinStandardDeviation;
    if (value >= least && value <= bound)
        return QString();
    if (value > 0.0 && value <= bound)
        return QStringLiteral("a %1 below %2 is too small to be held in double precision")
            .arg(spreadName(spread), variance ? QStringLiteral("1E-300") : QStringLiteral("1E-150"));
    return QStringLiteral("a %1 lies above 0 and at most %2")
        .arg(spreadName(spread), variance ? QStringLiteral("1E+300") : QStringLiteral("1E+150"));
}

QString ParameterChecks::heritabilityProblem(double value)
{
    if (value >= 0.0 && value <= 1.0)
        return QString();
    return QStringLiteral("a heritability lies between 0 and 1");
}

QString ParameterChecks::correlationProblem(double value)
{
    if (value >= -1.0 && value <= 1.0)
        return QString();
    return QStringLiteral("a correlation lies between -1 and 1");
}

QString ParameterChecks::selfCorrelationProblem(double value)
{
    if (value == 1.0)
        return QString();
    return QStringLiteral("a trait's correlation with itself is 1");
}

} // namespace zev

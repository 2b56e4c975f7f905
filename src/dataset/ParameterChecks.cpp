/*
 * Each check tests its value against inclusive bounds written so that a NaN fails them, and
 * returns the broken rule as the end of a sentence, or an empty text when the value passes.
 */
#include "ParameterChecks.h"

#include <cmath>
#include <limits>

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
    // A NaN fails both this test and the next one, so it gets the range message.
    if (value >= least && value <= bound)
        return QString();
    // Reached only for a positive value below the minimum: an SD of 1e-200 is called too small,
    // while 0, a negative value or one above the bound gets the range message below.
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
    // Exact equality: 0.9999999 is refused.
    if (value == 1.0)
        return QString();
    return QStringLiteral("a trait's correlation with itself is 1");
}

QString ParameterChecks::commonEnvironmentProblem(double c2, double h2)
{
    if (!(c2 >= 0.0 && c2 <= 1.0))
        return QStringLiteral("a common-environment fraction c2 lies between 0 and 1");
    // A tolerance of a few units in the last place: 0.7 + 0.3 is 1 in
    // decimal but may exceed 1 by one unit in binary.
    if (c2 + h2 > 1.0 + 4.0 * std::numeric_limits<double>::epsilon())
        return QStringLiteral("c2 + h2 is above 1; the two are shares of one phenotypic variance");
    return QString();
}

} // namespace zev

#pragma once

#include "GeneticParameters.h"

#include <QString>

namespace zev {

/// The limits of a single published parameter, shared by the parameters
/// dialog (which names the cell) and the parameters file (which names the
/// line). Each check returns the rule the value breaks, as the end of a
/// sentence ("a heritability lies between 0 and 1"), or an empty text when
/// the value is within it. Whether the parameters together can be a data
/// set (a set of correlations can each be valid and together impossible) is
/// for the data checks on P and G.
class ParameterChecks {
public:
    /// "phenotypic SD" or "phenotypic variance".
    static QString spreadName(PhenotypicSpread spread);

    /// The largest phenotypic SD and variance: their products stay finite.
    static constexpr double kMaxStandardDeviation = 1e150;
    static constexpr double kMaxVariance = 1e300;
    /// The smallest: below them the square of an SD, or the product of two,
    /// is 0 (or loses its digits) in double precision, and a trait typed
    /// with a spread would silently have no variance.
    static constexpr double kMinStandardDeviation = 1e-150;
    static constexpr double kMinVariance = 1e-300;

    /// A phenotypic SD or variance lies above 0, from its minimum and at
    /// most its maximum.
    static QString spreadProblem(double value, PhenotypicSpread spread);
    /// A heritability lies between 0 and 1 (both included).
    static QString heritabilityProblem(double value);
    /// A correlation between two traits lies between -1 and 1 (both included).
    static QString correlationProblem(double value);
    /// A trait's correlation with itself is 1.
    static QString selfCorrelationProblem(double value);
    /// A common-environment fraction c² lies between 0 and 1, and with the
    /// heritability it makes at most the whole phenotypic variance
    /// (c² + h² ≤ 1): the two are shares of the same variance.
    static QString commonEnvironmentProblem(double c2, double h2);
};

} // namespace zev

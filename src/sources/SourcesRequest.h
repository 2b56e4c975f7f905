#pragma once

#include "SourceSet.h"
#include "algebra/TraitMatrixData.h"
#include "matrix/Matrix.h"

#include <vector>

namespace zev {

/// An index on the information of relatives, as the breeder asks for it:
/// the data set (P, G, weights, intensity, names of the n traits), the
/// covariances C due to an environment common to littermates, the sources,
/// and the objective with its restrictions or desired gains as for any
/// index (data set traits 1..n).
struct SourcesRequest {
    /// n traits (n ≥ 1), everything 0 and empty.
    explicit SourcesRequest(int n) : data(n), C(n, n) {}

    TraitMatrixData data;
    Matrix C; ///< n × n, C(k,k) = c²k P(k,k)
    SourceSet sources;
    std::vector<int> objectiveTraits;
    std::vector<int> restrictedTraits;
    std::vector<double> restrictionDegrees;
    std::vector<double> desiredGains;

    /// C from the c² of each trait (fractions of its phenotypic variance) and
    /// the correlations of the common-environment effects (the identity when
    /// none are known): C(k,l) = r(k,l) √(c²k P(k,k)) √(c²l P(l,l)).
    static Matrix commonEnvironmentCovariances(const Matrix &P, const std::vector<double> &c2,
                                               const Matrix &correlations);
};

} // namespace zev

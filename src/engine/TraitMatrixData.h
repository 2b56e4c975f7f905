#pragma once

#include "matrix/Matrix.h"

namespace zev {

/// The data set held by the Index window's Data tab: n traits, the
/// phenotypic (P) and genetic (G) variance-covariance matrices, one economic
/// weight per trait and the selection intensity. Traits are numbered 1..n,
/// the rows and columns of P and G.
struct TraitMatrixData {
    /// A data set of n traits (n ≥ 1), all values 0.
    explicit TraitMatrixData(int n)
        : traitCount(n), P(n, n), G(n, n), economicWeights(n, 1)
    {
    }

    int traitCount;
    Matrix P;
    Matrix G;
    Matrix economicWeights; ///< n × 1, w(t) in row t
    double selectionIntensity = 0.0;
};

} // namespace zev

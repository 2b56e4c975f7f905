#pragma once

#include "matrix/Matrix.h"

namespace zev {

/// The phenotypic (P) and genetic (G) variance-covariance matrices of a data
/// set of n traits, both n × n.
struct CovarianceMatrices {
    explicit CovarianceMatrices(int n) : P(n, n), G(n, n) {}

    int traitCount() const { return P.rows(); }

    Matrix P;
    Matrix G;
};

} // namespace zev

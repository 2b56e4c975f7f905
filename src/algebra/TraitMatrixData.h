#pragma once

#include "matrix/Matrix.h"

#include <QStringList>

namespace zev {

/// A data set of n traits: the phenotypic (P) and genetic (G)
/// variance-covariance matrices, one economic weight per trait, the
/// selection intensity and the traits' names. Traits are numbered 1..n,
/// the rows and columns of P and G.
struct TraitMatrixData {
    /// A data set of n traits (n ≥ 1), all values 0, no names.
    explicit TraitMatrixData(int n) : traitCount(n), P(n, n), G(n, n), economicWeights(n, 1) {}

    int traitCount;
    Matrix P;
    Matrix G;
    Matrix economicWeights; ///< n × 1, w(t) in row t
    double selectionIntensity = 0.0;
    QStringList traitNames; ///< names of traits 1..n ("Trait k" for a data set typed by hand)
};

} // namespace zev

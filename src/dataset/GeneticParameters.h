#pragma once

// Genetic parameters as papers and national evaluations publish them: for
// each trait its phenotypic standard deviation σ (or variance σ²) and its
// heritability h², and the phenotypic and genetic correlations between the
// traits. A selection index needs the covariance matrices instead:
//
//     P(j,k) = r_P(j,k) σj σk          G(j,k) = r_G(j,k) hj hk σj σk
//
// with hj = √h²j, so the genetic standard deviation of trait j is hj σj and
// G(j,j) = h²j σ²j. The reverse reads the parameters off P and G:
// σk = √P(k,k), h²k = G(k,k) / P(k,k), r_P(j,k) = P(j,k) / (σj σk) and
// r_G(j,k) = G(j,k) / √(G(j,j) G(k,k)) — the form in which a breeder checks
// a data set against the literature.

#include "CovarianceMatrices.h"
#include "matrix/Matrix.h"

#include <QStringList>
#include <vector>

namespace zev {

/// How a trait's phenotypic spread is given.
enum class PhenotypicSpread {
    StandardDeviation, ///< σ, in the trait's unit
    Variance,          ///< σ², in the unit squared
};

/// The parameters of a data set of n traits. Traits are numbered 1..n in the
/// matrices; the per-trait lists hold trait k at index k − 1.
struct GeneticParameters {
    /// n traits (n ≥ 1): no names, spreads and heritabilities 0, both
    /// correlation matrices the identity.
    explicit GeneticParameters(int n);

    int traitCount() const { return phenotypicCorrelations.rows(); }

    QStringList traitNames; ///< names of traits 1..n; blank or missing ones are "Trait k"
    PhenotypicSpread spread = PhenotypicSpread::StandardDeviation;
    std::vector<double> spreads;        ///< σk or σ²k, as `spread` says
    std::vector<double> heritabilities; ///< h²k
    Matrix phenotypicCorrelations;      ///< r_P, n × n, 1 on the diagonal
    Matrix geneticCorrelations;         ///< r_G, n × n, 1 on the diagonal
    /// c²k: the share of trait k's phenotypic variance due to an environment
    /// common to littermates (0 when not given). Only an index on relatives'
    /// records uses it.
    std::vector<double> commonEnvironment;
    /// The correlations of the common-environment effects, n × n; the
    /// identity when not given.
    Matrix commonEnvironmentCorrelations;

    /// σ²k of trait k (1-based): the spread, or its square.
    double phenotypicVariance(int k) const;
    /// σk of trait k (1-based): the spread, or its square root.
    double phenotypicStandardDeviation(int k) const;

    /// P and G by the formulas above. The diagonals are σ²k and h²k σ²k (a
    /// variance given as such enters P unchanged); each off-diagonal pair is
    /// computed once, so both matrices are exactly symmetric when the
    /// correlation matrices are. A trait with h² = 0 has no genetic
    /// covariance whatever its genetic correlations say (they are not
    /// defined for it). No check is made: out-of-range parameters give
    /// whatever the formulas give (NaN for a negative h² or variance).
    CovarianceMatrices covariances() const;

    /// The parameters of P and G (the spreads as standard deviations).
    /// What P and G leave undefined is NaN: σk, h²k and trait k's
    /// phenotypic correlations when P(k,k) ≤ 0; trait k's genetic
    /// correlations when G(k,k) ≤ 0. A heritability outside [0, 1] or a
    /// correlation outside [−1, 1] is returned as computed: the numbers say
    /// what P and G hold. No names.
    static GeneticParameters fromCovariances(const CovarianceMatrices &matrices);
};

} // namespace zev

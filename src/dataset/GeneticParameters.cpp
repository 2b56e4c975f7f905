/*
 * Converts between published parameters (spreads, heritabilities, correlations) and the covariance
 * matrices P and G, in both directions. covariances builds the diagonals first, keeping each
 * trait's phenotypic and genetic SD, then fills each off-diagonal pair from those; fromCovariances
 * reads σ, h² and the correlations back, marking what P and G leave undefined with NaN.
 */
#include "GeneticParameters.h"

#include <cmath>
#include <limits>

namespace zev {

namespace {

constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

Matrix identity(int n)
{
    Matrix m(n, n);
    for (int k = 1; k <= n; ++k)
        m(k, k) = 1.0;
    return m;
}

// The correlation of a covariance, given the two variances; NaN unless both
// are positive.
double correlation(double covariance, double varianceJ, double varianceK)
{
    // Written with negations so that a NaN variance also gives NaN rather than being divided by.
    if (!(varianceJ > 0.0) || !(varianceK > 0.0))
        return kUndefined;
    return covariance / (std::sqrt(varianceJ) * std::sqrt(varianceK));
}

} // namespace

GeneticParameters::GeneticParameters(int n)
    : spreads(static_cast<size_t>(n), 0.0), heritabilities(static_cast<size_t>(n), 0.0),
      phenotypicCorrelations(identity(n)), geneticCorrelations(identity(n)),
      commonEnvironment(static_cast<size_t>(n), 0.0), commonEnvironmentCorrelations(identity(n))
{}

double GeneticParameters::phenotypicVariance(int k) const
{
    // at() throws std::out_of_range for k outside 1..n instead of reading past the list.
    const double s = spreads.at(static_cast<size_t>(k - 1));
    return spread == PhenotypicSpread::Variance ? s : s * s;
}

double GeneticParameters::phenotypicStandardDeviation(int k) const
{
    const double s = spreads.at(static_cast<size_t>(k - 1));
    return spread == PhenotypicSpread::Variance ? std::sqrt(s) : s;
}

CovarianceMatrices GeneticParameters::covariances() const
{
    const int n = traitCount();
    CovarianceMatrices m(n);
    std::vector<double> sd(static_cast<size_t>(n));
    std::vector<double> geneticSd(static_cast<size_t>(n));
    // Diagonals first, because the off-diagonal loop needs every trait's sd and geneticSd.
    // Example: σ = 2 and h² = 0.25 give P = 4, G = 1 and a genetic SD of 0.5 · 2 = 1.
    for (int k = 1; k <= n; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        sd[i] = phenotypicStandardDeviation(k);
        geneticSd[i] = std::sqrt(heritabilities[i]) * sd[i];
        m.P(k, k) = phenotypicVariance(k);
        m.G(k, k) = heritabilities[i] * m.P(k, k);
    }
    for (int j = 2; j <= n; ++j) {
        for (int k = 1; k < j; ++k) {
            const size_t a = static_cast<size_t>(j - 1);
            const size_t b = static_cast<size_t>(k - 1);
            // Only the lower triangle of each correlation matrix (j > k) is read. Example: σ of 2
            // and 3 with r_P = 0.5 give P(1,2) = P(2,1) = 0.5 · 6 = 3.
            m.P(j, k) = m.P(k, j) = phenotypicCorrelations(j, k) * (sd[a] * sd[b]);
            const bool noGeneticVariance = heritabilities[a] == 0.0 || heritabilities[b] == 0.0;
            // A zero genetic SD would already give 0 unless the correlation is NaN or infinite;
            // the explicit 0 keeps such a correlation out of G.
            m.G(j, k) = m.G(k, j) = noGeneticVariance ? 0.0 : geneticCorrelations(j, k) * (geneticSd[a] * geneticSd[b]);
        }
    }
    return m;
}

GeneticParameters GeneticParameters::fromCovariances(const CovarianceMatrices &matrices)
{
    const Matrix &P = matrices.P;
    const Matrix &G = matrices.G;
    const int n = matrices.traitCount();
    GeneticParameters parameters(n);
    for (int k = 1; k <= n; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        const bool phenotypic = P(k, k) > 0.0;
        // Example: P(k,k) = 4 and G(k,k) = 1 give σ = 2 and h² = 0.25; P(k,k) = 0 gives NaN for
        // both.
        parameters.spreads[i] = phenotypic ? std::sqrt(P(k, k)) : kUndefined;
        parameters.heritabilities[i] = phenotypic ? G(k, k) / P(k, k) : kUndefined;
    }
    // Both triangles are computed, each from its own cell of P or G, so a P or G that is not
    // symmetric gives correlation matrices that are not symmetric either.
    for (int j = 1; j <= n; ++j) {
        for (int k = 1; k <= n; ++k) {
            // A variance correlates perfectly with itself, when it exists.
            parameters.phenotypicCorrelations(j, k) =
                j == k ? (P(k, k) > 0.0 ? 1.0 : kUndefined) : correlation(P(j, k), P(j, j), P(k, k));
            parameters.geneticCorrelations(j, k) =
                j == k ? (G(k, k) > 0.0 ? 1.0 : kUndefined) : correlation(G(j, k), G(j, j), G(k, k));
        }
    }
    return parameters;
}

} // namespace zev

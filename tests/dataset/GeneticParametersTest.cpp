// Published parameters to P and G and back: a case worked by hand, and the
// round trip on random data sets that are valid by construction.

#include "dataset/GeneticParameters.h"

#include <gtest/gtest.h>
#include <cmath>
#include <random>

using namespace zev;

namespace {

// An absolute tolerance, used on raw values of order 100 in the hand-worked cases and on scaled
// ratios of order 1 in the random ones.
constexpr double kTolerance = 1e-12;

// Three traits: σ = 10, 2, 3; h² = 0.25, 0.36, 0.49 (h = 0.5, 0.6, 0.7, so
// genetic SDs hσ = 5, 1.2, 2.1); r_P(1,2) = 0.5, r_P(1,3) = -0.2,
// r_P(2,3) = 0.3; r_G(1,2) = 0.4, r_G(1,3) = -0.5, r_G(2,3) = 0.1.
GeneticParameters handWorked(PhenotypicSpread spread)
{
    // Traits are indexed from 1, as in every loop over j and k below.
    GeneticParameters p(3);
    p.spread = spread;
    // The variances 100, 4 and 9 are the squares of the SDs 10, 2 and 3, so both spread forms
    // describe the same traits and must give the same P and G.
    p.spreads = spread == PhenotypicSpread::Variance ? std::vector<double>{100, 4, 9} : std::vector<double>{10, 2, 3};
    p.heritabilities = {0.25, 0.36, 0.49};
    const double rP[3][3] = {{1, 0.5, -0.2}, {0.5, 1, 0.3}, {-0.2, 0.3, 1}};
    const double rG[3][3] = {{1, 0.4, -0.5}, {0.4, 1, 0.1}, {-0.5, 0.1, 1}};
    // Both triangles are filled from symmetric tables, and the diagonal correlations are 1.
    for (int j = 1; j <= 3; ++j)
        for (int k = 1; k <= 3; ++k) {
            p.phenotypicCorrelations(j, k) = rP[j - 1][k - 1];
            p.geneticCorrelations(j, k) = rG[j - 1][k - 1];
        }
    return p;
}

// P(j,k) = r_P σj σk: 100, 10, -6 / 4, 1.8 / 9.
// G(j,k) = r_G (hσ)j (hσ)k: 25, 0.4·5·1.2 = 2.4, -0.5·5·2.1 = -5.25 /
// 1.44, 0.1·1.2·2.1 = 0.252 / 4.41.
const double kP[3][3] = {{100, 10, -6}, {10, 4, 1.8}, {-6, 1.8, 9}};
const double kG[3][3] = {{25, 2.4, -5.25}, {2.4, 1.44, 0.252}, {-5.25, 0.252, 4.41}};

class HandWorked : public ::testing::TestWithParam<PhenotypicSpread> {};

TEST_P(HandWorked, ParametersGiveTheCovariancesWorkedByHand)
{
    const CovarianceMatrices m = handWorked(GetParam()).covariances();
    for (int j = 1; j <= 3; ++j)
        for (int k = 1; k <= 3; ++k) {
            EXPECT_NEAR(m.P(j, k), kP[j - 1][k - 1], kTolerance) << "P(" << j << "," << k << ")";
            EXPECT_NEAR(m.G(j, k), kG[j - 1][k - 1], kTolerance) << "G(" << j << "," << k << ")";
            // The results must be symmetric exactly, not just within tolerance.
            EXPECT_EQ(m.P(j, k), m.P(k, j));
            EXPECT_EQ(m.G(j, k), m.G(k, j));
        }
}

INSTANTIATE_TEST_SUITE_P(GivenAs, HandWorked,
                         ::testing::Values(PhenotypicSpread::StandardDeviation, PhenotypicSpread::Variance),
                         [](const auto &info) {
                             // Names the two instances by the spread form, so a failure says which
                             // input form broke.
                             return info.param == PhenotypicSpread::Variance ? "Variances" : "StandardDeviations";
                         });

TEST(GeneticParameters, AVarianceGivenEntersPUnchanged)
{
    GeneticParameters p(1);
    p.spread = PhenotypicSpread::Variance;
    p.spreads = {0.1};
    p.heritabilities = {0.3};
    const CovarianceMatrices m = p.covariances();
    // A given variance enters P exactly, with no square root taken and squared again that could
    // alter its last bit. G is then h²·σ² = 0.3·0.1 and must match exactly.
    EXPECT_EQ(m.P(1, 1), 0.1);
    EXPECT_EQ(m.G(1, 1), 0.3 * 0.1);
}

TEST(GeneticParameters, CovariancesGiveBackTheParametersWorkedByHand)
{
    CovarianceMatrices m(3);
    for (int j = 1; j <= 3; ++j)
        for (int k = 1; k <= 3; ++k) {
            m.P(j, k) = kP[j - 1][k - 1];
            m.G(j, k) = kG[j - 1][k - 1];
        }
    // Inverted: σ = √P(k,k) = 10; h² = G(1,1)/P(1,1) = 25/100 = 0.25; r_P(1,2) = 10/(10·2) = 0.5;
    // r_G(1,2) = 2.4/(5·1.2) = 0.4.
    const GeneticParameters p = GeneticParameters::fromCovariances(m);
    const GeneticParameters expected = handWorked(PhenotypicSpread::StandardDeviation);
    // fromCovariances always gives standard deviations, never variances.
    EXPECT_EQ(p.spread, PhenotypicSpread::StandardDeviation);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(p.spreads[k - 1], expected.spreads[k - 1], kTolerance);
        EXPECT_NEAR(p.heritabilities[k - 1], expected.heritabilities[k - 1], kTolerance);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_NEAR(p.phenotypicCorrelations(j, k), expected.phenotypicCorrelations(j, k), kTolerance);
            EXPECT_NEAR(p.geneticCorrelations(j, k), expected.geneticCorrelations(j, k), kTolerance);
        }
    }
}

TEST(GeneticParameters, WhatPAndGLeaveUndefinedIsNaN)
{
    // Trait 2 has no phenotypic variance, trait 3 no genetic variance.
    CovarianceMatrices m(3);
    m.P(1, 1) = 4;
    m.P(3, 3) = 9;
    m.P(1, 3) = m.P(3, 1) = 3;
    m.G(1, 1) = 1;
    m.G(2, 2) = 1;
    m.G(1, 2) = m.G(2, 1) = 0.5;
    const GeneticParameters p = GeneticParameters::fromCovariances(m);
    // P(1,1) = 4 gives σ = 2. Trait 2's zero phenotypic variance makes its spread and its h² = 1/0
    // NaN, while trait 3's h² = 0/9 is 0.
    EXPECT_EQ(p.spreads[0], 2);
    EXPECT_TRUE(std::isnan(p.spreads[1]));
    EXPECT_TRUE(std::isnan(p.heritabilities[1]));
    EXPECT_EQ(p.heritabilities[2], 0);
    // r_P(1,3) = 3/(2·3) = 0.5. Every phenotypic correlation involving trait 2 is NaN, including
    // its own diagonal.
    EXPECT_EQ(p.phenotypicCorrelations(1, 3), 0.5);
    EXPECT_TRUE(std::isnan(p.phenotypicCorrelations(1, 2)));
    EXPECT_TRUE(std::isnan(p.phenotypicCorrelations(2, 2)));
    // r_G(1,2) = 0.5/√(1·1) = 0.5. Trait 3 has no genetic SD, so its genetic correlations,
    // diagonal included, are NaN. Trait 2's genetic diagonal is 1 because G(2,2) is 1.
    EXPECT_EQ(p.geneticCorrelations(1, 2), 0.5);
    EXPECT_TRUE(std::isnan(p.geneticCorrelations(1, 3)));
    EXPECT_TRUE(std::isnan(p.geneticCorrelations(3, 3)));
    EXPECT_EQ(p.geneticCorrelations(2, 2), 1);
}

TEST(GeneticParameters, ATraitWithoutHeritabilityHasNoGeneticCovarianceWhateverItsCorrelation)
{
    GeneticParameters p = handWorked(PhenotypicSpread::StandardDeviation);
    p.heritabilities[1] = 0;
    // A NaN correlation paired with zero heritability must still give zeros in G, not NaN.
    p.geneticCorrelations(1, 2) = p.geneticCorrelations(2, 1) = std::nan("");
    const CovarianceMatrices m = p.covariances();
    EXPECT_EQ(m.G(1, 2), 0);
    EXPECT_EQ(m.G(2, 2), 0);
    EXPECT_EQ(m.G(2, 3), 0);
}

// A random valid data set: G = A Aᵀ and E = B Bᵀ positive semi-definite, P = G + E,
// with traits on very different scales.
CovarianceMatrices randomDataSet(std::mt19937 &random, int n)
{
    // Each trait's scale is a power of ten from 10⁻³ to 10³ and multiplies its whole row of A and
    // B, so variances span about 10⁻⁶ to 10⁶.
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> scale(-3, 3);
    std::vector<double> unit(static_cast<size_t>(n));
    for (double &u : unit)
        u = std::pow(10.0, scale(random));
    Matrix A(n, n);
    Matrix B(n, n);
    for (int j = 1; j <= n; ++j)
        for (int k = 1; k <= n; ++k) {
            A(j, k) = normal(random) * unit[static_cast<size_t>(j - 1)];
            B(j, k) = normal(random) * unit[static_cast<size_t>(j - 1)];
        }
    CovarianceMatrices m(n);
    for (int j = 1; j <= n; ++j)
        for (int k = 1; k <= j; ++k) {
            double g = 0;
            double e = 0;
            for (int l = 1; l <= n; ++l) {
                g += A(j, l) * A(k, l);
                e += B(j, l) * B(k, l);
            }
            m.G(j, k) = m.G(k, j) = g;
            m.P(j, k) = m.P(k, j) = g + e;
        }
    return m;
}

TEST(GeneticParameters, CovariancesToParametersAndBackOnRandomDataSets)
{
    // The seeds are fixed, so each run sees the same 200 sets. The size n comes from the same
    // generator as the data, so n depends on the seed.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 random(seed);
        const int n = std::uniform_int_distribution<int>(1, 10)(random);
        const CovarianceMatrices original = randomDataSet(random, n);
        const CovarianceMatrices back = GeneticParameters::fromCovariances(original).covariances();
        for (int j = 1; j <= n; ++j)
            for (int k = 1; k <= n; ++k) {
                // Relative to the size of the covariance (the product of the SDs).
                const double pScale = std::sqrt(original.P(j, j) * original.P(k, k));
                const double gScale = std::sqrt(original.G(j, j) * original.G(k, k));
                EXPECT_NEAR(back.P(j, k) / pScale, original.P(j, k) / pScale, kTolerance)
                    << "seed " << seed << " P(" << j << "," << k << ")";
                EXPECT_NEAR(back.G(j, k) / gScale, original.G(j, k) / gScale, kTolerance)
                    << "seed " << seed << " G(" << j << "," << k << ")";
            }
    }
}

} // namespace

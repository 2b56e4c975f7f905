/*
 * Tests CholeskyFactor, which is built from a covariance matrix and the square roots of its
 * diagonal. The tests check its verdict on definiteness, its rank and its condition number. When
 * factorisation fails, they also check which trait it blames and which earlier traits that trait
 * leans on. The helpers turn nested rows into a 1-based Matrix and take each trait's standard
 * deviation from the diagonal, so each case is written as plain rows. The cases cover an exact 2×2
 * condition number, invariance to units, exact combinations, contradictory correlations, a trait
 * without variance, and the tolerance that separates rounding from ill-conditioning.
 */
#include "checks/CholeskyFactor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace zev;
using D = CholeskyFactor::Definiteness;

namespace {

// Copies a square table into a Matrix indexed from 1. rows.size() fixes both dimensions, so every
// inner vector must be at least that long.
Matrix matrix(const std::vector<std::vector<double>> &rows)
{
    Matrix A(static_cast<int>(rows.size()), static_cast<int>(rows.size()));
    // The column loop also runs to A.rows(), since the matrix is built square.
    for (int i = 1; i <= A.rows(); ++i)
        for (int j = 1; j <= A.rows(); ++j)
            A(i, j) = rows[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)];
    return A;
}

// Takes each trait's spread as the root of its variance. A negative diagonal entry would give NaN
// here.
std::vector<double> standardDeviations(const Matrix &A)
{
    std::vector<double> s;
    for (int k = 1; k <= A.rows(); ++k)
        s.push_back(std::sqrt(A(k, k)));
    return s;
}

// Factors a matrix against its own spread, so only the correlation structure counts. For example,
// rows {{4,3},{3,9}} give deviations 2 and 3, and a correlation of 3/(2·3) = 0.5.
CholeskyFactor factorOf(const std::vector<std::vector<double>> &rows)
{
    const Matrix A = matrix(rows);
    return CholeskyFactor(A, standardDeviations(A));
}

} // namespace

// For [[1, r], [r, 1]]: ‖S‖₁ = 1 + |r| and ‖S⁻¹‖₁ = 1 / (1 − |r|).
TEST(CholeskyFactor, ConditionNumberOfATwoByTwoCorrelationMatrix)
{
    // As r approaches 1, the exact value (1+|r|)/(1−|r|) grows to about 2e6 at r = 1 − 1e-6, and
    // the matrix must still be judged positive definite.
    for (double r : {0.0, 0.5, -0.5, 0.9, 1.0 - 1e-6}) {
        const CholeskyFactor factor = factorOf({{1, r}, {r, 1}});
        EXPECT_EQ(factor.definiteness(), D::PositiveDefinite) << r;
        const double exact = (1 + std::fabs(r)) / (1 - std::fabs(r));
        // The tolerance is relative to the exact value, so one bound serves every r, from a
        // condition of 1 at r = 0 up to about 2e6.
        EXPECT_NEAR(factor.conditionNumber(), exact, exact * 1e-9) << r;
    }
}

// The units of a trait do not change the judgement: grams or tonnes.
TEST(CholeskyFactor, ScaledToTheTraitsOwnSpread)
{
    // Variances 4e6 and 9 with a covariance of 3000 give deviations of 2000 and 3, and a
    // correlation of 3000/6000 = 0.5, the same as the plain matrix.
    const CholeskyFactor grams = factorOf({{4e6, 1e3 * 0.5 * 2 * 3}, {1e3 * 0.5 * 2 * 3, 9}});
    const CholeskyFactor plain = factorOf({{4, 3}, {3, 9}});
    EXPECT_NEAR(grams.conditionNumber(), plain.conditionNumber(), 1e-9);
    // By the 2×2 formula, a correlation of 0.5 gives (1 + 0.5)/(1 − 0.5) = 3.
    EXPECT_NEAR(plain.conditionNumber(), 3.0, 1e-12); // correlation 0.5
}

TEST(CholeskyFactor, NamesTheTraitThatIsACombinationOfOthers)
{
    // Trait 3 = trait 1 + trait 2, uncorrelated 1 and 2.
    const CholeskyFactor factor = factorOf({{1, 0, 1}, {0, 1, 1}, {1, 1, 2}});
    // After traits 1 and 2 are eliminated, the third pivot is 2 − 1² − 1² = 0, so the factor stops
    // at rank 2 on trait 3.
    EXPECT_EQ(factor.definiteness(), D::Singular);
    EXPECT_EQ(factor.rank(), 2);
    EXPECT_EQ(factor.faultyTrait(), 3);
    // The partners are listed in ascending trait order.
    EXPECT_EQ(factor.partnersOfFaultyTrait(), (std::vector<int>{1, 2}));
    // A singular factor reports an infinite condition number, not a large finite one.
    EXPECT_TRUE(std::isinf(factor.conditionNumber()));

    // Traits 1 and 3 are the same trait; trait 2 stands apart.
    const CholeskyFactor twins = factorOf({{2, 0, 2}, {0, 5, 0}, {2, 0, 2}});
    EXPECT_EQ(twins.definiteness(), D::Singular);
    EXPECT_EQ(twins.faultyTrait(), 3);
    EXPECT_EQ(twins.partnersOfFaultyTrait(), (std::vector<int>{1}));
}

TEST(CholeskyFactor, FindsIndefiniteMatrices)
{
    // Three correlations of 0.9, 0.9 and −0.9 cannot hold together.
    const CholeskyFactor factor = factorOf({{1, 0.9, 0.9}, {0.9, 1, -0.9}, {0.9, -0.9, 1}});
    // The determinant is 1 + 2(0.9)(0.9)(−0.9) − 3(0.81) = −2.888, which is below 0, so no
    // positive or semi-definite matrix has these entries.
    EXPECT_EQ(factor.definiteness(), D::Indefinite);
    // The test does not fix which trait is blamed and which are partners. Sorting their union
    // checks only that all three traits are named.
    std::vector<int> traits = factor.partnersOfFaultyTrait();
    traits.push_back(factor.faultyTrait());
    std::sort(traits.begin(), traits.end());
    EXPECT_EQ(traits, (std::vector<int>{1, 2, 3}));

    // Two traits without variance of their own but with a covariance.
    const Matrix zero = matrix({{0, 0.5}, {0.5, 0}});
    // Deviations of 1 are passed explicitly rather than derived from the zero diagonal.
    const CholeskyFactor offDiagonal(zero, {1.0, 1.0});
    EXPECT_EQ(offDiagonal.definiteness(), D::Indefinite);
    // The very first pivot is 0 while the entry (1,2) is 0.5, which no semi-definite matrix
    // allows. Trait 1 is therefore blamed at once, with trait 2 as its partner.
    EXPECT_EQ(offDiagonal.faultyTrait(), 1);
    EXPECT_EQ(offDiagonal.partnersOfFaultyTrait(), (std::vector<int>{2}));
}

TEST(CholeskyFactor, SemidefiniteWithATraitWithoutVariance)
{
    // Trait 2 has zero variance and zero covariance. Its pivot is 0 with nothing tied to it, so
    // the matrix is singular rather than indefinite, and trait 2 has no partners.
    const Matrix G = matrix({{1, 0, 0.5}, {0, 0, 0}, {0.5, 0, 1}});
    const CholeskyFactor factor(G, {1.0, 1.0, 1.0});
    EXPECT_EQ(factor.definiteness(), D::Singular);
    EXPECT_EQ(factor.rank(), 2);
    EXPECT_EQ(factor.faultyTrait(), 2);
    EXPECT_TRUE(factor.partnersOfFaultyTrait().empty());
}

// The tolerance separates an exact combination lost in rounding from a
// merely ill-conditioned matrix.
TEST(CholeskyFactor, ToleranceLiesBetweenRoundingAndIllConditioning)
{
    // A correlation one rounding step below 1 leaves a second pivot 1 − r² that is within rounding
    // of zero, so the matrix counts as singular.
    EXPECT_EQ(factorOf({{1, 0.9999999999999999}, {0.9999999999999999, 1}}).definiteness(), D::Singular);
    const CholeskyFactor close = factorOf({{1, 1 - 1e-12}, {1 - 1e-12, 1}});
    EXPECT_EQ(close.definiteness(), D::PositiveDefinite);
    // At r = 1 − 1e-12, the exact condition (2 − 1e-12)/1e-12 is about 2e12. That is far above
    // 1e12, yet the matrix is still positive definite.
    EXPECT_GT(close.conditionNumber(), 1e12);
}

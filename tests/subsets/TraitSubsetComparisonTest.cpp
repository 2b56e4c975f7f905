// The General index on every subset of the criterion: the worked example's
// seven subsets against fractions worked by hand, and the links to the
// General index the breeder already knows (the whole criterion, a single
// trait's closed form, the Cost column).

#include "SubsetTestData.h"
#include "engine/EngineTestSupport.h"
#include "algebra/IndexEngine.h"
#include "subsets/SubsetCholeskyWalk.h"
#include "subsets/TraitSubsetComparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace zev;
using namespace zev::test;

namespace {

const TraitSubset &subsetWithTraits(const TraitSubsetComparison &comparison, const std::vector<int> &traits)
{
    for (const TraitSubset &subset : comparison.ranked())
        if (comparison.traitsOf(subset) == traits)
            return subset;
    throw std::logic_error("no such subset");
}

std::vector<std::vector<int>> rankedTraits(const TraitSubsetComparison &comparison)
{
    std::vector<std::vector<int>> traits;
    for (const TraitSubset &subset : comparison.ranked())
        traits.push_back(comparison.traitsOf(subset));
    return traits;
}

// Worked by hand from P_SS b = h_S with h = G12 a = (3/2, 5/2, 1/2); the index
// variance is b′h, and with i = 1 and σH = 2, R = σI and rIH = σI / 2.
struct HandSubset {
    std::vector<int> traits;
    std::vector<double> b;
    double variance;
};

const HandSubset kWorkedSubsets[] = {
    {{1, 2, 3}, {175.0 / 556, 67.0 / 278, 9.0 / 556}, 301.0 / 278},
    {{1, 2}, {11.0 / 35, 17.0 / 70}, 151.0 / 140},
    {{2, 3}, {79.0 / 286, 2.0 / 143}, 399.0 / 572},
    {{2}, {5.0 / 18}, 25.0 / 36},
    {{1, 3}, {3.0 / 8, 1.0 / 32}, 37.0 / 64},
    {{1}, {3.0 / 8}, 9.0 / 16},
    {{3}, {1.0 / 32}, 1.0 / 64},
};

TEST(TraitSubsets, EverySubsetOfTheWorkedExampleByHand)
{
    const TraitSubsetComparison comparison = TraitSubsetComparison::compute(workedExample());
    ASSERT_EQ(comparison.ranked().size(), 7u);
    EXPECT_EQ(comparison.withIndexCount(), 7);
    const double allSI = std::sqrt(301.0 / 278);
    const double singleSI = 5.0 / 6;
    for (size_t rank = 0; rank < std::size(kWorkedSubsets); ++rank) {
        const HandSubset &hand = kWorkedSubsets[rank];
        const TraitSubset &subset = comparison.ranked()[rank];
        SCOPED_TRACE(testing::Message() << "rank " << rank + 1);
        ASSERT_EQ(comparison.traitsOf(subset), hand.traits);
        ASSERT_TRUE(subset.hasIndex());
        const std::vector<double> b = comparison.coefficients(subset);
        ASSERT_EQ(b.size(), hand.b.size());
        for (size_t k = 0; k < hand.b.size(); ++k)
            EXPECT_NEAR(b[k], hand.b[k], 1e-12);
        const double SI = std::sqrt(hand.variance);
        EXPECT_NEAR(subset.SI, SI, 1e-12);
        EXPECT_NEAR(subset.CovIH, hand.variance, 1e-12);
        EXPECT_NEAR(subset.R, SI, 1e-12);
        EXPECT_NEAR(subset.rIH, SI / 2, 1e-12);
        ASSERT_TRUE(subset.relativeToAll && subset.relativeToBestSingle);
        EXPECT_NEAR(*subset.relativeToAll, 100 * SI / allSI, 1e-12);
        EXPECT_NEAR(*subset.relativeToBestSingle, 100 * SI / singleSI, 1e-12);
    }
    EXPECT_EQ(comparison.traitsOf(*comparison.all()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(comparison.traitsOf(*comparison.bestSingle()), std::vector<int>{2});
    EXPECT_DOUBLE_EQ(comparison.SH(), 2.0);
}

TEST(TraitSubsets, BestSubsetOfEachSizeIsTheFirstOfItsSizeInTheRanking)
{
    const TraitSubsetComparison comparison = TraitSubsetComparison::compute(workedExample());
    const std::vector<const TraitSubset *> best = comparison.bestBySize();
    ASSERT_EQ(best.size(), 3u);
    EXPECT_EQ(comparison.traitsOf(*best[0]), std::vector<int>{2});
    EXPECT_EQ(comparison.traitsOf(*best[1]), (std::vector<int>{1, 2}));
    EXPECT_EQ(comparison.traitsOf(*best[2]), (std::vector<int>{1, 2, 3}));
}

// The exact engine inverts P11 by Gauss-Jordan elimination; the walk factors
// it by Cholesky rows: two ways to the same index.
TEST(TraitSubsets, WholeCriterionIsTheGeneralIndex)
{
    for (const IndexProblem &problem : {workedExample(), pigExample()}) {
        const IndexResult general = IndexEngine::general(problem);
        const TraitSubsetComparison comparison = TraitSubsetComparison::compute(problem);
        const TraitSubset &all = *comparison.all();
        const std::vector<double> b = comparison.coefficients(all);
        EXPECT_NEAR(all.SI, general.SI, 1e-12 * general.SI);
        EXPECT_NEAR(all.rIH, general.rIH, 1e-12);
        EXPECT_NEAR(all.R, general.DH, 1e-12 * general.DH);
        for (size_t k = 0; k < general.b.size(); ++k)
            EXPECT_NEAR(b[k], general.b[k], 1e-11 * std::fabs(general.b[k])) << k;
    }
}

// One trait k alone: b = g_k′a / P(k, k), σI = |g_k′a| / √P(k, k), so
// R = i · |g_k′a| / √P(k, k), whatever the sign of the covariance.
TEST(TraitSubsets, SingleTraitIsTheClosedForm)
{
    const IndexProblem problem = pigExample();
    const TraitSubsetComparison comparison = TraitSubsetComparison::compute(problem);
    const double i = problem.intensity();
    const double weights[] = {0.06, -0.8, -25, 1.2};
    for (int k = 1; k <= 4; ++k) {
        double ga = 0.0;
        for (int j = 1; j <= 4; ++j)
            ga += problem.data.G(k, j) * weights[j - 1];
        const TraitSubset &subset = subsetWithTraits(comparison, {k});
        const double P = problem.data.P(k, k);
        EXPECT_NEAR(subset.R, i * std::fabs(ga) / std::sqrt(P), 1e-12 * subset.R) << k;
        EXPECT_NEAR(comparison.coefficients(subset)[0], ga / P, 1e-12 * std::fabs(ga / P)) << k;
    }
}

// Dropping trait k loses b_k² / P⁻¹(k, k) of the index variance, which is
// what the Cost column of the General report prices: RE = 100 (1 − Cost).
TEST(TraitSubsets, DropOneRowsAgreeWithTheCostColumn)
{
    for (const IndexProblem &problem : {workedExample(), pigExample()}) {
        const IndexResult general = IndexEngine::general(problem);
        const TraitSubsetComparison comparison = TraitSubsetComparison::compute(problem);
        const std::vector<int> &criterion = problem.criterionTraits;
        for (size_t k = 0; k < criterion.size(); ++k) {
            std::vector<int> rest = criterion;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(k));
            const TraitSubset &dropped = subsetWithTraits(comparison, rest);
            ASSERT_TRUE(dropped.relativeToAll);
            EXPECT_NEAR(*dropped.relativeToAll, 100 * (1 - general.Cost[k]), 1e-10) << "without trait " << k + 1;
        }
    }
}

// Every subset of a random ten-trait problem against the exact engine's
// General index on that subset alone.
TEST(TraitSubsets, EverySubsetOfTenTraitsIsTheGeneralIndexOnIt)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    const int n = 10;
    Rows L(n, std::vector<double>(n)), P(n, std::vector<double>(n)), G(n, std::vector<double>(n));
    for (auto &row : L)
        for (double &v : row)
            v = uniform(random);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            double sum = r == c ? 2.0 : 0.0;
            for (int k = 0; k < n; ++k)
                sum += L[r][k] * L[c][k];
            P[r][c] = sum;
            G[r][c] = (0.2 + 0.03 * (r + c)) * sum;
        }
    std::vector<double> weights;
    for (int k = 0; k < n; ++k)
        weights.push_back(uniform(random));
    const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const IndexProblem problem = subsetProblem(P, G, weights, 1.4, all, all);
    const TraitSubsetComparison comparison = TraitSubsetComparison::compute(problem);
    ASSERT_EQ(comparison.ranked().size(), 1023u);
    ASSERT_EQ(comparison.withIndexCount(), 1023);
    double previousR = INFINITY;
    for (const TraitSubset &subset : comparison.ranked()) {
        IndexProblem alone = problem;
        alone.criterionTraits = comparison.traitsOf(subset);
        const IndexResult general = IndexEngine::general(alone);
        ASSERT_NEAR(subset.R, general.DH, 1e-11 * general.DH);
        ASSERT_NEAR(subset.rIH, general.rIH, 1e-11);
        const std::vector<double> b = comparison.coefficients(subset);
        for (size_t k = 0; k < general.b.size(); ++k)
            ASSERT_NEAR(b[k], general.b[k], 1e-9 * (std::fabs(general.b[k]) + 1e-3));
        EXPECT_LE(subset.R, previousR);
        previousR = subset.R;
    }
}

// Trait 4 is trait 1 + trait 2: every subset holding all three has a
// singular P and no numbers; the smallest such is {1, 2, 4}.
TEST(TraitSubsets, SingularSubsetIsListedWithoutNumbers)
{
    const TraitSubsetComparison comparison = TraitSubsetComparison::compute(withSumTrait());
    ASSERT_EQ(comparison.ranked().size(), 15u);
    EXPECT_EQ(comparison.withIndexCount(), 13);
    for (const std::vector<int> &traits : {std::vector<int>{1, 2, 4}, std::vector<int>{1, 2, 3, 4}}) {
        const TraitSubset &subset = subsetWithTraits(comparison, traits);
        EXPECT_EQ(subset.status, SubsetStatus::Singular);
        EXPECT_THROW(comparison.coefficients(subset), std::invalid_argument);
        EXPECT_EQ(subset.R, 0.0);
        EXPECT_FALSE(subset.relativeToAll || subset.relativeToBestSingle);
    }
    EXPECT_EQ(comparison.all(), nullptr);
    EXPECT_EQ(comparison.whole().status, SubsetStatus::Singular);
    const std::vector<const TraitSubset *> smallest = comparison.smallestWithoutIndex();
    ASSERT_EQ(smallest.size(), 1u);
    EXPECT_EQ(comparison.traitsOf(*smallest[0]), (std::vector<int>{1, 2, 4}));
    // Those without an index come last; {1, 2, 3} and {1, 4} still have one.
    EXPECT_TRUE(comparison.ranked()[12].hasIndex());
    EXPECT_FALSE(comparison.ranked()[13].hasIndex());
    EXPECT_TRUE(subsetWithTraits(comparison, {1, 2, 3}).hasIndex());
    EXPECT_TRUE(subsetWithTraits(comparison, {3, 4}).hasIndex());
    // {1, 4} predicts as well as {1, 2}: trait 2 = trait 4 − trait 1.
    EXPECT_NEAR(subsetWithTraits(comparison, {1, 4}).R, std::sqrt(151.0 / 140), 1e-12);
}

TEST(TraitSubsets, TraitListedTwiceAndNegativeVarianceHaveNoIndex)
{
    IndexProblem twice = workedExample();
    twice.criterionTraits = {1, 2, 1};
    const TraitSubsetComparison repeated = TraitSubsetComparison::compute(twice);
    EXPECT_EQ(repeated.ranked()[repeated.ranked().size() - 1].status, SubsetStatus::Singular);
    EXPECT_EQ(repeated.withIndexCount(), 5);

    // A correlation above 1: P of traits 1 and 2 is indefinite.
    const IndexProblem indefinite =
        subsetProblem({{1, 2}, {2, 1}}, {{0.5, 0.1}, {0.1, 0.5}}, {1, 1}, 1.0, {1, 2}, {1, 2});
    const TraitSubsetComparison comparison = TraitSubsetComparison::compute(indefinite);
    EXPECT_EQ(comparison.whole().status, SubsetStatus::NotPositiveDefinite);
    EXPECT_EQ(comparison.withIndexCount(), 2);
}

// Equal R keeps the order of the trait lists, which follow the criterion as
// typed: with criterion 2, 1 the subset {2} comes before {1}.
TEST(TraitSubsets, TiesKeepTheOrderOfTheTraitLists)
{
    const Rows P = {{4, 0, 0}, {0, 4, 0}, {0, 0, 4}};
    const Rows G = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const TraitSubsetComparison forward =
        TraitSubsetComparison::compute(subsetProblem(P, G, {1, 1, 1}, 1.0, {1, 2, 3}, {1, 2, 3}));
    EXPECT_EQ(rankedTraits(forward), (std::vector<std::vector<int>>{{1, 2, 3}, {1, 2}, {1, 3}, {2, 3}, {1}, {2}, {3}}));
    const TraitSubsetComparison backward =
        TraitSubsetComparison::compute(subsetProblem(P, G, {1, 1, 1}, 1.0, {3, 1, 2}, {1, 2, 3}));
    EXPECT_EQ(rankedTraits(backward),
              (std::vector<std::vector<int>>{{3, 1, 2}, {3, 1}, {3, 2}, {1, 2}, {3}, {1}, {2}}));
}

// A trait unrelated to the objective gives an index of zero variance: it
// selects nothing, R = rIH = 0, and that is a result, not an error.
TEST(TraitSubsets, TraitUnrelatedToTheObjectiveGivesNoResponse)
{
    const TraitSubsetComparison comparison =
        TraitSubsetComparison::compute(subsetProblem({{4, 1}, {1, 9}}, {{1, 0}, {0, 2}}, {1, 0}, 1.5, {1, 2}, {1}));
    const TraitSubset &unrelated = subsetWithTraits(comparison, {2});
    ASSERT_TRUE(unrelated.hasIndex());
    EXPECT_EQ(unrelated.R, 0.0);
    EXPECT_EQ(unrelated.rIH, 0.0);
    EXPECT_EQ(*unrelated.relativeToAll, 0.0);
    // Trait 2 still helps through its phenotypic correlation with trait 1.
    EXPECT_GT(comparison.ranked()[0].R, subsetWithTraits(comparison, {1}).R);
}

TEST(TraitSubsets, FaultsOfTheDataAreTheGeneralIndexFaults)
{
    IndexProblem noObjectiveVariance = workedExample();
    noObjectiveVariance.data.economicWeights(1, 1) = 0;
    noObjectiveVariance.data.economicWeights(2, 1) = 0;
    EXPECT_THROW(TraitSubsetComparison::compute(noObjectiveVariance), ZevError);
    IndexProblem outside = workedExample();
    outside.criterionTraits = {1, 4};
    EXPECT_THROW(TraitSubsetComparison::compute(outside), ZevError);
}

} // namespace

// The selection intensity from the proportion selected: the textbook table
// for a large population, and the expected mean of the k largest of N
// normal values against exact values and an independent integration.

#include "scoring/SelectionIntensity.h"
#include "scoring/StandardNormal.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zev;

namespace {

const double kSqrtPi = std::sqrt(M_PI);

TEST(SelectionIntensity, LargePopulationTable)
{
    const struct {
        double p;
        double i;
    } table[] = {{0.05, 2.0627}, {0.10, 1.7550}, {0.20, 1.3998}, {0.50, 0.7979}};
    for (const auto &row : table)
        EXPECT_NEAR(SelectionIntensity::forProportion(row.p), row.i, 0.5e-4) << row.p;
    // p = 1/2: z = 0 and i = 2 φ(0) = √(2/π).
    EXPECT_NEAR(SelectionIntensity::forProportion(0.5), std::sqrt(2.0 / M_PI), 1e-15);
}

TEST(SelectionIntensity, QuantileIsTheInverseOfTheDistribution)
{
    for (double p : {1e-12, 0.001, 0.02425, 0.1, 0.5, 0.7, 0.97575, 0.999})
        EXPECT_NEAR(StandardNormal::below(StandardNormal::quantile(p)), p, 1e-14 * p) << p;
    EXPECT_NEAR(StandardNormal::below(StandardNormal::quantile(1e-300)), 1e-300, 1e-12 * 1e-300);
    EXPECT_NEAR(StandardNormal::quantile(0.975), 1.959963984540054, 1e-14);
    EXPECT_THROW(StandardNormal::quantile(0.0), std::invalid_argument);
}

TEST(SelectionIntensity, ProportionForAnIntensityIsTheInverse)
{
    for (double p : {1e-9, 0.01, 0.05, 0.1, 0.5, 0.9, 0.999})
        EXPECT_NEAR(SelectionIntensity::proportionFor(SelectionIntensity::forProportion(p)), p, 1e-11 * p) << p;
    EXPECT_NEAR(SelectionIntensity::proportionFor(1.755), 0.1, 1e-4);
    EXPECT_THROW(SelectionIntensity::proportionFor(0.0), std::invalid_argument);
}

// Exact values: the largest of 2 has mean 1/√π, of 3 has 3/(2√π); the middle
// of 3 has mean 0 by symmetry, so the best 2 of 3 average 3/(4√π). The others
// (expected maxima of 5, 10, 20 and 100 normal values, as tabulated by
// Harter, and the best 3 of 10) were integrated from the order-statistic
// densities with mpmath at 30 digits.
TEST(SelectionIntensity, FewCandidatesExactAndTabulated)
{
    const struct {
        int k;
        int N;
        double i;
        double tolerance;
    } table[] = {
        {1, 2, 1.0 / kSqrtPi, 1e-12},          {1, 3, 1.5 / kSqrtPi, 1e-12},
        {2, 3, 0.75 / kSqrtPi, 1e-12},         {1, 5, 1.162964473640520, 1e-9},
        {1, 10, 1.538752730835173, 1e-9},      {1, 20, 1.867475059798320, 1e-9},
        {1, 100, 2.507593636441684, 1e-9},     {3, 10, 1.065389626925249, 1e-9},
        {1, 1000000, 4.862897481144192, 1e-8}, {4, 4, 0.0, 0.0},
    };
    for (const auto &row : table)
        EXPECT_NEAR(SelectionIntensity::forCandidates(row.k, row.N), row.i, row.tolerance) << row.k << " of " << row.N;
}

// E[X(r:N)] = ∫ x N!/((r−1)!(N−r)!) Φ^(r−1) (1−Φ)^(N−r) φ dx by the trapezoid
// rule on a fine grid: the order statistics' own densities, not the
// integrated-by-parts form the program uses.
double expectedOrderStatistic(int r, int N)
{
    const double logCoefficient = std::lgamma(N + 1.0) - std::lgamma(r) - std::lgamma(N - r + 1.0);
    const double h = 1e-3;
    double sum = 0.0;
    for (double x = -12.0; x <= 12.0; x += h) {
        double logDensity = logCoefficient + std::log(StandardNormal::density(x));
        if (r > 1)
            logDensity += (r - 1) * std::log(StandardNormal::below(x));
        if (N > r)
            logDensity += (N - r) * std::log(StandardNormal::above(x));
        sum += x * std::exp(logDensity);
    }
    return sum * h;
}

TEST(SelectionIntensity, FewCandidatesAgainstTheOrderStatisticDensities)
{
    for (const auto &[k, N] : {std::pair{1, 7}, {2, 7}, {5, 12}, {3, 30}, {10, 40}, {29, 30}}) {
        double sum = 0.0;
        for (int r = N - k + 1; r <= N; ++r)
            sum += expectedOrderStatistic(r, N);
        EXPECT_NEAR(SelectionIntensity::forCandidates(k, N), sum / k, 1e-8) << k << " of " << N;
    }
}

// Fewer candidates give less than the large population; many approach it
// (the difference shrinks like 1/N).
TEST(SelectionIntensity, ManyCandidatesApproachTheLargePopulation)
{
    const double large = SelectionIntensity::forProportion(0.1);
    const double hundred = SelectionIntensity::forCandidates(10, 100);
    const double million = SelectionIntensity::forCandidates(100000, 1000000);
    EXPECT_LT(hundred, million);
    EXPECT_LT(million, large);
    EXPECT_NEAR(million, large, 1e-4);
}

TEST(SelectionIntensity, RefusalsSayWhy)
{
    EXPECT_TRUE(SelectionIntensity::refusal(0.1, std::nullopt).isEmpty());
    EXPECT_TRUE(SelectionIntensity::refusal(0.1, 10).isEmpty());
    EXPECT_EQ(SelectionIntensity::refusal(0.0, std::nullopt),
              "A proportion selected of 0 % is not possible: it must be more than 0 % and less than 100 %.");
    EXPECT_EQ(SelectionIntensity::refusal(1.2, std::nullopt),
              "A proportion selected of 120 % is not possible: it must be more than 0 % and less than 100 %.");
    EXPECT_EQ(SelectionIntensity::refusal(0.004, 100),
              "Selecting 0.4 % of 100 candidates keeps none of them (0.4 rounds to 0): keep at least one "
              "candidate.");
    EXPECT_EQ(SelectionIntensity::refusal(0.5, 0), "The number of candidates must be at least 1, not 0.");
    EXPECT_EQ(SelectionIntensity::keptOf(0.125, 20), 3); // 2.5 rounds up
    EXPECT_DOUBLE_EQ(SelectionIntensity::of(0.1, 100), SelectionIntensity::forCandidates(10, 100));
    EXPECT_THROW(SelectionIntensity::of(0.004, 100), std::invalid_argument);
}

} // namespace

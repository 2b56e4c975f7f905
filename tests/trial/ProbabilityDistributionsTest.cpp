// The incomplete beta, F and t functions against values computed
// independently at 30 digits (mpmath's betainc and a root of it), and
// against closed forms: F on 2 numerator degrees of freedom has the upper
// tail (1 + 2f/d2)^(−d2/2); t on 1 and 2 degrees of freedom has the
// quantiles tan(π(p − ½)) and (2p − 1) / √(2p(1 − p)).

#include "trial/ProbabilityDistributions.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace zev;

namespace {

// The tolerance is relative, so a tail of 1.8e-87 is held to the same significant digits as 0.48;
// an expected value of 0 would demand exact equality.
void expectRelative(double actual, double expected, double tolerance)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << "expected " << expected;
}

TEST(ProbabilityDistributionsTest, IncompleteBetaMatchesIndependentValues)
{
    struct Case {
        double a, b, x, expected;
    };
    // The cases range from small shape parameters (0.5, 0.5) to large ones (100, 50) and x near 1
    // with b = 0.5; (1, 1, 0.25) is the uniform case, where the result equals x.
    const Case cases[] = {
        {0.5, 0.5, 0.3, 0.36901011956554537504},
        {2, 3, 0.4, 0.52480000000000003837},
        {10, 20, 0.3, 0.36400408107194422775},
        {100, 50, 0.7, 0.80544816622775348609},
        {1, 1, 0.25, 0.25},
        {5, 0.5, 0.99, 0.75715810910156239502},
    };
    for (const Case &c : cases)
        expectRelative(regularizedIncompleteBeta(c.a, c.b, c.x), c.expected, 1e-13);
    // The endpoints must come out exact, and x outside [0, 1] or a zero shape parameter gives NaN.
    EXPECT_EQ(regularizedIncompleteBeta(2, 3, 0.0), 0.0);
    EXPECT_EQ(regularizedIncompleteBeta(2, 3, 1.0), 1.0);
    EXPECT_TRUE(std::isnan(regularizedIncompleteBeta(2, 3, 1.5)));
    EXPECT_TRUE(std::isnan(regularizedIncompleteBeta(0, 3, 0.5)));
}

TEST(ProbabilityDistributionsTest, FUpperTailMatchesIndependentValuesFarIntoTheTail)
{
    struct Case {
        double f, d1, d2, expected;
    };
    // The expected values reach 1.8e-87 and 1.4e-26, far below the spacing of doubles near 1, so
    // they test the upper tail directly. The first case is the F of the hand-worked trial on (2,
    // 4) degrees of freedom, with tail 121/3481.
    const Case cases[] = {
        {96.0 / 11.0, 2, 4, 0.034760126400459638035}, {3.5, 4, 12, 0.040894671662120715937},
        {1.0, 19, 38, 0.48229709152117161903},        {8.0, 199, 597, 1.8214082154689215083e-87},
        {50, 9, 18, 6.5984569833048107813e-11},       {0.2, 5, 10, 0.9551917702464295983},
        {2.5, 1, 1, 0.35901703597137609714},          {120, 10, 40, 1.3961605985796103595e-26},
    };
    for (const Case &c : cases)
        expectRelative(fDistributionUpperTail(c.f, c.d1, c.d2), c.expected, 1e-11);
}

TEST(ProbabilityDistributionsTest, FUpperTailOnTwoNumeratorDegreesHasItsClosedForm)
{
    // With d1 = 2 the closed form gives the reference directly; for example, f = 1 and d2 = 4 give
    // (1 + 0.5)^(−2) = 4/9.
    for (const double d2 : {2.0, 4.0, 9.0, 40.0})
        for (const double f : {0.1, 1.0, 3.0, 25.0})
            expectRelative(fDistributionUpperTail(f, 2, d2), std::pow(1.0 + 2.0 * f / d2, -d2 / 2.0), 1e-13);
    // An f at or below 0 gives 1, infinity gives 0, and NaN gives NaN.
    EXPECT_EQ(fDistributionUpperTail(0.0, 3, 4), 1.0);
    EXPECT_EQ(fDistributionUpperTail(-1.0, 3, 4), 1.0);
    EXPECT_EQ(fDistributionUpperTail(INFINITY, 3, 4), 0.0);
    EXPECT_TRUE(std::isnan(fDistributionUpperTail(NAN, 3, 4)));
}

TEST(ProbabilityDistributionsTest, FivePercentTableCriticalValuesGiveFivePercent)
{
    // F₀.₉₅ from printed tables, which give two decimals.
    EXPECT_NEAR(fDistributionUpperTail(3.26, 4, 12), 0.05, 2e-4);
    EXPECT_NEAR(fDistributionUpperTail(5.14, 2, 6), 0.05, 2e-4);
    EXPECT_NEAR(fDistributionUpperTail(2.39, 9, 20), 0.05, 5e-4);
}

TEST(ProbabilityDistributionsTest, StudentQuantileMatchesTablesAndClosedForms)
{
    struct Case {
        double df, expected;
    };
    const Case cases[] = {
        {1, 12.706204736174704646},     {2, 4.3026527297494638523},   {3, 3.1824463052837095927},
        {4, 2.7764451051977943578},     {5, 2.5705818356363155147},   {10, 2.2281388519862747484},
        {30, 2.04227245630123831},      {120, 1.9799304050824408467}, {597, 1.9639455694852226586},
        {10000, 1.9602012398906262578},
    };
    // These are the two-sided 5% critical values t₀.₉₇₅; at 10000 degrees of freedom the value is
    // already close to the normal 1.96.
    for (const Case &c : cases)
        expectRelative(studentTQuantile(0.975, c.df), c.expected, 1e-12);
    const double pi = std::acos(-1.0);
    // For p = 0.99 on 2 degrees of freedom the closed form is (2·0.99 − 1)/√(2·0.99·0.01) =
    // 0.98/√0.0198 ≈ 6.96.
    expectRelative(studentTQuantile(0.9, 1), std::tan(pi * 0.4), 1e-12);
    expectRelative(studentTQuantile(0.99, 2), 0.98 / std::sqrt(2 * 0.99 * 0.01), 1e-12);
    // By symmetry, p = 0.025 gives the negative of the 0.975 value on 4 degrees of freedom.
    expectRelative(studentTQuantile(0.025, 4), -2.7764451051977943578, 1e-12);
    // The median is exactly 0, while p = 1 and zero degrees of freedom give NaN.
    EXPECT_EQ(studentTQuantile(0.5, 7), 0.0);
    EXPECT_TRUE(std::isnan(studentTQuantile(1.0, 7)));
    EXPECT_TRUE(std::isnan(studentTQuantile(0.975, 0)));
}

} // namespace

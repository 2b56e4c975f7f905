// The analysis of a randomised complete block trial, checked against sums
// worked by hand in exact fractions.

#include "TrialTestSupport.h"

#include <cmath>

using namespace zev;
using namespace zev::test;

namespace {

constexpr double kT975On4 = 2.7764451051977943578; // t₀.₉₇₅ on 4 degrees of freedom

void expectMatrix(const Matrix &m, double xx, double xy, double yy)
{
    EXPECT_NEAR(m(1, 1), xx, 1e-12);
    EXPECT_NEAR(m(1, 2), xy, 1e-12);
    EXPECT_NEAR(m(2, 1), xy, 1e-12);
    EXPECT_NEAR(m(2, 2), yy, 1e-12);
}

TEST(TrialAnalysisTest, HandWorkedTrialOnGenotypeMeans)
{
    const TrialAnalysis a = analysisOf(kHandWorkedTrial);

    EXPECT_EQ(a.traits, QStringList({"yield", "height"}));
    EXPECT_EQ(a.genotypes, QStringList({"G1", "G2", "G3"}));
    EXPECT_EQ(a.replications, QStringList({"1", "2", "3"}));
    EXPECT_EQ(a.dfReplications, 2);
    EXPECT_EQ(a.dfGenotypes, 2);
    EXPECT_EQ(a.dfError, 4);
    expectMatrix(a.MPG, 16.0, 64.0 / 3, 268.0 / 9);
    expectMatrix(a.MPR, 16.0 / 3, 14.0 / 3, 43.0 / 9);
    expectMatrix(a.MPE, 11.0 / 6, -1.0 / 12, 77.0 / 18);
    expectMatrix(a.G, 85.0 / 18, 257.0 / 36, 17.0 / 2);
    expectMatrix(a.E, 11.0 / 6, -1.0 / 12, 77.0 / 18);
    expectMatrix(a.P, 16.0 / 3, 64.0 / 9, 268.0 / 27);

    EXPECT_NEAR(a.means[0], 37.0 / 3, 1e-12);
    EXPECT_NEAR(a.means[1], 202.0 / 9, 1e-12);
    const double genotypeMeans[3][2] = {{11, 64.0 / 3}, {15, 26}, {11, 20}};
    for (int i = 0; i < 3; ++i)
        for (int t = 0; t < 2; ++t)
            EXPECT_NEAR(a.genotypeMeans[i][t], genotypeMeans[i][t], 1e-12);

    // F on (2, 4) degrees of freedom: P(F > f) = (1 + 2f/4)^(−2) = (1 + f/2)^(−2).
    EXPECT_NEAR(a.F[0], 96.0 / 11, 1e-12);
    EXPECT_NEAR(a.F[1], 536.0 / 77, 1e-12);
    EXPECT_NEAR(a.p[0], 121.0 / 3481, 1e-12);
    EXPECT_NEAR(a.p[1], 5929.0 / 119025, 1e-12);
    EXPECT_NEAR(a.cv[0], 100 * std::sqrt(11.0 / 6) / (37.0 / 3), 1e-12);
    EXPECT_NEAR(a.cv[1], 100 * std::sqrt(77.0 / 18) / (202.0 / 9), 1e-12);
    EXPECT_NEAR(a.h2[0], 85.0 / 96, 1e-12);
    EXPECT_NEAR(a.h2[1], 459.0 / 536, 1e-12);
    EXPECT_NEAR(a.sem[0], std::sqrt(11.0 / 18), 1e-12);
    EXPECT_NEAR(a.sem[1], std::sqrt(77.0 / 54), 1e-12);
    EXPECT_NEAR(a.t975, kT975On4, 1e-12);
    EXPECT_NEAR(a.lsd[0], kT975On4 * std::sqrt(11.0 / 9), 1e-12);
    EXPECT_NEAR(a.lsd[1], kT975On4 * std::sqrt(77.0 / 27), 1e-12);
    EXPECT_NEAR(a.genotypicCorrelation(0, 1), (257.0 / 36) / std::sqrt(85.0 / 18 * 17.0 / 2), 1e-12);
    EXPECT_NEAR(a.phenotypicCorrelation(0, 1), (64.0 / 9) / std::sqrt(16.0 / 3 * 268.0 / 27), 1e-12);
    // The estimated genotypic correlation, 1.1268, is above 1: the data
    // checks flag it, and nothing else is flagged.
    ASSERT_EQ(a.flags.size(), 1u);
    EXPECT_EQ(a.flags[0].id, QStringLiteral("G-correlation"));
    EXPECT_EQ(a.flags[0].trait, -1);
}

TEST(TrialAnalysisTest, HandWorkedTrialOnSinglePlots)
{
    const TrialAnalysis a = analysisOf(kHandWorkedTrial, [](TrialChoice &c) { c.basis = TrialBasis::Plot; });

    expectMatrix(a.G, 85.0 / 18, 257.0 / 36, 17.0 / 2);
    expectMatrix(a.P, 59.0 / 9, 127.0 / 18, 115.0 / 9);
    EXPECT_NEAR(a.h2[0], 85.0 / 118, 1e-12);
    EXPECT_NEAR(a.h2[1], 153.0 / 230, 1e-12);
    // Nothing else depends on the basis.
    EXPECT_NEAR(a.F[0], 96.0 / 11, 1e-12);
    EXPECT_NEAR(a.lsd[0], kT975On4 * std::sqrt(11.0 / 9), 1e-12);
}

TEST(TrialAnalysisTest, LargeMeansLoseNoDigits)
{
    // The fixture's yields plus 10⁸: every mean product stays exactly as it
    // was. Sums of raw products less a correction factor would need 17
    // significant digits here and get the error mean square wrong.
    QString shifted = QStringLiteral("genotype,rep,yield\n");
    const int yields[3][3] = {{10, 12, 11}, {14, 15, 16}, {9, 10, 14}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            shifted += QStringLiteral("G%1,%2,%3\n").arg(i + 1).arg(j + 1).arg(100000000 + yields[i][j]);
    const TrialAnalysis a = analysisOf(shifted);

    EXPECT_NEAR(a.MPG(1, 1), 16.0, 1e-12);
    EXPECT_NEAR(a.MPE(1, 1), 11.0 / 6, 1e-12);
    EXPECT_NEAR(a.MPR(1, 1), 16.0 / 3, 1e-12);
    EXPECT_NEAR(a.means[0], 100000000 + 37.0 / 3, 1e-7);
}

TEST(TrialAnalysisTest, NegativeGenotypicVarianceIsKeptAndFlagged)
{
    // Genotype means 12, 11.5, 12 differ less than the plots within them:
    // MPG = 1/6, MPE = 31/6, so G = (1/6 − 31/6)/2 = −5/2 and F = 1/31.
    const TrialAnalysis a = analysisOf(QStringLiteral("entry;block;weight\nA;1;10\nA;2;14\nB;1;12\nB;2;11\n"
                                                      "C;1;13\nC;2;11\n"));

    EXPECT_NEAR(a.G(1, 1), -2.5, 1e-12);
    EXPECT_NEAR(a.P(1, 1), 1.0 / 12, 1e-12);
    EXPECT_NEAR(a.h2[0], -30.0, 1e-12);
    EXPECT_NEAR(a.F[0], 1.0 / 31, 1e-12);
    ASSERT_EQ(a.flags.size(), 1u);
    EXPECT_EQ(a.flags[0].id, QStringLiteral("negative-genotypic-variance"));
    EXPECT_EQ(a.flags[0].trait, 0);
    EXPECT_EQ(a.flags[0].text,
              QStringLiteral("The genotypic variance of trait 1 (\"weight\") is negative (-2.5): its genotype means "
                             "differ less than its error variation alone would make them differ (F = 0.0322581, "
                             "below 1). It is kept as estimated, not set to zero; its heritability is negative and "
                             "its genotypic correlations are not defined."));
    EXPECT_TRUE(std::isnan(a.genotypicCorrelation(0, 0)));
}

TEST(TrialAnalysisTest, QuantitiesTheDataLeaveUndefinedAreFlagged)
{
    // "a" is additive (no error variation) with mean 0; "b" is the same on
    // every plot.
    const TrialAnalysis a = analysisOf(QStringLiteral("geno,rep,a,b\nG1,1,-2,5\nG1,2,0,5\nG2,1,0,5\nG2,2,2,5\n"));

    EXPECT_TRUE(std::isnan(a.F[0]));
    EXPECT_TRUE(std::isnan(a.p[0]));
    EXPECT_TRUE(std::isnan(a.cv[0]));
    EXPECT_EQ(a.sem[0], 0.0);
    EXPECT_TRUE(std::isnan(a.h2[1]));
    EXPECT_EQ(a.cv[1], 0.0);
    QStringList ids;
    for (const TrialFlag &flag : a.flags)
        ids.append(flag.id + QLatin1Char(' ') + a.traits[flag.trait]);
    EXPECT_EQ(
        ids, QStringList({"no-error-variation a", "zero-mean a", "no-error-variation b", "no-phenotypic-variation b"}));
}

TEST(TrialAnalysisTest, ValuesTooLargeToSquareAreRefusedNamingTheTrait)
{
    const TrialRefusal refusal = refusalOf(QStringLiteral("geno,rep,x\nG1,1,1E300\nG1,2,-1E300\nG2,1,3E300\nG2,2,1\n"));
    EXPECT_EQ(refusal.text,
              QStringLiteral("The values of trait \"x\" are too large to analyse: their squares "
                             "exceed the range of double precision."));
}

} // namespace

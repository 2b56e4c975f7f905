// The REML analysis of trials the analysis of variance cannot take, and of
// those it can, checked against the analysis of variance worked by hand
// (exact fractions): on balanced, complete data whose estimates lie inside
// the parameter space REML and the expected mean squares agree.

#include "TrialTestSupport.h"
#include "trial/TrialReport.h"
#include "support/TextAssertions.h"

#include <cmath>

using namespace zev;
using namespace zev::test;

namespace {

constexpr double kTolerance = 1e-9;

const auto yieldByReml = [](TrialChoice &c) {
    c.traits = QStringList{QStringLiteral("yield")};
    c.method = TrialMethod::Reml;
};

// Two environments of 3 genotypes × 3 replications, one trait. The combined
// analysis of variance (worked in exact fractions):
//   environment X: the hand-worked yields; environment Y:
//     G1 13 12 16, G2 15 19 17, G3 11 10 12 (replications 1, 2, 3)
//   MSG = 362/9 (2 df), MSGE = 26/9 (2 df), MSE = 89/36 (8 df)
//   R = MSE = 89/36, GE = (MSGE − MSE)/r = 5/36, G = (MSG − MSGE)/(r e) = 56/9
//   P = G + GE/2 + R/6 = MSG/6 = 181/27; genotype means 37/3, 16, 11.
const QString kTwoEnvironments = QStringLiteral("env,genotype,rep,yield\n"
                                                "X,G1,1,10\nX,G1,2,12\nX,G1,3,11\nX,G2,1,14\nX,G2,2,15\nX,G2,3,16\n"
                                                "X,G3,1,9\nX,G3,2,10\nX,G3,3,14\n"
                                                "Y,G1,1,13\nY,G1,2,12\nY,G1,3,16\nY,G2,1,15\nY,G2,2,19\nY,G2,3,17\n"
                                                "Y,G3,1,11\nY,G3,2,10\nY,G3,3,12\n");

} // namespace

TEST(TrialRemlTest, OnABalancedCompleteTrialRemlIsTheAnalysisOfVariance)
{
    const TrialAnalysis reml = analysisOf(kHandWorkedTrial, yieldByReml);
    ASSERT_EQ(reml.method, TrialMethod::Reml);
    EXPECT_TRUE(reml.converged);
    EXPECT_GT(reml.iterations, 0);
    // G = (MPG − MPE)/3 = 85/18, E = MPE = 11/6, P = MPG/3 = 16/3.
    EXPECT_NEAR(reml.G(1, 1), 85.0 / 18, kTolerance);
    EXPECT_NEAR(reml.E(1, 1), 11.0 / 6, kTolerance);
    EXPECT_NEAR(reml.P(1, 1), 16.0 / 3, kTolerance);
    EXPECT_NEAR(reml.h2[0], (85.0 / 18) / (16.0 / 3), kTolerance);
    const std::vector<double> means = {11, 15, 11};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(reml.genotypeMeans[size_t(i)][0], means[size_t(i)], kTolerance);
    EXPECT_FALSE(reml.hasGE);
    EXPECT_EQ(reml.missingPlots, std::vector<qint64>{0});

    const QString report = TrialReport::compose(reml, QLocale::c());
    EXPECT_CONTAINS(report, QStringLiteral("Field Trial Analysis : Mixed Model (REML)"));
    EXPECT_CONTAINS(report, QStringLiteral("Method : restricted maximum likelihood (REML); converged after "));
    EXPECT_CONTAINS(report, QStringLiteral("Model : Each plot's value is the mean of its replication (fixed)"));
}

TEST(TrialRemlTest, SeveralEnvironmentsAreAnalysedJointlyWithGenotypeByEnvironment)
{
    const TrialAnalysis a = analysisOf(kTwoEnvironments);
    ASSERT_EQ(a.method, TrialMethod::Reml);
    EXPECT_EQ(a.environments, QStringList({"X", "Y"}));
    ASSERT_TRUE(a.hasGE);
    EXPECT_NEAR(a.G(1, 1), 56.0 / 9, kTolerance);
    EXPECT_NEAR(a.GE(1, 1), 5.0 / 36, kTolerance);
    EXPECT_NEAR(a.E(1, 1), 89.0 / 36, kTolerance);
    EXPECT_NEAR(a.P(1, 1), 181.0 / 27, kTolerance);
    EXPECT_DOUBLE_EQ(a.environmentsPerGenotype, 2.0);
    EXPECT_DOUBLE_EQ(a.plotsPerGenotype, 6.0);
    const std::vector<double> means = {37.0 / 3, 16, 11};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(a.genotypeMeans[size_t(i)][0], means[size_t(i)], kTolerance);
    // On the plot basis: G + GE + R.
    const TrialAnalysis plots = analysisOf(kTwoEnvironments, [](TrialChoice &c) { c.basis = TrialBasis::Plot; });
    EXPECT_NEAR(plots.P(1, 1), 56.0 / 9 + 5.0 / 36 + 89.0 / 36, kTolerance);
    const QString report = TrialReport::compose(a, QLocale::c());
    EXPECT_CONTAINS(report, QStringLiteral("Environments : env = X, Y\r\n"));
    EXPECT_CONTAINS(report, QStringLiteral("P = G + GE / e + R / (e·r)"));
}

TEST(TrialRemlTest, MissingAndDuplicatedPlotsGoToRemlAndAreCounted)
{
    QString missing = kHandWorkedTrial;
    missing.remove(QStringLiteral("G3,3,14,20\n"));
    const TrialAnalysis a = analysisOf(missing);
    ASSERT_EQ(a.method, TrialMethod::Reml);
    EXPECT_EQ(a.missingPlots, std::vector<qint64>{1});
    EXPECT_EQ(a.plotCount, 8);
    EXPECT_TRUE(a.converged);

    const TrialAnalysis twice = analysisOf(kHandWorkedTrial + QStringLiteral("G1,1,12,21\n"));
    ASSERT_EQ(twice.method, TrialMethod::Reml);
    EXPECT_EQ(twice.duplicatedPlots, 1);
    EXPECT_EQ(twice.plotCount, 10);
    const QString report = TrialReport::compose(twice, QLocale::c());
    EXPECT_CONTAINS(report,
                    QStringLiteral("Duplicated plots (a genotype again in a replication, analysed as "
                                   "plots of their own) : 1\r\n"));
}

TEST(TrialRemlTest, EachEnvironmentOnItsOwn)
{
    const TrialTable table = tableOf(kTwoEnvironments);
    TrialChoice choice = table.proposedChoice();
    choice.scope = EnvironmentScope::Each;
    TrialRefusal refusal;
    const std::optional<TrialAnalyses> each =
        analyseEachEnvironment(table, choice, QStringLiteral("test.csv"), QLocale::c(), &refusal);
    ASSERT_TRUE(each) << refusal.text.toStdString();
    ASSERT_EQ(each->analyses.size(), 2u);
    EXPECT_EQ(each->analyses[0].environment, QStringLiteral("X"));
    EXPECT_EQ(each->analyses[0].method, TrialMethod::Anova); // each balanced and complete
    EXPECT_NEAR(each->analyses[0].G(1, 1), 85.0 / 18, 1e-12);
    EXPECT_EQ(each->analyses[1].environment, QStringLiteral("Y"));
}

TEST(TrialRemlTest, AnEnvironmentAnalysedAloneLeavesOutATraitItDidNotMeasure)
{
    // Environment Y has no height at all and a genotype twice in replication 1.
    const QString text = QStringLiteral("site,genotype,rep,yield,height\n"
                                        "X,A,1,10,19\nX,A,2,11,20\nX,B,1,12,21\nX,B,2,14,22\nX,C,1,13,22\nX,C,2,14,23\n"
                                        "Y,A,1,10,\nY,A,2,11,\nY,B,1,12,\nY,B,2,13,\nY,C,1,14,\nY,C,1,15,\n"
                                        "Y,C,2,16,\n");
    const TrialAnalysis y = analysisOf(text, [](TrialChoice &c) {
        c.scope = EnvironmentScope::One;
        c.environment = QStringLiteral("Y");
    });
    EXPECT_EQ(y.method, TrialMethod::Reml);
    EXPECT_EQ(y.traits, QStringList{QStringLiteral("yield")});
    EXPECT_CONTAINS(y.notes,
                    QStringLiteral("The trait \"height\" has no value here; ZEV analyses the other "
                                   "traits."));
    // Jointly, height stays, left out of Y alone.
    const TrialAnalysis both = analysisOf(text);
    EXPECT_EQ(both.traits, QStringList({"yield", "height"}));
    EXPECT_EQ(both.missingValues, std::vector<std::vector<int>>({{0, 0}, {0, -1}}));
}

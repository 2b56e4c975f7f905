// The data behind the charts, without drawing: every series, category and
// value equal to the results' numbers, nothing more and nothing less, and
// those numbers checked against values worked by hand.

#include "ChartTestData.h"

#include "ui/charts/ChartNumberFormat.h"
#include "ui/charts/ResponsesChartData.h"
#include "ui/charts/TrialChartData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace zev::test {
namespace {

::testing::AssertionResult near(double actual, double expected)
{
    if (std::abs(actual - expected) <= 1e-12 * std::max(1.0, std::abs(expected)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

std::vector<IndexResult> allFourIndices()
{
    std::vector<IndexResult> results;
    for (IndexKind kind : kConstructionKinds)
        results.push_back(workedIndex(kind));
    return results;
}

// Worked by hand (exact fractions): for the General index SI² = 301/278 and
// the responses are (121/278, 90/139)/SI; completely restricting trait 2
// gives SI² = 11/58 and responses (SI, 0); restricting it halfway gives
// b = (12025/48372, 1109/24186, −17/48372), G12′b = (2189/8062, 30/139) and,
// as this index computes it, SI² = CovIH = 3929/8062; desired gains 1
// and 2 give b = (115/198, 83/99, 13/198), SI² = 874/99, CovIH = a′d = 3,
// responses (1, 2)/SI and an overall response a′ΔG = 3/SI. For the first
// three DH = SI and rIH = SI/2 (VI = CovIH, SH = 2); rIH = 3/(2 SI) for the
// last.
TEST(ResponsesChartData, HoldsEachIndexResponsesOverallResponseAndAccuracy)
{
    const std::vector<IndexResult> results = allFourIndices();
    const ResponsesChartData data =
        ResponsesChartData::from(results, {QStringLiteral("yield"), QStringLiteral("height"), QStringLiteral("weight")});

    EXPECT_EQ(data.traits, (QStringList{QStringLiteral("yield"), QStringLiteral("height")}));
    EXPECT_EQ(data.traitNumbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(data.intensity, 1.0);
    ASSERT_EQ(data.indices.size(), 4u);

    const double general = std::sqrt(301.0 / 278.0);
    const double restricted = std::sqrt(11.0 / 58.0);
    const double partial = std::sqrt(3929.0 / 8062.0);
    const double desired = std::sqrt(874.0 / 99.0);
    const struct {
        IndexKind kind;
        std::vector<double> responses;
        double overall;
        double accuracy;
    } expected[] = {
        {IndexKind::General, {121.0 / 278.0 / general, 90.0 / 139.0 / general}, general, general / 2.0},
        {IndexKind::CompletelyRestricted, {restricted, 0.0}, restricted, restricted / 2.0},
        {IndexKind::PartiallyRestricted, {2189.0 / 8062.0 / partial, 30.0 / 139.0 / partial}, partial, partial / 2.0},
        {IndexKind::DesiredGain, {1.0 / desired, 2.0 / desired}, 3.0 / desired, 3.0 / (2.0 * desired)},
    };
    for (size_t k = 0; k < 4; ++k) {
        const IndexResponses &index = data.indices[k];
        SCOPED_TRACE(indexKindName(index.kind).toStdString());
        EXPECT_EQ(index.kind, expected[k].kind);
        // The results' own numbers, unrounded ...
        EXPECT_EQ(index.responses, results[k].Rsp);
        EXPECT_EQ(index.accuracy, results[k].rIH);
        // ... which are the hand-worked ones.
        ASSERT_EQ(index.responses.size(), 2u);
        for (size_t j = 0; j < 2; ++j)
            EXPECT_TRUE(near(index.responses[j], expected[k].responses[j]));
        EXPECT_TRUE(near(index.overallResponse, expected[k].overall));
        EXPECT_TRUE(near(index.accuracy, expected[k].accuracy));
    }
    // The restricted trait stands at zero under the complete restriction.
    EXPECT_NEAR(data.indices[1].responses[1], 0.0, 1e-15);
    // The General and restricted indices' overall response is their DH; the
    // desired-gain index's DH (SI × i) is not a response and is not shown.
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(data.indices[k].overallResponse, results[k].DH);
    EXPECT_TRUE(near(results[3].DH, desired));
}

TEST(ResponsesChartData, ShowsOnlyTheKindsConstructedInTheirOrder)
{
    const ResponsesChartData data = ResponsesChartData::from(
        {workedIndex(IndexKind::DesiredGain), workedIndex(IndexKind::General)}, QStringList());
    ASSERT_EQ(data.indices.size(), 2u);
    EXPECT_EQ(data.indices[0].kind, IndexKind::General);
    EXPECT_EQ(data.indices[1].kind, IndexKind::DesiredGain);
    // A data set typed by hand has no names.
    EXPECT_EQ(data.traits, (QStringList{QStringLiteral("Trait 1"), QStringLiteral("Trait 2")}));
}

TEST(ResponsesChartData, RefusesWhatIsNoComparison)
{
    EXPECT_THROW(ResponsesChartData::from({}, QStringList()), std::invalid_argument);
    EXPECT_THROW(ResponsesChartData::from({workedIndex(IndexKind::General), workedIndex(IndexKind::General)},
                                          QStringList()),
                 std::invalid_argument);
    IndexResult other = workedIndex(IndexKind::DesiredGain);
    other.objectiveTraits = {1, 3};
    EXPECT_THROW(ResponsesChartData::from({workedIndex(IndexKind::General), other}, QStringList()),
                 std::invalid_argument);
}

// yield: F = 16 / (11/6) = 96/11, height: F = (268/9) / (77/18) = 536/77,
// both on (2, 4) degrees of freedom, where p = (1 + F/2)⁻²: 121/3481 and
// (77/345)² = 5929/119025, both below 5 % (height only just). h² = G/P on
// genotype means: (85/18)/(16/3) = 85/96 and (17/2)/(268/27) = 459/536. The
// genotypic correlation (257/36)/√(85/18 · 17/2) = 257/(6√1445) strays
// above 1, as estimates from three genotypes may.
TEST(TrialChartData, HoldsHeritabilityTestsAndGenotypicCorrelations)
{
    const TrialAnalysis analysis = handWorkedTrial();
    const TrialChartData data = TrialChartData::from(analysis);

    EXPECT_EQ(data.traits, (QStringList{QStringLiteral("yield"), QStringLiteral("height"), QStringLiteral("even"),
                                        QStringLiteral("additive")}));
    EXPECT_EQ(data.source, QStringLiteral("hand.csv"));
    EXPECT_EQ(data.basis, TrialBasis::GenotypeMean);
    // The analysis's own numbers, NaN where it has no number ...
    ASSERT_EQ(data.heritability.size(), 4u);
    ASSERT_EQ(data.pValues.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(data.heritability[k] == analysis.h2[k]
                    || (std::isnan(data.heritability[k]) && std::isnan(analysis.h2[k])))
            << k;
        EXPECT_TRUE(data.pValues[k] == analysis.p[k] || (std::isnan(data.pValues[k]) && std::isnan(analysis.p[k])))
            << k;
    }
    // ... which are the hand-worked ones.
    EXPECT_TRUE(near(data.heritability[0], 85.0 / 96.0));
    EXPECT_TRUE(near(data.heritability[1], 459.0 / 536.0));
    EXPECT_TRUE(std::isnan(data.heritability[2]));
    EXPECT_TRUE(near(data.heritability[3], 1.0));
    EXPECT_NEAR(data.pValues[0], 121.0 / 3481.0, 1e-10);
    EXPECT_NEAR(data.pValues[1], 5929.0 / 119025.0, 1e-10);
    EXPECT_NEAR(data.pValues[2], 1.0, 1e-12);
    EXPECT_TRUE(std::isnan(data.pValues[3]));
    EXPECT_EQ(data.tests, (std::vector<GenotypeTest>{GenotypeTest::Significant, GenotypeTest::Significant,
                                                     GenotypeTest::NotSignificant, GenotypeTest::NotDefined}));

    ASSERT_EQ(data.genotypicCorrelations.size(), 4u);
    for (int a = 0; a < 4; ++a) {
        ASSERT_EQ(data.genotypicCorrelations[size_t(a)].size(), 4u);
        for (int b = 0; b < 4; ++b) {
            const double r = data.genotypicCorrelations[size_t(a)][size_t(b)];
            const double expected = analysis.genotypicCorrelation(a, b);
            EXPECT_TRUE(r == expected || (std::isnan(r) && std::isnan(expected))) << a << ", " << b;
        }
    }
    EXPECT_TRUE(near(data.genotypicCorrelations[0][1], 257.0 / (6.0 * std::sqrt(1445.0))));
    EXPECT_TRUE(near(data.genotypicCorrelations[1][0], data.genotypicCorrelations[0][1]));
    EXPECT_TRUE(near(data.genotypicCorrelations[0][0], 1.0));
    EXPECT_TRUE(std::isnan(data.genotypicCorrelations[2][0])); // no genotypic variance
}

TEST(TrialChartData, SignificanceIsReadAtFivePercent)
{
    TrialAnalysis analysis = handWorkedTrial();
    analysis.p = {0.0499999, 0.05, 0.5, std::nan("")};
    EXPECT_EQ(TrialChartData::from(analysis).tests,
              (std::vector<GenotypeTest>{GenotypeTest::Significant, GenotypeTest::NotSignificant,
                                         GenotypeTest::NotSignificant, GenotypeTest::NotDefined}));
}

TEST(ChartNumberFormat, WritesEveryValueWithTheDecimalsOfTheLargest)
{
    const struct {
        const char *name;
        std::vector<double> values;
        double value;
        QLocale locale;
        const char *text;
    } cases[] = {
        {"responses of a few units", {5.85, 0.94, -0.73}, 0.94, QLocale::c(), "0.94"},
        {"zero but for rounding", {5.85, 0.94, -0.73}, 1e-17, QLocale::c(), "0.00"},
        {"no minus zero", {5.85, 0.94, -0.73}, -1e-17, QLocale::c(), "0.00"},
        {"money", {139.2, 123.4}, 123.4, QLocale::c(), "123"},
        {"accuracies", {0.914, 0.813}, 0.8134, QLocale::c(), "0.813"},
        {"small responses", {0.00123, 0.0004}, 0.0004, QLocale::c(), "0.00040"},
        {"not a number", {1.0}, std::nan(""), QLocale::c(), "n/a"},
        {"nothing but zeros", {0.0, 0.0}, 0.0, QLocale::c(), "0.00"},
        {"German decimal comma", {5.85, 0.94}, 0.94, QLocale(QLocale::German, QLocale::Germany), "0,94"},
    };
    for (const auto &c : cases) {
        const ChartNumberFormat format(c.values, c.locale);
        EXPECT_EQ(format.text(c.value).toStdString(), c.text) << c.name;
    }
    EXPECT_EQ(ChartNumberFormat({1.0}, QLocale::c()).fullText(0.123456789).toStdString(), "0.123457");
}

} // namespace
} // namespace zev::test

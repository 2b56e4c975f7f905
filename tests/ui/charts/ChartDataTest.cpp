// The data behind the charts, without drawing: every series, category and
// value equal to the results' numbers, nothing more and nothing less, and
// those numbers checked against values worked by hand.

#include "ChartTestData.h"

#include "ui/charts/ChartNumberFormat.h"
#include "ui/charts/ChartStyle.h"
#include "ui/charts/RankingChartData.h"
#include "ui/charts/ResponsesChartData.h"
#include "ui/charts/SubsetsChartData.h"
#include "ui/charts/TrialChartData.h"

#include <QChart>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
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
    const ResponsesChartData data = ResponsesChartData::from(
        results, {QStringLiteral("yield"), QStringLiteral("height"), QStringLiteral("weight")});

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
        SCOPED_TRACE(indexKindLegend(index.kind).toStdString());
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
    const ResponsesChartData data =
        ResponsesChartData::from({workedIndex(IndexKind::DesiredGain), workedIndex(IndexKind::General)}, QStringList());
    ASSERT_EQ(data.indices.size(), 2u);
    EXPECT_EQ(data.indices[0].kind, IndexKind::General);
    EXPECT_EQ(data.indices[1].kind, IndexKind::DesiredGain);
    // A data set typed by hand has no names.
    EXPECT_EQ(data.traits, (QStringList{QStringLiteral("Trait 1"), QStringLiteral("Trait 2")}));
}

TEST(ResponsesChartData, RefusesWhatIsNoComparison)
{
    EXPECT_THROW(ResponsesChartData::from({}, QStringList()), std::invalid_argument);
    EXPECT_THROW(
        ResponsesChartData::from({workedIndex(IndexKind::General), workedIndex(IndexKind::General)}, QStringList()),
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

    EXPECT_EQ(data.traits,
              (QStringList{QStringLiteral("yield"), QStringLiteral("height"), QStringLiteral("even"),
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
    EXPECT_EQ(data.tests,
              (std::vector<GenotypeTest>{GenotypeTest::Significant, GenotypeTest::Significant,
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

// The worked example, criterion 1, 2, 3, objective 1, 2 (G12 a = (1.5, 2.5,
// 0.5), σH = 2), worked by hand: trait 2 alone has b = 2.5/9 and
// σI = 2.5/3 = 5/6, the best single trait (trait 1: 0.75, trait 3: 0.125);
// traits 1 and 2 have σI² = (1.5, 2.5) P⁻¹ (1.5, 2.5)′ = 37.75/35 = 151/140,
// the best pair (2, 3: 0.835; 1, 3: 0.760); all three 301/278. With i = 1,
// R = σI, rIH = σI/2 and RE = 100 R / R_all.
TEST(SubsetsChartData, HoldsTheBestSubsetOfEachSizeAndTheWholeCriterion)
{
    const TraitSubsetComparison comparison = workedSubsets();
    const SubsetsChartData data = SubsetsChartData::from(
        comparison, {QStringLiteral("yield"), QStringLiteral("height"), QStringLiteral("weight")});

    const double all = std::sqrt(301.0 / 278.0);
    EXPECT_EQ(data.intensity, 1.0);
    EXPECT_EQ(data.criterionSize, 3);
    ASSERT_TRUE(data.allTraitsR.has_value());
    EXPECT_TRUE(near(*data.allTraitsR, all));
    const struct {
        QStringList traits;
        double R;
    } expected[] = {
        {{QStringLiteral("height")}, 5.0 / 6.0},
        {{QStringLiteral("yield"), QStringLiteral("height")}, std::sqrt(151.0 / 140.0)},
        {{QStringLiteral("yield"), QStringLiteral("height"), QStringLiteral("weight")}, all},
    };
    ASSERT_EQ(data.best.size(), 3u);
    const std::vector<const TraitSubset *> best = comparison.bestBySize();
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        const BestSubsetPoint &point = data.best[k];
        EXPECT_EQ(point.size, int(k) + 1);
        EXPECT_EQ(point.traits, expected[k].traits);
        // The comparison's own numbers, unrounded ...
        EXPECT_EQ(point.R, best[k]->R);
        EXPECT_EQ(point.accuracy, best[k]->rIH);
        EXPECT_EQ(point.relativeEfficiency, best[k]->relativeToAll);
        // ... which are the hand-worked ones.
        EXPECT_TRUE(near(point.R, expected[k].R));
        EXPECT_TRUE(near(point.accuracy, expected[k].R / 2.0));
        ASSERT_TRUE(point.relativeEfficiency.has_value());
        EXPECT_TRUE(near(*point.relativeEfficiency, 100.0 * expected[k].R / all));
    }
    EXPECT_TRUE(near(*data.best[2].relativeEfficiency, 100.0));

    // A data set typed by hand has no names.
    EXPECT_EQ(SubsetsChartData::from(comparison, QStringList()).best[1].traits,
              (QStringList{QStringLiteral("Trait 1"), QStringLiteral("Trait 2")}));
}

// Trait 4 is traits 1 and 2 added up: no subset holding all three has an
// index, so the whole criterion has none and no relative efficiency can be
// given; the curve ends at three traits, whose best (1, 2, 3 or, alike,
// 1, 3, 4) gives the worked example's R² = 301/278.
TEST(SubsetsChartData, WithoutAnIndexOnTheWholeCriterionTheCurveEndsEarly)
{
    const SubsetsChartData data = SubsetsChartData::from(subsetsWithoutWholeIndex(), QStringList());
    EXPECT_EQ(data.criterionSize, 4);
    EXPECT_FALSE(data.allTraitsR.has_value());
    ASSERT_EQ(data.best.size(), 3u);
    EXPECT_EQ(data.best[2].size, 3);
    EXPECT_NEAR(data.best[2].R, std::sqrt(301.0 / 278.0), 1e-12);
    for (const BestSubsetPoint &point : data.best)
        EXPECT_FALSE(point.relativeEfficiency.has_value()) << point.size;
}

// Means (10.4, 21, 30); deviations from them times 556 b = (175, 134, 9):
// A (−0.4, −1, 0) → −204, B (1.6, −3, 1) → −113, C (−2.4, 4, −1) → 107,
// D and E (0.6, 0, 0) → 105, all over 556. Best first: C, D, E, B, A, with
// D and E sharing rank 2; keeping two selects C and D (E, equal to D, comes
// later in the table), and the cut-off is D's score.
TEST(RankingChartData, HoldsTheScoresBestFirstAndTheSelected)
{
    const CandidateTable table = fiveCandidates();
    const CandidateRanking ranking = workedRanking(table, 2);
    const RankingChartData data = RankingChartData::from(table, ranking, IndexKind::General);

    EXPECT_EQ(data.source, QStringLiteral("candidates.csv"));
    EXPECT_EQ(data.kind, IndexKind::General);
    EXPECT_EQ(data.ids,
              (QStringList{QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("B"),
                           QStringLiteral("A")}));
    EXPECT_EQ(data.ranks, (std::vector<int>{1, 2, 2, 4, 5}));
    EXPECT_EQ(data.selected, 2);
    const double expected[] = {107.0 / 556, 105.0 / 556, 105.0 / 556, -113.0 / 556, -204.0 / 556};
    ASSERT_EQ(data.scores.size(), 5u);
    const int place[] = {2, 3, 4, 1, 0}; // C, D, E, B, A in the table
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(data.scores[k], ranking.scores()[size_t(place[k])]) << k;
        EXPECT_NEAR(data.scores[k], expected[k], 1e-14) << k;
        EXPECT_EQ(ranking.isSelected(place[k]), int(k) < data.selected) << k;
    }
    EXPECT_EQ(data.cutOff(), data.scores[1]);

    // Every candidate kept: all selected, the cut-off at the lowest score.
    const RankingChartData everyone = RankingChartData::from(table, workedRanking(table, 5), IndexKind::DesiredGain);
    EXPECT_EQ(everyone.selected, 5);
    EXPECT_EQ(everyone.kind, IndexKind::DesiredGain);
    EXPECT_NEAR(everyone.cutOff(), -204.0 / 556, 1e-14);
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
        // Scores in the thousands, in locales that group thousands: no
        // separator, as everywhere ZEV writes a number.
        {"thousands", {12345.6, 1234.5}, 12345.6, QLocale(QLocale::English, QLocale::UnitedStates), "12346"},
        {"thousands, German", {1234.5, 12.0}, 1234.5, QLocale(QLocale::German, QLocale::Germany), "1235"},
        {"a negative thousand", {-1234.56, 999.0}, -1234.56, QLocale(QLocale::English, QLocale::UnitedStates),
         "-1235"},
        {"a million", {1e6}, 1e6, QLocale(QLocale::English, QLocale::UnitedStates), "1000000"},
    };
    for (const auto &c : cases) {
        const ChartNumberFormat format(c.values, c.locale);
        EXPECT_EQ(format.text(c.value).toStdString(), c.text) << c.name;
    }
    EXPECT_EQ(ChartNumberFormat({1.0}, QLocale::c()).fullText(0.123456789).toStdString(), "0.123457");
    EXPECT_EQ(ChartNumberFormat({1.0}, QLocale(QLocale::English, QLocale::UnitedStates)).fullText(12345.6).toStdString(),
              "12345.6");
}

// The axes' numbers follow the same rule: QtCharts writes them in the
// chart's locale, which keeps the decimal mark and drops the grouping.
TEST(ChartNumberFormat, AxesNeverGroupThousands)
{
    const QLocale before;
    for (const QLocale &locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        const std::unique_ptr<QChart> chart(ChartStyle::newChart(QStringLiteral("scores")));
        EXPECT_TRUE(chart->localizeNumbers());
        EXPECT_EQ(chart->locale().decimalPoint(), locale.decimalPoint());
        EXPECT_EQ(chart->locale().toString(12345.6, 'g', 6).toStdString(),
                  locale.decimalPoint() == QStringLiteral(",") ? "12345,6" : "12345.6");
    }
    QLocale::setDefault(before);
}

} // namespace
} // namespace zev::test

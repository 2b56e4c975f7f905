// What the trait subsets and ranking charts draw: every series, point,
// category and axis from the results' numbers, nothing more and nothing
// less; their labels and tool-tips; and the ranking's axis, which names the
// candidates while they fit and counts ranks when thousands do not.

#include "ChartTestData.h"

#include "ui/charts/CandidateHoverArea.h"
#include "ui/charts/PointValueLabels.h"
#include "ui/charts/RankingChartPage.h"
#include "ui/charts/SubsetsChartPage.h"
#include "support/TextAssertions.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <cmath>

namespace zev::test {
namespace {

const QStringList kNames = {QStringLiteral("yield"), QStringLiteral("height"), QStringLiteral("weight")};
const double kAll = std::sqrt(301.0 / 278.0);
const double kBestPair = std::sqrt(151.0 / 140.0);

// A page laid out at a size in a scene of its own, as the window and the
// exports lay it out.
template <typename Page>
class LaidOut {
public:
    LaidOut(Page *page, QSize size) : m_page(page)
    {
        m_scene.addItem(page);
        page->resize(QSizeF(size));
        page->layout()->activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    Page *operator->() const { return m_page; }
    void resize(QSize size)
    {
        m_page->resize(QSizeF(size));
        m_page->layout()->activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }

private:
    QGraphicsScene m_scene;
    Page *m_page;
};

template <typename Series>
std::vector<Series *> seriesOf(QChart *chart)
{
    std::vector<Series *> found;
    for (QAbstractSeries *series : chart->series())
        if (auto *typed = qobject_cast<Series *>(series))
            found.push_back(typed);
    return found;
}

QLineSeries *lineNamed(QChart *chart, const QString &start)
{
    for (QLineSeries *line : seriesOf<QLineSeries>(chart))
        if (line->name().startsWith(start))
            return line;
    return nullptr;
}

// The curve: one point per size at the best subset's R, on the left axis;
// the whole criterion's R as the reference line across it; on the right the
// same heights as per cent of that R, so 100 % stands level with the line.
TEST(SubsetsChart, DrawsTheBestOfEachSizeAndTheWholeCriterion)
{
    LaidOut<SubsetsChartPage> page(new SubsetsChartPage(SubsetsChartData::from(workedSubsets(), kNames)),
                                   QSize(900, 560));
    QChart *chart = page->chart();
    // A line, its points and the reference line; nothing else.
    ASSERT_EQ(chart->series().size(), 3);
    QLineSeries *curve = lineNamed(chart, QStringLiteral("Best subset of each size"));
    QLineSeries *reference = lineNamed(chart, QStringLiteral("All 3 traits"));
    ASSERT_NE(curve, nullptr);
    ASSERT_NE(reference, nullptr);
    const std::vector<QScatterSeries *> points = seriesOf<QScatterSeries>(chart);
    ASSERT_EQ(points.size(), 1u);

    const double expected[] = {5.0 / 6.0, kBestPair, kAll};
    for (QXYSeries *series : {static_cast<QXYSeries *>(curve), static_cast<QXYSeries *>(points[0])}) {
        ASSERT_EQ(series->count(), 3);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(series->at(k).x(), k + 1);
            EXPECT_NEAR(series->at(k).y(), expected[k], 1e-12) << k;
        }
    }
    ASSERT_EQ(reference->count(), 2);
    for (int k = 0; k < 2; ++k)
        EXPECT_NEAR(reference->at(k).y(), kAll, 1e-12);
    EXPECT_EQ(reference->name(), QStringLiteral("All 3 traits (R = 1.04)"));

    auto *left = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical, curve).value(0));
    ASSERT_NE(left, nullptr);
    QValueAxis *right = nullptr;
    for (QAbstractAxis *axis : chart->axes(Qt::Vertical))
        if (axis != left)
            right = qobject_cast<QValueAxis *>(axis);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(chart->axes(Qt::Vertical).size(), 2);
    EXPECT_EQ(right->alignment(), Qt::AlignRight);
    EXPECT_CONTAINS(right->titleText(), QStringLiteral("Relative efficiency"));
    // The best single trait gives 80 % of the whole: the axis starts below
    // its point, not at zero, so the steps of the curve show.
    EXPECT_GT(left->min(), 0.0);
    EXPECT_LT(left->min(), 5.0 / 6.0);
    EXPECT_GT(left->max(), kAll);
    EXPECT_NEAR(right->min(), left->min() * 100.0 / kAll, 1e-9);
    EXPECT_NEAR(right->max(), left->max() * 100.0 / kAll, 1e-9);
    auto *sizes = qobject_cast<QValueAxis *>(chart->axes(Qt::Horizontal).value(0));
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(sizes->min(), 0.5);
    EXPECT_EQ(sizes->max(), 3.5);

    // Each point carries its RE at the default size.
    PointValueLabels *labels = nullptr;
    for (QGraphicsItem *item : chart->childItems())
        labels = labels ? labels : dynamic_cast<PointValueLabels *>(item);
    ASSERT_NE(labels, nullptr);
    EXPECT_TRUE(labels->valuesShown());

    EXPECT_EQ(
        page->pointToolTip(1),
        QStringLiteral("Best 2 traits: yield, height\nR 1.03854 (99.8076 % of all traits' R), accuracy 0.519271"));
    const QString summary = page->summary();
    for (const char *part : {"at selection intensity 1", "1 trait (height): R 0.83, 80.1 % of all traits' R",
                             "3 traits (yield, height, weight): R 1.04, 100.0 %", "All 3 traits: R 1.04"})
        EXPECT_CONTAINS(summary, QString::fromUtf8(part)) << part << " in " << summary.toStdString();
}

TEST(SubsetsChart, WithoutAnIndexOnAllTraitsThereIsNoReferenceNorSecondAxis)
{
    LaidOut<SubsetsChartPage> page(
        new SubsetsChartPage(SubsetsChartData::from(subsetsWithoutWholeIndex(), QStringList())), QSize(900, 560));
    QChart *chart = page->chart();
    EXPECT_EQ(chart->series().size(), 2);
    EXPECT_EQ(lineNamed(chart, QStringLiteral("All")), nullptr);
    EXPECT_EQ(chart->axes(Qt::Vertical).size(), 1);
    QLineSeries *curve = lineNamed(chart, QStringLiteral("Best subset of each size"));
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->count(), 3);
    EXPECT_CONTAINS(chart->title(), QStringLiteral("all of them together give no index"));
    EXPECT_FALSE(page->pointToolTip(0).contains(QStringLiteral("%")));
}

// The outline of a bar chart drawn as an area: each bar k of score s is
// (k − w/2, 0), (k − w/2, s), (k + w/2, s), (k + w/2, 0).
std::vector<QPointF> separateBars(int from, const std::vector<double> &scores)
{
    std::vector<QPointF> points;
    for (size_t j = 0; j < scores.size(); ++j) {
        const double k = from + double(j);
        points.insert(points.end(), {{k - 0.4, 0.0}, {k - 0.4, scores[j]}, {k + 0.4, scores[j]}, {k + 0.4, 0.0}});
    }
    return points;
}

std::vector<QPointF> pointsOf(const QXYSeries *series)
{
    const QList<QPointF> points = series->points();
    return {points.begin(), points.end()};
}

// The hand-worked scores of the five candidates (see ChartDataTest): C and
// D selected, E, B and A not, the cut-off at D's 105/556.
TEST(RankingChart, DrawsEachScoreOnceTheSelectedApartAndTheCutOff)
{
    const CandidateTable table = fiveCandidates();
    LaidOut<RankingChartPage> page(
        new RankingChartPage(RankingChartData::from(table, workedRanking(table, 2), IndexKind::General)),
        QSize(900, 560));
    QChart *chart = page->chart();
    ASSERT_NE(page->selectedBars(), nullptr);
    ASSERT_NE(page->otherBars(), nullptr);
    EXPECT_EQ(page->selectedBars()->name(), QStringLiteral("Selected (2)"));
    EXPECT_EQ(page->otherBars()->name(), QStringLiteral("Not selected (3)"));

    const std::vector<QPointF> selected = pointsOf(page->selectedBars()->upperSeries());
    const std::vector<QPointF> others = pointsOf(page->otherBars()->upperSeries());
    const std::vector<QPointF> expectedSelected = separateBars(0, {107.0 / 556, 105.0 / 556});
    const std::vector<QPointF> expectedOthers = separateBars(2, {105.0 / 556, -113.0 / 556, -204.0 / 556});
    ASSERT_EQ(selected.size(), expectedSelected.size());
    ASSERT_EQ(others.size(), expectedOthers.size());
    for (size_t k = 0; k < selected.size(); ++k) {
        EXPECT_NEAR(selected[k].x(), expectedSelected[k].x(), 1e-12) << k;
        EXPECT_NEAR(selected[k].y(), expectedSelected[k].y(), 1e-14) << k;
    }
    for (size_t k = 0; k < others.size(); ++k) {
        EXPECT_NEAR(others[k].x(), expectedOthers[k].x(), 1e-12) << k;
        EXPECT_NEAR(others[k].y(), expectedOthers[k].y(), 1e-14) << k;
    }
    // Both areas reach down (or up) to zero.
    for (QAreaSeries *bars : {page->selectedBars(), page->otherBars()})
        for (const QPointF &point : pointsOf(bars->lowerSeries()))
            EXPECT_EQ(point.y(), 0.0);

    QLineSeries *cutOff = lineNamed(chart, QStringLiteral("Cut-off"));
    ASSERT_NE(cutOff, nullptr);
    ASSERT_EQ(cutOff->count(), 2);
    EXPECT_NEAR(cutOff->at(0).y(), 105.0 / 556, 1e-14);
    EXPECT_NEAR(cutOff->at(1).y(), 105.0 / 556, 1e-14);
    // The two areas, the cut-off and the zero line: nothing else.
    EXPECT_EQ(chart->series().size(), 4);

    // Five identifiers fit under their bars, in the order of the bars.
    EXPECT_EQ(page->axisLabels(), RankingChartPage::AxisLabels::Identifiers);
    EXPECT_EQ(page->candidateAxis()->categoriesLabels(),
              (QStringList{QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("B"),
                           QStringLiteral("A")}));
    EXPECT_EQ(page->candidateToolTip(2), QStringLiteral("Rank 2: E, score 0.188849 (not selected)"));
    EXPECT_EQ(page->candidateToolTip(0), QStringLiteral("Rank 1: C, score 0.192446 (selected)"));
    EXPECT_CONTAINS(chart->title(), QStringLiteral("Candidates ranked by the General index"));
    EXPECT_CONTAINS(page->summary(),
                    QStringLiteral("Best first: C 0.192 selected, D 0.189 selected, E 0.189, "
                                   "B -0.203, A -0.367"));
}

TEST(RankingChart, WhenEveryCandidateIsSelectedThereIsNoSecondArea)
{
    const CandidateTable table = fiveCandidates();
    LaidOut<RankingChartPage> page(
        new RankingChartPage(RankingChartData::from(table, workedRanking(table, 5), IndexKind::General)),
        QSize(900, 560));
    EXPECT_EQ(page->otherBars(), nullptr);
    EXPECT_EQ(page->selectedBars()->upperSeries()->count(), 20);
    EXPECT_EQ(page->chart()->series().size(), 3);
}

// Three thousand candidates: the bars touch (2 points a bar, not 4), the
// axis counts ranks on round numbers, and the tool-tip over any column
// still names its candidate. Scores are b1 (k − mean) for candidate Gk,
// trait 1 = k, so the best is G3000 and the selected are G3000 … G2701.
TEST(RankingChart, ThousandsOfCandidatesAreCountedOnTheAxisAndNamedInToolTips)
{
    const int count = 3000;
    const CandidateTable table = numberedCandidates(count);
    LaidOut<RankingChartPage> page(
        new RankingChartPage(RankingChartData::from(table, workedRanking(table, 300), IndexKind::General)),
        QSize(900, 560));
    EXPECT_EQ(page->axisLabels(), RankingChartPage::AxisLabels::Ranks);
    EXPECT_EQ(page->candidateAxis()->categoriesLabels(),
              (QStringList{QStringLiteral("1"), QStringLiteral("500"), QStringLiteral("1000"), QStringLiteral("1500"),
                           QStringLiteral("2000"), QStringLiteral("2500"), QStringLiteral("3000")}));
    EXPECT_EQ(page->selectedBars()->upperSeries()->count(), 2 * 300 + 2);
    EXPECT_EQ(page->otherBars()->upperSeries()->count(), 2 * 2700 + 2);
    const double b1 = 175.0 / 556;
    const double mean = (count + 1) / 2.0;
    EXPECT_NEAR(page->otherBars()->upperSeries()->at(1).y(), b1 * (2700 - mean), 1e-9);
    // 175 (2701 − 1500.5) / 556 = 377.855…
    EXPECT_EQ(page->candidateToolTip(299), QStringLiteral("Rank 300: G2701, score 377.855 (selected)"));
    EXPECT_EQ(page->candidateToolTip(300), QStringLiteral("Rank 301: G2700, score 377.54 (not selected)"));

    CandidateHoverArea *hover = nullptr;
    for (QGraphicsItem *item : page->chart()->childItems())
        hover = hover ? hover : dynamic_cast<CandidateHoverArea *>(item);
    ASSERT_NE(hover, nullptr);
    const QPointF column = page->chart()->mapToPosition(QPointF(1500.0, 0.0), page->selectedBars());
    EXPECT_EQ(hover->barAt(page->chart()->mapToScene(column)), 1500);
    EXPECT_EQ(hover->barAt(page->chart()->mapToScene(QPointF(1, 1))), -1);
}

// Twenty identifiers of ten letters do not fit side by side in a narrow
// chart: they stand upright, and once even that is too tight, ranks.
TEST(RankingChart, IdentifiersTurnUprightBeforeTheyGiveWay)
{
    CandidateTable table = numberedCandidates(40);
    for (int k = 0; k < table.size(); ++k)
        table.ids.replace(k, QStringLiteral("Entry-") + QString::number(k + 1).rightJustified(4, QLatin1Char('0')));
    LaidOut<RankingChartPage> page(
        new RankingChartPage(RankingChartData::from(table, workedRanking(table, 4), IndexKind::General)),
        QSize(1400, 700));
    EXPECT_EQ(page->axisLabels(), RankingChartPage::AxisLabels::UprightIdentifiers);
    EXPECT_EQ(page->candidateAxis()->categoriesLabels().value(0), QStringLiteral("Entry-0040"));
    EXPECT_EQ(page->candidateAxis()->labelsAngle(), -90);
    page.resize(QSize(420, 400));
    EXPECT_EQ(page->axisLabels(), RankingChartPage::AxisLabels::Ranks);
    page.resize(QSize(1400, 700));
    EXPECT_EQ(page->axisLabels(), RankingChartPage::AxisLabels::UprightIdentifiers);
}

} // namespace
} // namespace zev::test

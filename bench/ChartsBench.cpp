// How the ranking chart scales with the number of candidates: building its
// page and drawing it once at the chart window's size, as the window does
// when Score Candidates has run. Beside it, for comparison, the same bars
// drawn the ordinary way, one bar category per candidate in a stacked bar
// series of two sets, which is what the chart avoids.

#include "scoring/CandidateRanking.h"
#include "scoring/CandidateTable.h"
#include "ui/charts/ChartPicture.h"
#include "ui/charts/RankingChartData.h"
#include "ui/charts/RankingChartPage.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <benchmark/benchmark.h>

#include <cmath>

using namespace zev;

namespace {

const QSize kShown(900, 560);

// n candidates with one trait, scored by an index of b = 1 on it: the
// scores spread like a normal sample, a tenth of them selected.
RankingChartData rankingOf(int n)
{
    CandidateTable table;
    table.source = QStringLiteral("bench.csv");
    table.traits = {1};
    table.columns.resize(1);
    for (int k = 0; k < n; ++k) {
        table.ids.append(QStringLiteral("C") + QString::number(k));
        table.columns[0].push_back(std::sin(k * 12.9898) * 43758.5453 - std::floor(std::sin(k * 12.9898) * 43758.5453));
    }
    IndexResult index;
    index.criterionTraits = {1};
    index.b = {1.0};
    QString refusal;
    const std::optional<CandidateRanking> ranking =
        CandidateRanking::rank(table, index, std::max(1, n / 10), QStringList(), &refusal);
    return RankingChartData::from(table, *ranking, IndexKind::General);
}

void BM_RankingChart(benchmark::State &state)
{
    const RankingChartData data = rankingOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ChartPicture picture(std::make_unique<RankingChartPage>(data), kShown, QStringLiteral("bench"));
        benchmark::DoNotOptimize(picture.image(1.0));
    }
}

// The ordinary way: a category and a bar per candidate.
void BM_RankingAsBarSeries(benchmark::State &state)
{
    const RankingChartData data = rankingOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QGraphicsScene scene;
        auto *chart = new QChart;
        chart->setAnimationOptions(QChart::NoAnimation);
        auto *series = new QStackedBarSeries;
        auto *selected = new QBarSet(QStringLiteral("Selected"));
        auto *others = new QBarSet(QStringLiteral("Not selected"));
        auto *axis = new QBarCategoryAxis;
        for (int k = 0; k < data.size(); ++k) {
            selected->append(k < data.selected ? data.scores[size_t(k)] : 0.0);
            others->append(k < data.selected ? 0.0 : data.scores[size_t(k)]);
            axis->append(data.ids[k]);
        }
        series->append(selected);
        series->append(others);
        chart->addSeries(series);
        chart->addAxis(axis, Qt::AlignBottom);
        auto *values = new QValueAxis;
        chart->addAxis(values, Qt::AlignLeft);
        series->attachAxis(axis);
        series->attachAxis(values);
        scene.addItem(chart);
        chart->resize(QSizeF(kShown));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QImage image(kShown, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter);
        benchmark::DoNotOptimize(image);
    }
}

} // namespace

BENCHMARK(BM_RankingChart)->Arg(20)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankingAsBarSeries)->Arg(20)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(3);

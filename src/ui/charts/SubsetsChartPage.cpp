#include "SubsetsChartPage.h"

#include "ChartNumberFormat.h"
#include "ChartStyle.h"
#include "PointValueLabels.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace zev {

namespace {

// Room above the highest point.
constexpr double kHeadroom = 1.18;
// The response axis starts at zero unless the best single trait already
// gives more than this share of the largest response.
constexpr double kZoomFrom = 0.5;
// A zoomed axis still spans at least this share of the largest response,
// so that rounding-sized steps do not look like real ones.
constexpr double kLeastSpan = 0.1;

QString percentText(double value)
{
    return EstimateNumberFormat(QLocale()).fixed(value, 1) + QStringLiteral(" %");
}

QString traitsWord(int count)
{
    return count == 1 ? QStringLiteral("1 trait") : QLocale().toString(count) + QStringLiteral(" traits");
}

// The range of the response axis. The curve is read for its shape, how much
// each further trait adds; where one trait already gives most of the
// response, an axis from zero would flatten that shape into a line along
// the top, so the axis starts below the lowest point instead. The labels
// and the right axis give the percentages either way.
std::pair<double, double> responseRange(const std::vector<double> &values)
{
    if (values.empty()) // no subset has an index
        return {0.0, 1.0};
    const double low = *std::min_element(values.begin(), values.end());
    const double high = *std::max_element(values.begin(), values.end());
    if (high <= 0.0)
        return {std::min(low, 0.0), 1.0};
    if (low < kZoomFrom * high)
        return {std::min(low, 0.0), high * kHeadroom};
    const double span = std::max(high - low, kLeastSpan * high);
    return {std::max(0.0, low - 0.5 * span), high + 0.35 * span};
}

std::vector<double> responses(const SubsetsChartData &data)
{
    std::vector<double> values;
    for (const BestSubsetPoint &point : data.best)
        values.push_back(point.R);
    if (data.allTraitsR)
        values.push_back(*data.allTraitsR);
    return values;
}

} // namespace

SubsetsChartPage::SubsetsChartPage(SubsetsChartData data, QGraphicsItem *parent)
    : ChartPage(parent), m_data(std::move(data))
{
    m_chart = createChart();
    setSingleChart(m_chart);
}

QString SubsetsChartPage::subtitle() const
{
    QString note = QStringLiteral("General index on subsets of the ") + traitsWord(m_data.criterionSize)
        + QStringLiteral(" of the criterion, at selection intensity ") + EstimateNumberFormat(QLocale()).significant(m_data.intensity);
    if (!m_data.allTraitsR)
        note += QStringLiteral("; all of them together give no index");
    return note;
}

QChart *SubsetsChartPage::createChart()
{
    QChart *chart = ChartStyle::newChart(
        ChartStyle::titleWithNote(QStringLiteral("Best overall response for each number of traits"), subtitle()));
    const std::vector<double> all = responses(m_data);
    const ChartNumberFormat numbers(all);
    const QColor colour = ChartStyle::indexKindColour(IndexKind::General);

    auto *curve = new QLineSeries;
    curve->setName(QStringLiteral("Best subset of each size"));
    curve->setPen(QPen(colour, 2.0));
    auto *points = new QScatterSeries;
    points->setName(curve->name());
    points->setColor(colour);
    points->setBorderColor(colour);
    points->setMarkerSize(9.0);
    std::vector<PointLabel> labels;
    for (const BestSubsetPoint &best : m_data.best) {
        curve->append(best.size, best.R);
        points->append(best.size, best.R);
        labels.push_back({QPointF(best.size, best.R),
                          best.relativeEfficiency ? percentText(*best.relativeEfficiency) : numbers.text(best.R)});
    }
    chart->addSeries(curve);
    connect(points, &QScatterSeries::hovered, chart, [this, chart](const QPointF &point, bool shown) {
        const auto found = std::find_if(m_data.best.begin(), m_data.best.end(), [&point](const BestSubsetPoint &best) {
            return best.size == qRound(point.x());
        });
        if (found != m_data.best.end())
            ChartStyle::showToolTip(chart, shown, pointToolTip(size_t(found - m_data.best.begin())));
    });

    QLineSeries *reference = nullptr;
    if (m_data.allTraitsR) {
        reference = new QLineSeries;
        reference->setName(QStringLiteral("All ") + traitsWord(m_data.criterionSize) + QStringLiteral(" (R = ")
                           + numbers.text(*m_data.allTraitsR) + QLatin1Char(')'));
        QPen dashed(ChartStyle::referenceLineColour(), 1.5, Qt::DashLine);
        reference->setPen(dashed);
        reference->append(0.5, *m_data.allTraitsR);
        reference->append(m_data.criterionSize + 0.5, *m_data.allTraitsR);
        chart->addSeries(reference);
    }
    // The points last, over the lines: the reference line passes close by
    // the last points and would otherwise take the mouse from them.
    chart->addSeries(points);
    for (QLegendMarker *marker : chart->legend()->markers(points))
        marker->setVisible(false);

    auto *sizes = new QValueAxis;
    sizes->setRange(0.5, std::max(m_data.criterionSize, 1) + 0.5);
    sizes->setTickType(QValueAxis::TicksDynamic);
    sizes->setTickAnchor(1.0);
    sizes->setTickInterval(1.0);
    sizes->setMinorTickCount(0);
    sizes->setGridLineVisible(false);
    ChartStyle::useShortLabels(sizes);
    ChartStyle::setAxisTitle(sizes, QStringLiteral("Number of traits measured (the best subset of each size)"));
    chart->addAxis(sizes, Qt::AlignBottom);

    const auto [low, high] = responseRange(all);
    auto *response = new QValueAxis;
    ChartStyle::setRoundTicks(response, low, high);
    ChartStyle::setAxisTitle(response, QStringLiteral("Overall response R (value of the gains)"));
    chart->addAxis(response, Qt::AlignLeft);
    for (QXYSeries *series :
         {static_cast<QXYSeries *>(curve), static_cast<QXYSeries *>(points), static_cast<QXYSeries *>(reference)}) {
        if (!series)
            continue;
        series->attachAxis(sizes);
        series->attachAxis(response);
    }

    // The same curve read in per cent of the whole criterion's response:
    // RE = 100 R / R_all, so the right axis is the left one rescaled and 100 %
    // stands level with the reference line.
    if (m_data.allTraitsR && *m_data.allTraitsR > 0.0) {
        const double toPercent = 100.0 / *m_data.allTraitsR;
        auto *efficiency = new QValueAxis;
        ChartStyle::setRoundTicks(efficiency, low * toPercent, high * toPercent);
        efficiency->setGridLineVisible(false);
        efficiency->setLinePenColor(ChartStyle::referenceLineColour());
        ChartStyle::setAxisTitle(efficiency, QStringLiteral("Relative efficiency RE (% of all traits' R)"));
        chart->addAxis(efficiency, Qt::AlignRight);
    }
    new PointValueLabels(chart, curve, colour, std::move(labels));
    return chart;
}

QString SubsetsChartPage::pointToolTip(size_t k) const
{
    const BestSubsetPoint &best = m_data.best[k];
    const ChartNumberFormat numbers(responses(m_data));
    QString text = QStringLiteral("Best ") + traitsWord(best.size) + QStringLiteral(": ")
        + best.traits.join(QStringLiteral(", ")) + QStringLiteral("\nR ") + numbers.fullText(best.R);
    if (best.relativeEfficiency)
        text += QStringLiteral(" (") + EstimateNumberFormat(QLocale()).significant(*best.relativeEfficiency)
            + QStringLiteral(" % of all traits' R)");
    return text + QStringLiteral(", accuracy ") + numbers.fullText(best.accuracy);
}

QString SubsetsChartPage::summary() const
{
    const ChartNumberFormat numbers(responses(m_data));
    QStringList sentences;
    sentences << QStringLiteral("Best overall response for each number of traits, ") + subtitle();
    for (const BestSubsetPoint &best : m_data.best) {
        QString sentence = traitsWord(best.size) + QStringLiteral(" (") + best.traits.join(QStringLiteral(", "))
            + QStringLiteral("): R ") + numbers.text(best.R);
        if (best.relativeEfficiency)
            sentence +=
                QStringLiteral(", ") + percentText(*best.relativeEfficiency) + QStringLiteral(" of all traits' R");
        sentences << sentence;
    }
    if (m_data.allTraitsR)
        sentences << QStringLiteral("All ") + traitsWord(m_data.criterionSize) + QStringLiteral(": R ")
                + numbers.text(*m_data.allTraitsR);
    return sentences.join(QStringLiteral(". ")) + QLatin1Char('.');
}

} // namespace zev

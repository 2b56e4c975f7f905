/*
 * Lays out the responses page as three charts. On the left, grouped bars show each trait's
 * response under each index; on the right, one above the other, lying bars show each index's
 * overall response and its accuracy. The constructor gathers the per-index values, builds the
 * three charts and places them in nested linear layouts. Every bar set takes ChartStyle's colour
 * for its index kind. Every chart adds value labels and hover tool-tips, with numbers formatted
 * from the values of that chart alone.
 */
#include "ResponsesChartPage.h"

#include "BarValueLabels.h"
#include "ChartNumberFormat.h"
#include "ChartStyle.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLinearLayout>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace zev {

namespace {

std::pair<double, double> range(const std::vector<double> &values)
{
    // Both ends start at zero, so the range always includes zero: {2, 5} gives (0, 5), {−1, 3}
    // gives (−1, 3), and an empty list gives (0, 0).
    double low = 0.0, high = 0.0;
    for (double value : values) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    return {low, high};
}

} // namespace

ResponsesChartPage::ResponsesChartPage(ResponsesChartData data, QGraphicsItem *parent)
    : ChartPage(parent), m_data(std::move(data))
{
    // Collected in the order of m_data.indices, so value k belongs to index k in createIndexChart.
    std::vector<double> overall, accuracy;
    for (const IndexResponses &index : m_data.indices) {
        overall.push_back(index.overallResponse);
        accuracy.push_back(index.accuracy);
    }
    m_responses = createResponsesChart();
    // A floor and a ceiling of 0 never form a scale (ceiling > floor fails), so the overall
    // response axis is always fitted to its values.
    m_overall = createIndexChart(QStringLiteral("Overall response"),
                                 QStringLiteral("Value of the gains (in the weights' units)"), overall, 0.0, 0.0,
                                 QStringLiteral("overall response"));
    // When every accuracy lies in [0, 1], the axis is fixed from 0 to 1 with five ticks.
    m_accuracy = createIndexChart(QStringLiteral("Accuracy of each index"),
                                  QStringLiteral("Correlation of index and aggregate genotype"), accuracy, 0.0, 1.0,
                                  QStringLiteral("accuracy"));

    auto *side = new QGraphicsLinearLayout(Qt::Vertical);
    side->setContentsMargins(0, 0, 0, 0);
    side->addItem(m_overall);
    side->addItem(m_accuracy);
    auto *page = new QGraphicsLinearLayout(Qt::Horizontal);
    page->setContentsMargins(0, 0, 0, 0);
    page->addItem(m_responses);
    page->addItem(side);
    // The responses chart takes 3 of 5 shares of the width and the side column takes 2.
    page->setStretchFactor(m_responses, 3);
    page->setStretchFactor(side, 2);
    setLayout(page);
}

QChart *ResponsesChartPage::createResponsesChart()
{
    QChart *chart = ChartStyle::newChart(ChartStyle::titleWithNote(
        QStringLiteral("Response of each objective trait per round of selection"),
        QStringLiteral("at selection intensity ") + EstimateNumberFormat(QLocale()).significant(m_data.intensity)));

    std::vector<double> all;
    for (const IndexResponses &index : m_data.indices)
        all.insert(all.end(), index.responses.begin(), index.responses.end());
    // One format, built from every response of every index, serves all the labels and tool-tips of
    // this chart.
    const ChartNumberFormat numbers(all);

    auto *series = new QBarSeries;
    series->setBarWidth(0.8); // the indices of a trait close together, the traits apart
    std::vector<BarLabel> labels;
    // The bars of one trait stand side by side, one per index; position is an index's place within
    // its trait's group.
    const int sideBySide = static_cast<int>(m_data.indices.size());
    for (int position = 0; position < sideBySide; ++position) {
        const IndexResponses &index = m_data.indices[size_t(position)];
        auto *set = new QBarSet(indexKindLegend(index.kind));
        set->setColor(ChartStyle::indexKindColour(index.kind));
        set->setBorderColor(ChartStyle::indexKindColour(index.kind));
        for (int trait = 0; trait < static_cast<int>(index.responses.size()); ++trait) {
            const double value = index.responses[size_t(trait)];
            set->append(value);
            // Each label records its trait, its place among sideBySide bars, and its value, text
            // and colour.
            labels.push_back({trait, position, sideBySide, value, numbers.text(value), set->color()});
        }
        series->append(set);
        // The slot receives the hovered bar's category, which is the trait's place in the list,
        // and looks up this index's response for that trait.
        connect(set, &QBarSet::hovered, chart, [this, chart, index, numbers](bool shown, int trait) {
            ChartStyle::showToolTip(chart, shown,
                                    m_data.traits.value(trait) + QStringLiteral(", ") + indexKindLegend(index.kind)
                                        + QStringLiteral(" index: response ")
                                        + numbers.fullText(index.responses[size_t(trait)]));
        });
    }
    chart->addSeries(series);

    auto *traits = new QBarCategoryAxis;
    ChartStyle::setAxisTitle(traits, QStringLiteral("Objective trait"));
    auto *values = new QValueAxis;
    const auto [low, high] = range(all);
    ChartStyle::fitValueAxis(values, low, high);
    ChartStyle::setAxisTitle(values, QStringLiteral("Response (in each trait's own units)"));
    ChartStyle::setCategories(chart, traits, m_data.traits, Qt::Vertical);
    chart->addAxis(traits, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(traits);
    series->attachAxis(values);

    QLineSeries *zero = ChartStyle::zeroLine(chart, static_cast<int>(m_data.traits.size()), Qt::Vertical);
    zero->attachAxis(traits);
    zero->attachAxis(values);
    // BarValueLabels gets the series' bar width of 0.8 to place the texts over the bars.
    new BarValueLabels(chart, series, Qt::Vertical, series->barWidth(), std::move(labels));
    return chart;
}

QChart *ResponsesChartPage::createIndexChart(const QString &title, const QString &axisTitle,
                                             const std::vector<double> &values, double floor, double ceiling,
                                             const QString &quantity)
{
    QChart *chart = ChartStyle::newChart(title);
    chart->legend()->hide();
    const ChartNumberFormat numbers(values);
    const int count = static_cast<int>(m_data.indices.size());

    // One set per index, each with a value only in its own category, so
    // every bar takes its index's colour. The first index stands at the
    // top, as in the legend.
    auto *series = new QHorizontalStackedBarSeries;
    // Categories are named from the last index down, because category 0 lies at the bottom; with
    // three indices, index 0 is category 2, at the top, matching the legend.
    auto *kinds = new QBarCategoryAxis;
    std::vector<BarLabel> labels;
    QStringList names;
    for (int k = count - 1; k >= 0; --k)
        names.append(indexKindLegend(m_data.indices[size_t(k)].kind));
    for (int k = 0; k < count; ++k) {
        const IndexKind kind = m_data.indices[size_t(k)].kind;
        // Index k goes to category count−1−k. With three indices, index 0's set is {0, 0, v0} and
        // index 2's is {v2, 0, 0}; stacking adds only zeros to it, so each category shows one bar.
        const int category = count - 1 - k;
        auto *set = new QBarSet(indexKindLegend(kind));
        set->setColor(ChartStyle::indexKindColour(kind));
        set->setBorderColor(ChartStyle::indexKindColour(kind));
        for (int c = 0; c < count; ++c)
            set->append(c == category ? values[size_t(k)] : 0.0);
        series->append(set);
        // Each category holds one visible bar, so that bar is place 0 of 1.
        labels.push_back({category, 0, 1, values[size_t(k)], numbers.text(values[size_t(k)]), set->color()});
        connect(set, &QBarSet::hovered, chart,
                [chart, kind, quantity, numbers, value = values[size_t(k)]](bool shown, int) {
                    ChartStyle::showToolTip(chart, shown,
                                            indexKindLegend(kind) + QStringLiteral(" index: ") + quantity
                                                + QLatin1Char(' ') + numbers.fullText(value));
                });
    }
    chart->addSeries(series);

    auto *axis = new QValueAxis;
    const auto [low, high] = range(values);
    // The fixed scale is used only when floor < ceiling and every value lies within it; any value
    // outside, such as an accuracy of −0.1, falls back to fitting the axis.
    if (low >= floor && high <= ceiling && ceiling > floor) {
        // A quantity with a scale of its own (the accuracy, 0 to 1).
        axis->setRange(floor, ceiling);
        axis->setTickCount(5);
        ChartStyle::useShortLabels(axis);
    } else {
        ChartStyle::fitValueAxis(axis, low, high);
    }
    ChartStyle::setAxisTitle(axis, axisTitle);
    ChartStyle::setCategories(chart, kinds, names, Qt::Horizontal);
    chart->addAxis(kinds, Qt::AlignLeft);
    chart->addAxis(axis, Qt::AlignBottom);
    series->attachAxis(kinds);
    series->attachAxis(axis);
    QLineSeries *zero = ChartStyle::zeroLine(chart, count, Qt::Horizontal);
    zero->attachAxis(kinds);
    zero->attachAxis(axis);
    new BarValueLabels(chart, series, Qt::Horizontal, series->barWidth(), std::move(labels));
    return chart;
}

QString ResponsesChartPage::summary() const
{
    // Built from the same values as in createResponsesChart, so the summary formats responses from
    // the same set of numbers as the bar labels.
    std::vector<double> all;
    for (const IndexResponses &index : m_data.indices)
        all.insert(all.end(), index.responses.begin(), index.responses.end());
    const ChartNumberFormat numbers(all);
    QStringList sentences;
    sentences << QStringLiteral("Response of each objective trait per round of selection, at selection intensity ")
            + EstimateNumberFormat(QLocale()).significant(m_data.intensity);
    // One sentence per trait, for example "Weight: General 1.2, Desired gains 0.8".
    for (int trait = 0; trait < static_cast<int>(m_data.traits.size()); ++trait) {
        QStringList parts;
        for (const IndexResponses &index : m_data.indices)
            parts << indexKindLegend(index.kind) + QLatin1Char(' ') + numbers.text(index.responses[size_t(trait)]);
        sentences << m_data.traits[trait] + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
    }
    QStringList overall, accuracy;
    std::vector<double> overallValues, accuracyValues;
    for (const IndexResponses &index : m_data.indices) {
        overallValues.push_back(index.overallResponse);
        accuracyValues.push_back(index.accuracy);
    }
    // The overall response and the accuracy each get a format from their own values, as their
    // charts do.
    const ChartNumberFormat overallNumbers(overallValues), accuracyNumbers(accuracyValues);
    for (const IndexResponses &index : m_data.indices) {
        overall << indexKindLegend(index.kind) + QLatin1Char(' ') + overallNumbers.text(index.overallResponse);
        accuracy << indexKindLegend(index.kind) + QLatin1Char(' ') + accuracyNumbers.text(index.accuracy);
    }
    sentences << QStringLiteral("Overall response: ") + overall.join(QStringLiteral(", "));
    sentences << QStringLiteral("Accuracy: ") + accuracy.join(QStringLiteral(", "));
    return sentences.join(QStringLiteral(". ")) + QLatin1Char('.');
}

} // namespace zev

/*
 * Builds the information sources page: one horizontal bar per source for the share of the response
 * lost without it, a value beside each bar, and the accuracy note in the title. The constructor
 * turns the shares into plain numbers once and uses them for the number format, the bars, the
 * labels and the axis range. The bars are appended in reverse so that the first source is at the
 * top, so the hover handler maps the bar's category back to a source index. note() feeds both the
 * chart title and summary(), so the two always show the same accuracy text.
 */
#include "SourcesChartPage.h"

#include "BarValueLabels.h"
#include "ChartNumberFormat.h"
#include "ChartStyle.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace zev {

namespace {

// A source without a constructible index counts as 0 here, so its bar is empty and the axis and
// number format see only numbers; labels, tool-tips and the summary check percent again to show it
// differently.
std::vector<double> values(const SourcesChartData &data)
{
    std::vector<double> v;
    for (const SourceShare &share : data.shares)
        v.push_back(share.percent.value_or(0.0));
    return v;
}

} // namespace

SourcesChartPage::SourcesChartPage(SourcesChartData data, QGraphicsItem *parent)
    : ChartPage(parent), m_data(std::move(data))
{
    m_chart = ChartStyle::newChart(ChartStyle::titleWithNote(
        QStringLiteral("Contribution of each source: share of the response lost without it"), note()));
    m_chart->legend()->hide();
    const std::vector<double> shares = values(m_data);
    const ChartNumberFormat numbers(shares);
    const int count = static_cast<int>(shares.size());
    // The first source at the top, as the table of sources lists them.
    auto *series = new QHorizontalBarSeries;
    auto *set = new QBarSet(QStringLiteral("Share lost (%)"));
    set->setColor(ChartStyle::strongColour());
    set->setBorderColor(ChartStyle::strongColour());
    QStringList names;
    std::vector<BarLabel> labels;
    // Categories of a horizontal series run from the bottom up, so appending from the last source
    // to the first puts the first at the top: with three sources, k = 2, 1, 0 become categories 0,
    // 1, 2.
    for (int k = count - 1; k >= 0; --k) {
        const SourceShare &share = m_data.shares[static_cast<size_t>(k)];
        const int category = count - 1 - k;
        names.append(share.source);
        set->append(shares[static_cast<size_t>(k)]);
        labels.push_back({category, 0, 1, shares[static_cast<size_t>(k)],
                          share.percent ? numbers.text(*share.percent) + QStringLiteral(" %") : QStringLiteral("-"),
                          set->color()});
    }
    series->append(set);
    // The hovered category counts from the bottom, so count - 1 - category gives back the index
    // into m_data.shares; category 0 is the last source. numbers is captured by value because the
    // local formatter ends with the constructor.
    connect(set, &QBarSet::hovered, m_chart, [this, count, numbers](bool shown, int category) {
        const SourceShare &share = m_data.shares[static_cast<size_t>(count - 1 - category)];
        ChartStyle::showToolTip(m_chart, shown,
                                share.source + QStringLiteral(": ")
                                    + (share.percent ? numbers.fullText(*share.percent) + QStringLiteral(" % lost without it")
                                                     : QStringLiteral("no index without it")));
    });
    m_chart->addSeries(series);
    auto *sources = new QBarCategoryAxis;
    auto *axis = new QValueAxis;
    // Clamping the ends to zero keeps zero on the axis, so every bar grows from the zero line:
    // shares 5 and 12 give 0 to 12, and shares -3 and 8 give -3 to 8.
    const double high = std::max(*std::max_element(shares.begin(), shares.end()), 0.0);
    const double low = std::min(*std::min_element(shares.begin(), shares.end()), 0.0);
    ChartStyle::fitValueAxis(axis, low, high);
    ChartStyle::setAxisTitle(axis, QStringLiteral("Share of the response lost without the source (%)"));
    ChartStyle::setCategories(m_chart, sources, names, Qt::Horizontal);
    m_chart->addAxis(sources, Qt::AlignLeft);
    m_chart->addAxis(axis, Qt::AlignBottom);
    series->attachAxis(sources);
    series->attachAxis(axis);
    QLineSeries *zero = ChartStyle::zeroLine(m_chart, count, Qt::Horizontal);
    zero->attachAxis(sources);
    zero->attachAxis(axis);
    // The labels were built in the same reversed category order as the bar set, so each value
    // lands beside its own bar.
    new BarValueLabels(m_chart, series, Qt::Horizontal, series->barWidth(), std::move(labels));
    setSingleChart(m_chart);
}

// Both accuracies are given to three decimals, and the own-records figure appears only when the
// data has one.
QString SourcesChartPage::note() const
{
    const EstimateNumberFormat format{QLocale()};
    QString text = QStringLiteral("accuracy ") + format.fixed(m_data.accuracy, 3);
    if (m_data.ownRecordsAccuracy)
        text += QStringLiteral(", with own records alone ") + format.fixed(*m_data.ownRecordsAccuracy, 3);
    return text;
}

// The formatter is built from the same values as the chart's, so the summary's numbers read like
// the bar labels. Unlike the bars, the sources are listed here in their own order, first to last.
QString SourcesChartPage::summary() const
{
    const ChartNumberFormat numbers(values(m_data));
    QStringList sentences = {QStringLiteral("Contribution of each source: share of the response lost without it, ")
                             + note()};
    for (const SourceShare &share : m_data.shares)
        sentences << share.source + QStringLiteral(" ")
                + (share.percent ? numbers.text(*share.percent) + QStringLiteral(" %") : QStringLiteral("no index without it"));
    return sentences.join(QStringLiteral(". ")) + QLatin1Char('.');
}

} // namespace zev

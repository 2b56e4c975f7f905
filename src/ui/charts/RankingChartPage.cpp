/*
 * Builds the ranking chart from RankingChartData: the scores become two filled areas of bars
 * (selected and not selected), a dashed cut-off line and a zero line, over a category axis of
 * places and a value axis of scores. createChart must store m_chart and m_axis before labelAxis
 * runs, because labelling measures the plot area and the axis font. labelAxis then runs again on
 * every plot-area change, but it relabels only when the kind of label that fits changes. The
 * subtitle, the tool-tips and the summary are all built from the same data, with numbers formatted
 * from the whole set of scores.
 */
#include "RankingChartPage.h"

#include "CandidateHoverArea.h"
#include "ChartNumberFormat.h"
#include "ChartStyle.h"
#include "ResponsesChartData.h"

#include <QAreaSeries>
#include <QBrush>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace zev {

namespace {

// The share of its column a bar takes while bars stand apart.
constexpr double kBarWidth = 0.8;
// Room each identifier needs beside its neighbours, and about how many
// rank numbers the axis holds when the identifiers do not fit.
constexpr qreal kLabelPadding = 8.0;
constexpr int kRankLabels = 8;
// Upright identifiers may take this share of the chart's height.
constexpr qreal kUprightShare = 0.22;
// The screen reader's summary reads this many candidates, best first.
constexpr int kCandidatesRead = 100;

// Counts and ranks in the user's digits, without group separators, as ZEV
// writes every number.
QString countText(int count)
{
    // A default QLocale follows the user's locale; without group separators 12345 is written
    // "12345" rather than "12,345" in an English locale.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(count);
}

QString candidatesWord(int count)
{
    // One gets its own case so the word stays singular: "1 candidate", but "250 candidates".
    return count == 1 ? QStringLiteral("1 candidate") : countText(count) + QStringLiteral(" candidates");
}

// A step of 1, 2 or 5 times a power of ten, at least `rough`.
int roundStep(double rough)
{
    // Raises power to the largest power of ten not above rough. For rough 31.25 that is 10, and
    // factor 5 then gives a step of 50. For rough below 1, power stays 1 and the step is 1, so the
    // step is never 0.
    double power = 1.0;
    while (power * 10.0 <= rough)
        power *= 10.0;
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough)
            return static_cast<int>(factor * power);
    }
    return static_cast<int>(10.0 * power);
}

} // namespace

RankingChartPage::RankingChartPage(RankingChartData data, QGraphicsItem *parent)
    : ChartPage(parent), m_data(std::move(data))
{
    // createChart also stores m_chart itself; the result is then given to setSingleChart.
    m_chart = createChart();
    setSingleChart(m_chart);
}

QString RankingChartPage::subtitle() const
{
    const ChartNumberFormat numbers(m_data.scores);
    // One selected reads "the best one selected". A full subtitle reads, for example, "250
    // candidates from candidates.csv; the best 20 selected, cut-off at a score of …".
    const QString selected = m_data.selected == 1
        ? QStringLiteral("the best one selected")
        : QStringLiteral("the best ") + countText(m_data.selected) + QStringLiteral(" selected");
    return candidatesWord(m_data.size()) + QStringLiteral(" from ") + m_data.source + QStringLiteral("; ") + selected
        + QStringLiteral(", cut-off at a score of ") + numbers.text(m_data.cutOff());
}

QChart *RankingChartPage::createChart()
{
    // Kept at once: labelling the axis asks the chart for its plot area.
    QChart *chart = m_chart = ChartStyle::newChart(ChartStyle::titleWithNote(
        QStringLiteral("Candidates ranked by the ") + indexKindLegend(m_data.kind) + QStringLiteral(" index"),
        subtitle()));
    const ChartNumberFormat numbers(m_data.scores);
    const int n = m_data.size();

    // Places 0 to selected−1 take the index's colour. The others' area exists only when some
    // candidate is left out, so m_others stays nullptr when every candidate is selected, and the
    // loop below skips it.
    m_selected =
        createBars(0, m_data.selected, QStringLiteral("Selected (") + countText(m_data.selected) + QLatin1Char(')'),
                   ChartStyle::indexKindColour(m_data.kind));
    if (m_data.selected < n)
        m_others = createBars(m_data.selected, n,
                              QStringLiteral("Not selected (") + countText(n - m_data.selected) + QLatin1Char(')'),
                              ChartStyle::weakColour());
    auto *cutOff = new QLineSeries;
    cutOff->setName(QStringLiteral("Cut-off: the lowest score selected (") + numbers.text(m_data.cutOff())
                    + QLatin1Char(')'));
    cutOff->setPen(QPen(ChartStyle::indexKindColour(IndexKind::CompletelyRestricted), 1.5, Qt::DashLine));
    // Running from −0.5 to n−0.5, the line spans the axis range set below from edge to edge.
    cutOff->append(-0.5, m_data.cutOff());
    cutOff->append(n - 0.5, m_data.cutOff());
    for (QAbstractSeries *series : {static_cast<QAbstractSeries *>(m_selected),
                                    static_cast<QAbstractSeries *>(m_others), static_cast<QAbstractSeries *>(cutOff)})
        if (series)
            chart->addSeries(series);
    QLineSeries *zero = ChartStyle::zeroLine(chart, n, Qt::Vertical);

    // Place k sits at x = k; starting at −0.5 gives each place a column from k−0.5 to k+0.5.
    m_axis = new QCategoryAxis;
    m_axis->setStartValue(-0.5);
    m_axis->setRange(-0.5, n - 0.5);
    m_axis->setGridLineVisible(false);
    auto *scores = new QValueAxis;
    const auto [low, high] = std::minmax_element(m_data.scores.begin(), m_data.scores.end());
    // minmax_element is dereferenced, so there must be at least one score; the axis is fitted to
    // the lowest and the highest.
    ChartStyle::fitValueAxis(scores, *low, *high);
    ChartStyle::setAxisTitle(scores, QStringLiteral("Index score (the average candidate scores 0)"));
    chart->addAxis(m_axis, Qt::AlignBottom);
    chart->addAxis(scores, Qt::AlignLeft);
    // Attaches both axes to every series the chart holds at this point, so it has to come after
    // the series above are added.
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(m_axis);
        series->attachAxis(scores);
    }
    // Labels the axis once now; the connection then keeps the labels fitting as the chart is
    // resized.
    labelAxis();
    connect(chart, &QChart::plotAreaChanged, this, &RankingChartPage::labelAxis);
    // Hovering a bar hands its place k (0 = best) to candidateToolTip.
    new CandidateHoverArea(chart, zero, n, [this](int k) { return candidateToolTip(k); });
    return chart;
}

// The bars of places [from, to) as one area between their outline and zero.
QAreaSeries *RankingChartPage::createBars(int from, int to, const QString &name, const QColor &colour)
{
    // Few bars stand apart; many touch, so that bars a pixel wide do not
    // flicker between bar and gap.
    const double half = (m_data.size() <= kMostSeparateBars ? kBarWidth : 1.0) / 2.0;
    // With half 0.4 (n ≤ 100), each bar is its own box: (k−0.4, 0), (k−0.4, s), (k+0.4, s),
    // (k+0.4, 0). With half 0.5, neighbouring bars share an edge, so the outline steps straight
    // from one top to the next and drops to zero only after the last bar.
    auto *outline = new QLineSeries;
    QList<QPointF> points;
    points.reserve(4 * (to - from));
    for (int k = from; k < to; ++k) {
        const double score = m_data.scores[size_t(k)];
        // Skips the rise from zero when the previous bar ended at this same x, which happens only
        // when half is 0.5. Both k−0.5 and (k−1)+0.5 are exact in double, so the comparison holds.
        if (points.isEmpty() || points.last().x() != k - half)
            points << QPointF(k - half, 0.0);
        points << QPointF(k - half, score) << QPointF(k + half, score);
        if (half < 0.5 || k + 1 == to)
            points << QPointF(k + half, 0.0);
    }
    outline->replace(points);
    // The area is filled between the outline and this base along zero, from the first bar's left
    // edge to the last bar's right edge.
    auto *base = new QLineSeries;
    base->append(from - half, 0.0);
    base->append(to - 1 + half, 0.0);
    auto *bars = new QAreaSeries(outline, base);
    // Parenting the two line series to the area means they are deleted along with it.
    outline->setParent(bars);
    base->setParent(bars);
    bars->setName(name);
    bars->setColor(colour);
    bars->setBorderColor(colour);
    // A pen of width 0 is cosmetic: one pixel wide at any scale.
    bars->setPen(QPen(colour, 0.0));
    return bars;
}

RankingChartPage::AxisLabels RankingChartPage::fittingLabels() const
{
    // The width of one place's column in pixels; taking the max with 1 avoids dividing by zero
    // when there are no candidates. Before layout the plot area can be empty, which gives 0 and so
    // rank labels.
    const qreal column = m_chart->plotArea().width() / std::max(m_data.size(), 1);
    if (column <= 0.0)
        return AxisLabels::Ranks;
    const QFontMetricsF metrics(m_axis->labelsFont());
    qreal widest = 0.0;
    for (const QString &id : m_data.ids)
        widest = std::max(widest, metrics.horizontalAdvance(id));
    // For example, a 600 px plot with 20 candidates gives 30 px columns, and a widest identifier
    // of 20 px fits flat (20 + 8 ≤ 30).
    if (widest + kLabelPadding <= column)
        return AxisLabels::Identifiers;
    // Upright text needs a column one line high plus 2 px, and the longest identifier may take at
    // most 22% of the chart's height. In the 30 px column, a 40 px identifier fits upright when
    // the chart is at least 182 px tall.
    if (metrics.height() + 2.0 <= column && widest <= kUprightShare * m_chart->size().height())
        return AxisLabels::UprightIdentifiers;
    return AxisLabels::Ranks;
}

// Identifiers under their bars while they fit, otherwise rank numbers; the
// labels change only when the chart's size changes which of them fit.
void RankingChartPage::labelAxis()
{
    const AxisLabels wanted = fittingLabels();
    // m_labelled makes the first call label the axis even though m_labels already starts as Ranks.
    if (m_labelled && wanted == m_labels)
        return;
    m_labelled = true;
    m_labels = wanted;
    // Every old category is removed before new ones are added, so labels of the two kinds never
    // mix.
    for (const QString &label : m_axis->categoriesLabels())
        m_axis->remove(label);
    if (wanted == AxisLabels::Ranks) {
        ChartStyle::setAxisTitle(m_axis, QStringLiteral("Rank (point at a bar for its candidate)"));
        m_axis->setLabelsAngle(0);
        m_axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        // Rank r stands on place r−1. For example, 250 candidates give a step of 50 and the labels
        // 1, 50, 100, 150, 200 and 250.
        const int step = roundStep(double(m_data.size()) / kRankLabels);
        m_axis->append(QStringLiteral("1"), 0.0);
        for (int rank = step; rank <= m_data.size(); rank += step) {
            // Skips rank 1 when the step is 1, because "1" already stands on place 0.
            if (rank > 1)
                m_axis->append(countText(rank), rank - 1.0);
        }
        return;
    }
    ChartStyle::setAxisTitle(m_axis, QStringLiteral("Candidate, best first"));
    m_axis->setLabelsAngle(wanted == AxisLabels::UprightIdentifiers ? -90 : 0);
    m_axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    // A category's label is centred between its boundaries, so ending category k at k+0.5 puts its
    // identifier under bar k.
    for (int k = 0; k < m_data.size(); ++k)
        m_axis->append(m_data.ids[k], k + 0.5);
}

QString RankingChartPage::candidateToolTip(int k) const
{
    const ChartNumberFormat numbers(m_data.scores);
    // The rank comes from the ranking, so tied candidates show the same rank, while "selected"
    // follows the place: the first `selected` places are selected.
    return QStringLiteral("Rank ") + countText(m_data.ranks[size_t(k)]) + QStringLiteral(": ") + m_data.ids[k]
        + QStringLiteral(", score ") + numbers.fullText(m_data.scores[size_t(k)])
        + (k < m_data.selected ? QStringLiteral(" (selected)") : QStringLiteral(" (not selected)"));
}

QString RankingChartPage::summary() const
{
    const ChartNumberFormat numbers(m_data.scores);
    QStringList sentences;
    sentences << QStringLiteral("Candidates ranked by the ") + indexKindLegend(m_data.kind) + QStringLiteral(" index, ")
            + subtitle();
    QStringList places;
    // At most 100 candidates are read; with 250 candidates the last sentence adds "And 150
    // candidates more".
    const int read = std::min(m_data.size(), kCandidatesRead);
    for (int k = 0; k < read; ++k)
        places << m_data.ids[k] + QLatin1Char(' ') + numbers.text(m_data.scores[size_t(k)])
                + (k < m_data.selected ? QStringLiteral(" selected") : QString());
    sentences << QStringLiteral("Best first: ") + places.join(QStringLiteral(", "));
    if (read < m_data.size())
        sentences << QStringLiteral("And ") + candidatesWord(m_data.size() - read)
                + QStringLiteral(" more, each in its bar's tool-tip");
    return sentences.join(QStringLiteral(". ")) + QLatin1Char('.');
}

} // namespace zev

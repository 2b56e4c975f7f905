/*
 * Lays out the field-trial page: the heritability chart on the left and the genotypic correlation
 * matrix on the right, side by side. createHeritabilityChart picks between two charts. When
 * per-environment heritabilities exist, it draws grouped bars with one bar per environment;
 * otherwise it draws stacked bars coloured by the outcome of the F-test. Both charts get their
 * axes from addHeritabilityAxes. Tool-tips and summary() read the same m_data and format h² with a
 * ChartNumberFormat built from the heritabilities, so they match the bar labels.
 */
#include "TrialChartPage.h"

#include "BarValueLabels.h"
#include "ChartNumberFormat.h"
#include "ChartStyle.h"
#include "CorrelationMatrixItem.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLinearLayout>
#include <QLegend>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace zev {

namespace {

QColor testColour(GenotypeTest test)
{
    switch (test) {
    case GenotypeTest::Significant:
        return ChartStyle::strongColour();
    case GenotypeTest::NotSignificant:
        return ChartStyle::weakColour();
    case GenotypeTest::NotDefined:
        return ChartStyle::weakColour().lighter(120);
    }
    // Reached only for a value outside the three named outcomes; the switch returns for each of
    // those.
    return ChartStyle::weakColour();
}

QString basisWords(const TrialChartData &data)
{
    QString words = data.basis == TrialBasis::GenotypeMean ? QStringLiteral("on genotype means")
                                                           : QStringLiteral("on single plots");
    words += QStringLiteral(", ") + data.source;
    // The environment is named in the note only for a single-environment analysis; with
    // per-environment heritabilities, the bar sets carry the environment names instead.
    if (!data.environment.isEmpty() && data.heritabilityByEnvironment.empty())
        words += QStringLiteral(", environment ") + data.environment;
    return words;
}

} // namespace

QString TrialChartPage::testName(GenotypeTest test)
{
    switch (test) {
    case GenotypeTest::Significant:
        return QStringLiteral("Genotypes differ at 5 %");
    case GenotypeTest::NotSignificant:
        return QStringLiteral("No significant difference");
    case GenotypeTest::NotDefined:
        return QStringLiteral("No F-test");
    }
    return QString();
}

TrialChartPage::TrialChartPage(TrialChartData data, QGraphicsItem *parent) : ChartPage(parent), m_data(std::move(data))
{
    m_heritability = createHeritabilityChart();
    m_correlations =
        new CorrelationMatrixItem(QStringLiteral("Genotypic correlations"), QStringLiteral("Genotypic correlation"),
                                  m_data.traits, m_data.genotypicCorrelations);
    // Side by side, each with half the room.
    for (QGraphicsWidget *half :
         {static_cast<QGraphicsWidget *>(m_heritability), static_cast<QGraphicsWidget *>(m_correlations)}) {
        // The same minimum and preferred sizes, together with stretch factor 1 on both items
        // below, split the width evenly as the page resizes.
        half->setMinimumSize(200, 200);
        half->setPreferredSize(400, 400);
        half->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    auto *page = new QGraphicsLinearLayout(Qt::Horizontal);
    page->setContentsMargins(0, 0, 0, 0);
    page->addItem(m_heritability);
    page->addItem(m_correlations);
    page->setStretchFactor(m_heritability, 1);
    page->setStretchFactor(m_correlations, 1);
    setLayout(page);
}

// The traits along the bottom and h² up the side, on its whole scale, 0 to
// 1, while every estimate lies between 0 and `highestOnWholeScale`; an
// estimate outside (a negative one, or one near 1) widens the scale.
void TrialChartPage::addHeritabilityAxes(QChart *chart, QAbstractSeries *series, double low, double high,
                                          double highestOnWholeScale) const
{
    auto *traits = new QBarCategoryAxis;
    ChartStyle::setAxisTitle(traits, QStringLiteral("Trait"));
    auto *values = new QValueAxis;
    // With highestOnWholeScale 0.9, estimates from 0.2 to 0.85 keep the fixed 0 to 1 axis with six
    // ticks, 0.2 apart. An estimate of 0.95 or -0.1 switches to fitting the axis to the actual low
    // and high.
    if (low >= 0.0 && high <= highestOnWholeScale) {
        values->setRange(0.0, 1.0);
        values->setTickCount(6);
        ChartStyle::useShortLabels(values);
    } else {
        ChartStyle::fitValueAxis(values, low, high);
    }
    ChartStyle::setAxisTitle(values, QStringLiteral("Heritability h²"));
    ChartStyle::setCategories(chart, traits, m_data.traits, Qt::Vertical);
    chart->addAxis(traits, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(traits);
    series->attachAxis(values);
}

// Each environment analysed on its own: a bar per environment beside the
// others for each trait, so the heritabilities of one trait compare at a glance.
QChart *TrialChartPage::createHeritabilityByEnvironmentChart()
{
    QChart *chart = ChartStyle::newChart(
        ChartStyle::titleWithNote(QStringLiteral("Heritability per environment"), basisWords(m_data)));
    const int n = static_cast<int>(m_data.traits.size());
    auto *series = new QBarSeries;
    // Starting at zero keeps zero inside the range. A non-finite h² is drawn as an empty bar and
    // left out of the range.
    double low = 0.0, high = 0.0;
    for (size_t e = 0; e < m_data.heritabilityByEnvironment.size(); ++e) {
        auto *set = new QBarSet(m_data.environments.value(static_cast<int>(e)));
        for (int trait = 0; trait < n; ++trait) {
            const double h2 = m_data.heritabilityByEnvironment[e][size_t(trait)];
            set->append(std::isfinite(h2) ? h2 : 0.0);
            if (std::isfinite(h2)) {
                low = std::min(low, h2);
                high = std::max(high, h2);
            }
        }
        series->append(set);
    }
    chart->addSeries(series);
    // 1.0 as the limit because this chart puts no value labels above its bars, so h² up to 1 still
    // fits the whole scale.
    addHeritabilityAxes(chart, series, low, high, 1.0);
    return chart;
}

QChart *TrialChartPage::createHeritabilityChart()
{
    // Per-environment data takes precedence, so the test-coloured chart is drawn only for a single
    // analysis.
    if (!m_data.heritabilityByEnvironment.empty())
        return createHeritabilityByEnvironmentChart();
    QChart *chart = ChartStyle::newChart(
        ChartStyle::titleWithNote(QStringLiteral("Heritability of each trait"), basisWords(m_data)));
    const ChartNumberFormat numbers(m_data.heritability);
    const int n = static_cast<int>(m_data.traits.size());

    // One set per outcome of the test, each holding the h² of its traits and
    // zero elsewhere: stacked, every trait shows one bar in its outcome's
    // colour, and the legend names the outcomes the trial has.
    auto *series = new QStackedBarSeries;
    // A set is made only for an outcome some trait has, so the legend lists no empty outcome. The
    // fixed loop order keeps the legend in the same order, Significant first, on every page.
    for (GenotypeTest test : {GenotypeTest::Significant, GenotypeTest::NotSignificant, GenotypeTest::NotDefined}) {
        if (std::find(m_data.tests.begin(), m_data.tests.end(), test) == m_data.tests.end())
            continue;
        auto *set = new QBarSet(testName(test));
        set->setColor(testColour(test));
        set->setBorderColor(testColour(test).darker(115));
        for (int trait = 0; trait < n; ++trait) {
            const double h2 = m_data.heritability[size_t(trait)];
            // Each trait is nonzero in just its own outcome's set, so stacking shows one bar per
            // trait. For example, a significant trait with h² 0.4 gets 0.4 in the Significant set
            // and 0 in the others. A non-finite h² is drawn as 0.
            set->append(m_data.tests[size_t(trait)] == test && std::isfinite(h2) ? h2 : 0.0);
        }
        series->append(set);
        // Stacked sets share the trait categories, so the hovered index is the trait index
        // whichever set is hovered.
        connect(set, &QBarSet::hovered, chart,
                [this, chart](bool shown, int trait) { ChartStyle::showToolTip(chart, shown, traitToolTip(trait)); });
    }
    chart->addSeries(series);

    std::vector<BarLabel> labels;
    double low = 0.0, high = 0.0;
    for (int trait = 0; trait < n; ++trait) {
        const double h2 = m_data.heritability[size_t(trait)];
        // Labels keep the raw h², even a non-finite one, and take a darker shade of the bar's
        // outcome colour.
        labels.push_back({trait, 0, 1, h2, numbers.text(h2), testColour(m_data.tests[size_t(trait)]).darker(140)});
        if (std::isfinite(h2)) {
            low = std::min(low, h2);
            high = std::max(high, h2);
        }
    }
    // Room above the bars for their values.
    addHeritabilityAxes(chart, series, low, high, 0.9);
    QLineSeries *zero = ChartStyle::zeroLine(chart, n, Qt::Vertical);
    // The zero line takes whatever axes addHeritabilityAxes attached to the series, so it must
    // come after that call.
    for (QAbstractAxis *axis : series->attachedAxes())
        zero->attachAxis(axis);
    new BarValueLabels(chart, series, Qt::Vertical, series->barWidth(), std::move(labels));
    return chart;
}

QString TrialChartPage::traitToolTip(int trait) const
{
    const ChartNumberFormat numbers(m_data.heritability);
    QString text =
        m_data.traits.value(trait) + QStringLiteral(": h² ") + numbers.fullText(m_data.heritability[size_t(trait)]);
    const double p = m_data.pValues[size_t(trait)];
    // A trait with no F-test has a NaN p, so the p is left out and only the outcome's name is
    // shown.
    if (std::isfinite(p))
        text += QStringLiteral(", F-test of genotypes p = ") + numbers.fullText(p);
    return text + QStringLiteral(" (") + testName(m_data.tests[size_t(trait)]) + QLatin1Char(')');
}

QString TrialChartPage::summary() const
{
    const ChartNumberFormat numbers(m_data.heritability);
    QStringList sentences;
    sentences << QStringLiteral("Heritability of each trait, ") + basisWords(m_data);
    // This loop runs only for a per-environment analysis; for a single analysis
    // heritabilityByEnvironment is empty.
    for (size_t e = 0; e < m_data.heritabilityByEnvironment.size(); ++e) {
        QStringList values;
        for (int trait = 0; trait < static_cast<int>(m_data.traits.size()); ++trait)
            values << m_data.traits[trait] + QLatin1Char(' ')
                    + numbers.text(m_data.heritabilityByEnvironment[e][size_t(trait)]);
        sentences << QStringLiteral("Environment ") + m_data.environments.value(static_cast<int>(e))
                + QStringLiteral(": h² ") + values.join(QStringLiteral(", "));
    }
    for (int trait = 0; trait < static_cast<int>(m_data.traits.size()); ++trait)
        sentences << m_data.traits[trait] + QStringLiteral(": h² ") + numbers.text(m_data.heritability[size_t(trait)])
                + QStringLiteral(", ") + testName(m_data.tests[size_t(trait)]);
    QStringList correlations;
    // Correlations get their own formatter, built from the single value 1.0, so they are not
    // formatted on the heritabilities' scale.
    const ChartNumberFormat r({1.0});
    // Each pair of traits is listed once, with b > a, and reads the matrix entry above the
    // diagonal.
    for (int a = 0; a < static_cast<int>(m_data.traits.size()); ++a)
        for (int b = a + 1; b < static_cast<int>(m_data.traits.size()); ++b)
            correlations << m_data.traits[a] + QStringLiteral(" and ") + m_data.traits[b] + QLatin1Char(' ')
                    + r.text(m_data.genotypicCorrelations[size_t(a)][size_t(b)]);
    if (!correlations.isEmpty())
        sentences << QStringLiteral("Genotypic correlations: ") + correlations.join(QStringLiteral(", "));
    return sentences.join(QStringLiteral(". ")) + QLatin1Char('.');
}

} // namespace zev

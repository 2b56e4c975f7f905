#pragma once

#include "ChartPage.h"
#include "RankingChartData.h"

class QAreaSeries;
class QCategoryAxis;
class QChart;

namespace zev {

/// The ranking chart: the candidates' scores from the best down as bars,
/// the selected in the index's colour and the others in grey, the cut-off
/// (the lowest score selected) as a dashed line and the average candidate's
/// zero as a line. The identifiers stand under the bars while they fit
/// (turned upright when that lets them fit); otherwise the axis counts the
/// ranks. Every bar's tool-tip names its candidate, rank and score.
///
/// Thousands of candidates stay quick: the bars are drawn as the outline of
/// two areas (the selected, the others), not as thousands of bar items.
class RankingChartPage : public ChartPage {
    Q_OBJECT

public:
    /// Up to this many candidates the bars stand apart; more touch.
    static constexpr int kMostSeparateBars = 100;

    explicit RankingChartPage(RankingChartData data, QGraphicsItem *parent = nullptr);

    QString summary() const override;

    QChart *chart() const { return m_chart; }
    /// The areas of the selected candidates' bars and of the others' (nullptr
    /// when every candidate is selected).
    QAreaSeries *selectedBars() const { return m_selected; }
    QAreaSeries *otherBars() const { return m_others; }
    QCategoryAxis *candidateAxis() const { return m_axis; }
    /// What the tool-tip over the bar of the candidate in place k (0 = best) says.
    QString candidateToolTip(int k) const;
    /// How the candidate axis is labelled at the chart's present size.
    enum class AxisLabels { Identifiers, UprightIdentifiers, Ranks };
    AxisLabels axisLabels() const { return m_labels; }

private:
    QChart *createChart();
    QAreaSeries *createBars(int from, int to, const QString &name, const QColor &colour);
    void labelAxis();
    AxisLabels fittingLabels() const;
    QString subtitle() const;

    RankingChartData m_data;
    QChart *m_chart = nullptr;
    QAreaSeries *m_selected = nullptr;
    QAreaSeries *m_others = nullptr;
    QCategoryAxis *m_axis = nullptr;
    AxisLabels m_labels = AxisLabels::Ranks;
    bool m_labelled = false;
};

} // namespace zev

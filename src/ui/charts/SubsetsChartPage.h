#pragma once

#include "ChartPage.h"
#include "SubsetsChartData.h"

class QChart;

namespace zev {

/// The trait subsets chart, the curve of diminishing returns: the best
/// overall response R for each number of criterion traits, points joined by
/// a line, the whole criterion's R as a dashed reference line, and on the
/// right a second axis that reads the same curve as the relative efficiency
/// RE (% of the whole criterion's R). Each point is labelled with its RE
/// where the labels fit; its tool-tip names the traits of the best subset.
class SubsetsChartPage : public ChartPage {
    Q_OBJECT

public:
    explicit SubsetsChartPage(SubsetsChartData data, QGraphicsItem *parent = nullptr);

    QString summary() const override;

    QChart *chart() const { return m_chart; }
    /// What the tool-tip over the point of data.best[k] says.
    QString pointToolTip(size_t k) const;

private:
    QChart *createChart();
    QString subtitle() const;

    SubsetsChartData m_data;
    QChart *m_chart = nullptr;
};

} // namespace zev

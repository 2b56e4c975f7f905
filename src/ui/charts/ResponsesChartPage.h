#pragma once

#include "ChartPage.h"
#include "ResponsesChartData.h"

class QChart;

namespace zev {

/// The responses chart: grouped bars of each objective trait's response
/// under each index constructed, with a zero line, and beside them the
/// overall response and the accuracy of each index. Every index keeps its
/// colour in all three charts; values stand beside the bars and in
/// tool-tips.
class ResponsesChartPage : public ChartPage {
    Q_OBJECT

public:
    explicit ResponsesChartPage(ResponsesChartData data, QGraphicsItem *parent = nullptr);

    QString summary() const override;

    QChart *responsesChart() const { return m_responses; }
    QChart *overallResponseChart() const { return m_overall; }
    QChart *accuracyChart() const { return m_accuracy; }

private:
    QChart *createResponsesChart();
    /// One bar per index, lying down, the kinds named on the left.
    QChart *createIndexChart(const QString &title, const QString &axisTitle, const std::vector<double> &values,
                             double floor, double ceiling, const QString &quantity);

    ResponsesChartData m_data;
    QChart *m_responses = nullptr;
    QChart *m_overall = nullptr;
    QChart *m_accuracy = nullptr;
};

} // namespace zev

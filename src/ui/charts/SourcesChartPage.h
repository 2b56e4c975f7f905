#pragma once

#include "ChartPage.h"
#include "SourcesChartData.h"

class QChart;

namespace zev {

/// The information sources chart: a bar lying down for each source, the
/// share of the index's response lost without it (%), its value beside the
/// bar; the accuracy with all sources and with own records alone in the
/// title's note.
class SourcesChartPage : public ChartPage {
    Q_OBJECT

public:
    explicit SourcesChartPage(SourcesChartData data, QGraphicsItem *parent = nullptr);

    QString summary() const override;

    QChart *chart() const { return m_chart; }

private:
    QString note() const;

    SourcesChartData m_data;
    QChart *m_chart = nullptr;
};

} // namespace zev

#pragma once

#include <QGraphicsWidget>
#include <QString>

namespace zev {

/// One tab of the chart window as a picture: its charts laid out side by
/// side in one graphics widget, so that the window shows it, and Export,
/// Print and Copy draw it, through the same scene. Each page is made from
/// its chart's data alone.
class ChartPage : public QGraphicsWidget {
    Q_OBJECT

public:
    using QGraphicsWidget::QGraphicsWidget;

    /// What the page shows, in sentences, for screen readers: the chart's
    /// title and every value it draws.
    virtual QString summary() const = 0;

protected:
    /// Lays the page out as one chart filling it.
    void setSingleChart(QGraphicsWidget *chart);
};

} // namespace zev

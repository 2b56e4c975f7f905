#pragma once

#include <QGraphicsObject>
#include <functional>

class QAbstractSeries;
class QChart;

namespace zev {

/// The plot area of a chart of many thin bars, as the mouse sees it: over
/// the column of bar k (at x = k on the series' axis) the chart's tool-tip
/// is `toolTip(k)`, and none elsewhere. Bars a pixel wide are too thin to
/// point at one by one, so the whole column counts, above and below the bar.
class CandidateHoverArea : public QGraphicsObject {
    Q_OBJECT

public:
    /// Adds itself over the chart's plot area, which it follows; `bars` is
    /// how many columns there are, the first at x = 0.
    CandidateHoverArea(QChart *chart, QAbstractSeries *series, int bars, std::function<QString(int)> toolTip);

    QRectF boundingRect() const override { return m_area; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    /// The column under a point of the chart's scene, or -1 for none.
    int barAt(const QPointF &scenePoint) const;

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    void follow(const QRectF &plotArea);

    QChart *m_chart;
    QAbstractSeries *m_series;
    int m_bars;
    std::function<QString(int)> m_toolTip;
    QRectF m_area;
    int m_shown = -1;
};

} // namespace zev

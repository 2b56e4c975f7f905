/*
 * Turns the mouse position over a chart's plot area into a column index and shows that column's
 * tool-tip. The item follows the plot area through plotAreaChanged, so its hover region matches
 * the chart after each resize. hoverMoveEvent calls the tool-tip function only when the column
 * under the mouse changes.
 */
#include "CandidateHoverArea.h"

#include "ChartStyle.h"

#include <QAbstractSeries>
#include <QChart>
#include <QGraphicsSceneHoverEvent>

#include <cmath>

namespace zev {

CandidateHoverArea::CandidateHoverArea(QChart *chart, QAbstractSeries *series, int bars,
                                       std::function<QString(int)> toolTip)
    : QGraphicsObject(chart), m_chart(chart), m_series(series), m_bars(bars), m_toolTip(std::move(toolTip))
{
    setZValue(30); // over the bars, lines and labels
    setAcceptHoverEvents(true);
    connect(chart, &QChart::plotAreaChanged, this, &CandidateHoverArea::follow);
    // Called once here so the area is set before any plotAreaChanged signal arrives.
    follow(chart->plotArea());
}

void CandidateHoverArea::follow(const QRectF &plotArea)
{
    // Must come before the bounding rectangle changes, or the scene keeps indexing the item by its
    // old bounds.
    prepareGeometryChange();
    m_area = plotArea;
}

int CandidateHoverArea::barAt(const QPointF &scenePoint) const
{
    const QPointF onChart = m_chart->mapFromScene(scenePoint);
    if (!m_area.contains(onChart))
        return -1;
    const double x = m_chart->mapToValue(onChart, m_series).x();
    // Rounding makes column k span x from k-0.5 to k+0.5: x = 2.4 gives column 2, x = -0.4 gives
    // 0, and x = -0.6 gives -1, outside every column.
    const long bar = std::lround(x);
    return bar >= 0 && bar < m_bars ? static_cast<int>(bar) : -1;
}

void CandidateHoverArea::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    const int bar = barAt(event->scenePos());
    // Skips the tool-tip call while the mouse stays within one column, or stays outside all of
    // them.
    if (bar == m_shown)
        return;
    m_shown = bar;
    ChartStyle::showToolTip(m_chart, bar >= 0, bar >= 0 ? m_toolTip(bar) : QString());
}

void CandidateHoverArea::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    m_shown = -1;
    ChartStyle::showToolTip(m_chart, false, QString());
}

} // namespace zev

#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QPointF>
#include <QString>
#include <vector>

class QAbstractSeries;
class QChart;
class QGraphicsSimpleTextItem;

namespace zev {

/// One point of a line chart and what is written above it.
struct PointLabel {
    QPointF point; ///< in the values of the series' axes
    QString text;
};

/// Writes a text below and to the right of each point of a line chart
/// (left or above it where the plot ends), in the line's colour,
/// following the chart's plot area as it is resized. When the texts would
/// cover each other or leave the plot (a narrow window), none is written;
/// the points' tool-tips still say everything.
class PointValueLabels : public QGraphicsObject {
    Q_OBJECT

public:
    /// Adds itself to the chart, which owns it; `series` is the series whose
    /// axes place the points.
    PointValueLabels(QChart *chart, QAbstractSeries *series, const QColor &colour, std::vector<PointLabel> labels);

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    /// Whether the texts are written (they fit).
    bool valuesShown() const { return m_valuesShown; }

private:
    void arrange();

    QChart *m_chart;
    QAbstractSeries *m_series;
    std::vector<PointLabel> m_labels;
    std::vector<QGraphicsSimpleTextItem *> m_texts;
    bool m_valuesShown = true;
};

} // namespace zev

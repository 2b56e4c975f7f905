#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QString>
#include <vector>

class QAbstractSeries;
class QChart;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;

namespace zev {

/// One bar of a bar chart, as BarValueLabels marks it.
struct BarLabel {
    int category = 0;   ///< its category's place on the category axis
    int position = 0;   ///< which of the bars side by side in the category, from the left (or the bottom)
    int sideBySide = 1; ///< how many bars stand side by side in each category
    double value = 0.0;
    QString text; ///< the value as written beside the bar
    QColor colour;
};

/// Writes each bar's value beyond its end, in the bar's colour, and marks a
/// bar too short to see with a thick stroke at zero in its colour: a
/// response held at zero by a restriction shows as a stroke on the zero
/// line and "0.00", not as nothing. When the values no longer fit beside
/// their bars or would cover each other (a narrow window, many bars, close
/// values side by side), the values are left out and the strokes stay; the
/// tool-tips still give every value.
///
/// It follows the chart's plot area as the chart is resized. The bars are
/// those of a QBarSeries (or its horizontal or stacked forms) whose bars
/// take `barWidth` of each category, the series' own setting.
class BarValueLabels : public QGraphicsObject {
    Q_OBJECT

public:
    /// Adds itself to the chart, which owns it; `series` is the bar series
    /// whose axes place the bars.
    BarValueLabels(QChart *chart, QAbstractSeries *series, Qt::Orientation bars, double barWidth,
                   std::vector<BarLabel> labels);

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    /// Whether the values are written (they fit beside their bars).
    bool valuesShown() const { return m_valuesShown; }

private:
    void arrange();
    /// The bar's rectangle on the chart, its end and its base (at zero).
    QRectF barRect(const BarLabel &label) const;
    /// Where value k is written.
    QRectF placeValue(size_t k) const;

    QChart *m_chart;
    QAbstractSeries *m_series;
    Qt::Orientation m_bars;
    double m_barWidth;
    std::vector<BarLabel> m_labels;
    std::vector<QGraphicsSimpleTextItem *> m_texts;
    std::vector<QGraphicsRectItem *> m_strokes;
    bool m_valuesShown = true;
};

} // namespace zev

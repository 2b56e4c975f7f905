#include "PointValueLabels.h"

#include <QAbstractSeries>
#include <QBrush>
#include <QChart>
#include <QFont>
#include <QGraphicsSimpleTextItem>

#include <algorithm>

namespace zev {

namespace {

constexpr qreal kSide = 5.0; // between a point and its text, room for the marker

} // namespace

PointValueLabels::PointValueLabels(QChart *chart, QAbstractSeries *series, const QColor &colour,
                                   std::vector<PointLabel> labels)
    : QGraphicsObject(chart), m_chart(chart), m_series(series), m_labels(std::move(labels))
{
    setZValue(20); // over the lines
    QFont font = chart->font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    for (const PointLabel &label : m_labels) {
        auto *text = new QGraphicsSimpleTextItem(label.text, this);
        text->setFont(font);
        text->setBrush(colour.darker(125));
        m_texts.push_back(text);
    }
    connect(chart, &QChart::plotAreaChanged, this, &PointValueLabels::arrange);
    arrange();
}

void PointValueLabels::arrange()
{
    const QRectF plot = m_chart->plotArea();
    std::vector<QRectF> places;
    m_valuesShown = true;
    for (size_t k = 0; k < m_labels.size(); ++k) {
        const QPointF at = m_chart->mapToPosition(m_labels[k].point, m_series);
        const QSizeF size = m_texts[k]->boundingRect().size();
        // Below the point and to its right: a rising curve comes in from
        // the lower left and leaves upwards, and reference lines lie above
        // it. Where the plot ends, to the left instead; near the bottom of
        // the plot, above.
        QRectF place(QPointF(at.x() + kSide, at.y() + kSide), size);
        if (place.right() > plot.right())
            place.moveRight(at.x() - kSide);
        if (place.bottom() > plot.bottom())
            place.moveBottom(at.y() - kSide);
        const bool free = std::none_of(places.begin(), places.end(),
                                       [&place](const QRectF &other) { return other.intersects(place); });
        m_valuesShown = m_valuesShown && free && plot.contains(place);
        places.push_back(place);
    }
    for (size_t k = 0; k < m_labels.size(); ++k) {
        m_texts[k]->setPos(places[k].topLeft());
        m_texts[k]->setVisible(m_valuesShown);
    }
}

} // namespace zev

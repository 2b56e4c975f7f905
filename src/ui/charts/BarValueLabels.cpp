#include "BarValueLabels.h"

#include <QAbstractSeries>
#include <QBrush>
#include <QChart>
#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace zev {

namespace {

constexpr qreal kGap = 3.0;         // between a bar's end and its value
constexpr qreal kStroke = 3.0;      // thickness of the stroke that marks a bar at zero
constexpr qreal kShortestBar = 2.0; // a bar shorter than this (in pixels) gets the stroke

} // namespace

BarValueLabels::BarValueLabels(QChart *chart, QAbstractSeries *series, Qt::Orientation bars, double barWidth,
                               std::vector<BarLabel> labels)
    : QGraphicsObject(chart), m_chart(chart), m_series(series), m_bars(bars), m_barWidth(barWidth),
      m_labels(std::move(labels))
{
    setZValue(20); // over the bars and the zero line
    QFont font = chart->font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    for (const BarLabel &label : m_labels) {
        auto *text = new QGraphicsSimpleTextItem(label.text, this);
        text->setFont(font);
        m_texts.push_back(text);
        auto *stroke = new QGraphicsRectItem(this);
        stroke->setPen(Qt::NoPen);
        stroke->setBrush(label.colour);
        m_strokes.push_back(stroke);
    }
    connect(chart, &QChart::plotAreaChanged, this, &BarValueLabels::arrange);
    arrange();
}

QRectF BarValueLabels::barRect(const BarLabel &label) const
{
    // The series lays bars out in axis values: category c spans c ± w/2,
    // shared by `sideBySide` bars from its left (or bottom) end.
    const double start = label.category - m_barWidth / 2.0 + label.position * m_barWidth / label.sideBySide;
    const double end = start + m_barWidth / label.sideBySide;
    const double value = std::isfinite(label.value) ? label.value : 0.0;
    if (m_bars == Qt::Vertical)
        return QRectF(m_chart->mapToPosition(QPointF(start, value), m_series),
                      m_chart->mapToPosition(QPointF(end, 0.0), m_series))
            .normalized();
    return QRectF(m_chart->mapToPosition(QPointF(0.0, start), m_series),
                  m_chart->mapToPosition(QPointF(value, end), m_series))
        .normalized();
}

void BarValueLabels::arrange()
{
    // Values wider than their bar's share of the category would run into
    // the next bar's.
    m_valuesShown = true;
    for (size_t k = 0; k < m_labels.size(); ++k) {
        const QRectF bar = barRect(m_labels[k]);
        const QSizeF text = m_texts[k]->boundingRect().size();
        if (m_bars == Qt::Horizontal ? text.height() > bar.height() + 2.0 : text.width() > bar.width() + kGap * 2)
            m_valuesShown = false;
    }
    // Nor may two values cover each other: a value that would cover one
    // placed before it (neighbours of nearly equal size) moves one line
    // further out, or two; failing that, no value is written.
    std::vector<QRectF> places;
    const QRectF plot = m_chart->plotArea();
    for (size_t k = 0; k < m_labels.size() && m_valuesShown; ++k) {
        const QRectF first = placeValue(k);
        const bool negative = m_labels[k].value < 0.0;
        bool placed = false;
        for (int line = 0; line < 3 && !placed; ++line) {
            const qreal step = (m_bars == Qt::Vertical ? first.height() : first.width()) + 1.0;
            const qreal out = (negative ? 1.0 : -1.0) * (m_bars == Qt::Vertical ? 1.0 : -1.0) * step * line;
            const QRectF at = m_bars == Qt::Vertical ? first.translated(0, out) : first.translated(out, 0);
            const bool free = std::none_of(places.begin(), places.end(), [&at](const QRectF &other) {
                return other.adjusted(-1.5, 0, 1.5, 0).intersects(at);
            });
            if (free && (line == 0 || plot.contains(at))) {
                places.push_back(at);
                placed = true;
            }
        }
        m_valuesShown = placed;
    }
    places.resize(m_labels.size());

    for (size_t k = 0; k < m_labels.size(); ++k) {
        const BarLabel &label = m_labels[k];
        const QRectF bar = barRect(label);
        m_texts[k]->setBrush(places[k].intersects(bar) ? QColor(Qt::white) : label.colour.darker(125));
        m_texts[k]->setPos(places[k].topLeft());
        m_texts[k]->setVisible(m_valuesShown);

        const qreal length = m_bars == Qt::Vertical ? bar.height() : bar.width();
        const bool tooShort = std::isfinite(label.value) && length < kShortestBar;
        if (m_bars == Qt::Vertical)
            m_strokes[k]->setRect(QRectF(bar.left(), bar.bottom() - kStroke / 2.0, bar.width(), kStroke));
        else
            m_strokes[k]->setRect(QRectF(bar.left() - kStroke / 2.0, bar.top(), kStroke, bar.height()));
        m_strokes[k]->setVisible(tooShort);
    }
}

QRectF BarValueLabels::placeValue(size_t k) const
{
    // Beyond the bar's end; where that leaves the plot, inside the bar's end
    // (in white).
    const BarLabel &label = m_labels[k];
    const QRectF bar = barRect(label);
    const QRectF plot = m_chart->plotArea();
    const QSizeF size = m_texts[k]->boundingRect().size();
    const bool negative = label.value < 0.0;
    QRectF at;
    if (m_bars == Qt::Vertical) {
        const qreal y = negative ? bar.bottom() + kGap : bar.top() - kGap - size.height();
        at = QRectF(QPointF(bar.center().x() - size.width() / 2.0, y), size);
        if (!plot.contains(at))
            at.moveTop(negative ? bar.bottom() - kGap - size.height() : bar.top() + kGap);
    } else {
        const qreal x = negative ? bar.left() - kGap - size.width() : bar.right() + kGap;
        at = QRectF(QPointF(x, bar.center().y() - size.height() / 2.0), size);
        if (!plot.contains(at))
            at.moveLeft(negative ? bar.left() + kGap : bar.right() - kGap - size.width());
    }
    return at;
}

} // namespace zev

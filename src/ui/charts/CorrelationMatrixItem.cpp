/*
 * Draws a square matrix of correlations as a graphics widget. layout() derives the title band, the
 * room for row and column names, the cell side, the grid and the colour key from the item's
 * current rect and fonts. Both paint() and cellAt() call it afresh, so drawing and hovering agree
 * after any resize. paint() fills each cell with cellColour(), writes values through m_numbers
 * when cells are large enough, then leaves the names to paintLabels() and the key to paintKey().
 * m_values needs at least as many rows and columns as m_traits has names.
 */
#include "CorrelationMatrixItem.h"

#include "common/EstimateNumberFormat.h"

#include <QFontMetricsF>
#include <QGraphicsSceneHoverEvent>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zev {

namespace {

// Space kept clear on every side of the item.
constexpr qreal kMargin = 8.0;
// Width of the colour key bar.
constexpr qreal kKeyWidth = 14.0;
// Width reserved to the right of the key for its labels.
constexpr qreal kKeyLabels = 30.0;
// Cells with a side below this many pixels show only their colour; the tool-tip still gives the
// value.
constexpr qreal kSmallestCellWithText = 24.0;

// The item draws in the scene's pixels, 1/96 inch each, and its text must
// keep to them on every device: a font sized in points would be set at the
// printer's resolution (600 or 1200 dots per inch) and then scaled again with
// the page, its labels hundreds of points high. So the sizes are pixels, as
// many as the points would take on a screen at 100 %.
int pixelsOf(qreal points)
{
    // For example, 9 points give 12 pixels and 10.5 points give 14.
    return qRound(points * 96.0 / 72.0);
}

const QColor kNegative(0x21, 0x66, 0xac); // blue
const QColor kPositive(0xb2, 0x18, 0x2b); // red
const QColor kUndefined(0xd9, 0xd9, 0xd9);

QColor blend(const QColor &from, const QColor &to, double t)
{
    // Mixes each channel in a straight line: t = 0 gives `from`, t = 1 gives `to`, and t = 0.5 the
    // colour halfway between.
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t));
}

// Flattens the rows, so m_numbers is constructed from every value of the matrix at once.
std::vector<double> allValues(const std::vector<std::vector<double>> &values)
{
    std::vector<double> all;
    for (const auto &row : values)
        all.insert(all.end(), row.begin(), row.end());
    return all;
}

} // namespace

CorrelationMatrixItem::CorrelationMatrixItem(const QString &title, const QString &what, QStringList traits,
                                             std::vector<std::vector<double>> values, QGraphicsItem *parent)
    : QGraphicsWidget(parent), m_title(title), m_what(what), m_traits(std::move(traits)), m_values(std::move(values)),
      m_numbers(allValues(m_values))
{
    setAcceptHoverEvents(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QColor CorrelationMatrixItem::cellColour(double r)
{
    // NaN or infinite values get the grey of an undefined correlation.
    if (!std::isfinite(r))
        return kUndefined;
    // Capped at 1, so r = 1.3 takes the full red, while r = -0.4 takes 40 % of the way from white
    // to blue.
    const double strength = std::min(std::abs(r), 1.0);
    return blend(Qt::white, r < 0.0 ? kNegative : kPositive, strength);
}

QFont CorrelationMatrixItem::labelFont() const
{
    QFont font = this->font();
    font.setPixelSize(pixelsOf(9.0));
    return font;
}

QFont CorrelationMatrixItem::titleFont() const
{
    QFont font = this->font();
    font.setPixelSize(pixelsOf(10.5));
    font.setBold(true);
    return font;
}

QSizeF CorrelationMatrixItem::sizeHint(Qt::SizeHint which, const QSizeF &constraint) const
{
    if (which == Qt::MinimumSize)
        return QSizeF(200, 200);
    if (which == Qt::PreferredSize)
        return QSizeF(400, 400);
    return QGraphicsWidget::sizeHint(which, constraint);
}

CorrelationMatrixItem::Layout CorrelationMatrixItem::layout() const
{
    const QRectF area = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const QFontMetricsF labels(labelFont());
    const QFontMetricsF title(titleFont());
    Layout at;
    at.title = QRectF(area.left(), area.top(), area.width(), title.height() + 10);

    qreal widest = 0;
    for (const QString &trait : m_traits)
        widest = std::max(widest, labels.horizontalAdvance(trait));
    // The names' room is capped at 35 % of the width, plus a 6-pixel gap. With an area 400 wide
    // and a widest name of 200, this gives 140 + 6.
    at.rowLabels = std::min(widest, area.width() * 0.35) + 6;
    const qreal columnLabels = std::min(widest, area.height() * 0.3) + 6;

    // At least 1, so that an empty trait list does not divide by zero.
    const int n = std::max<int>(1, static_cast<int>(m_traits.size()));
    // Width left for the grid after the row names, the 12-pixel gap, the key and its labels.
    const qreal width = area.width() - at.rowLabels - kKeyWidth - kKeyLabels - 12;
    const qreal height = area.height() - at.title.height() - columnLabels;
    // Square cells fit the smaller room, never under 4 pixels. With width 300, height 240 and 6
    // traits, each cell is 40.
    at.cell = std::max<qreal>(4.0, std::min(width, height) / n);
    const qreal side = at.cell * n;
    // The matrix in the middle of the room left for it.
    const qreal left = area.left() + at.rowLabels + std::max<qreal>(0, (width - side) / 2);
    const qreal top = at.title.bottom() + columnLabels;
    at.grid = QRectF(left, top, side, side);
    at.key = QRectF(at.grid.right() + 12, top, kKeyWidth, side);
    return at;
}

void CorrelationMatrixItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const Layout at = layout();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(rect(), Qt::white);

    painter->setFont(titleFont());
    painter->setPen(QColor(0x33, 0x33, 0x33));
    painter->drawText(at.title, Qt::AlignHCenter | Qt::AlignTop, m_title);

    const int n = static_cast<int>(m_traits.size());
    QFont cellFont = labelFont();
    // Cell text is about 30 % of the cell side, from 7 to 14 pixels: a 40-pixel cell gives 12.
    cellFont.setPixelSize(std::clamp(static_cast<int>(at.cell * 0.3), 7, 14));
    painter->setFont(cellFont);
    const bool writeValues = at.cell >= kSmallestCellWithText;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const double r = m_values[size_t(row)][size_t(column)];
            const QRectF cell(at.grid.left() + column * at.cell, at.grid.top() + row * at.cell, at.cell, at.cell);
            const QColor colour = cellColour(r);
            painter->fillRect(cell, colour);
            painter->setPen(QPen(Qt::white, 1));
            painter->drawRect(cell);
            if (!writeValues)
                continue;
            // Dark text on pale cells, white on deep ones.
            painter->setPen(colour.lightnessF() < 0.55 ? Qt::white : QColor(0x22, 0x22, 0x22));
            painter->drawText(cell, Qt::AlignCenter, m_numbers.text(r));
        }
    }
    paintLabels(*painter, at);
    paintKey(*painter, at);
    painter->restore();
}

void CorrelationMatrixItem::paintLabels(QPainter &painter, const Layout &at) const
{
    painter.setFont(labelFont());
    painter.setPen(QColor(0x33, 0x33, 0x33));
    const QFontMetricsF metrics(labelFont());
    const int n = static_cast<int>(m_traits.size());
    for (int k = 0; k < n; ++k) {
        const QString name = metrics.elidedText(m_traits[k], Qt::ElideRight, at.rowLabels - 6);
        const QRectF row(at.grid.left() - at.rowLabels, at.grid.top() + k * at.cell, at.rowLabels - 6, at.cell);
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, name);
        // Column names read upwards, from just above their column.
        const qreal room = at.grid.top() - at.title.bottom() - 6;
        const QString upward = metrics.elidedText(m_traits[k], Qt::ElideRight, room);
        painter.save();
        // Moves to the column's centre just above the grid and turns a quarter left, so the text
        // rect's x runs upward.
        painter.translate(at.grid.left() + (k + 0.5) * at.cell, at.grid.top() - 6);
        painter.rotate(-90);
        painter.drawText(QRectF(0, -at.cell / 2, room, at.cell), Qt::AlignLeft | Qt::AlignVCenter, upward);
        painter.restore();
    }
}

void CorrelationMatrixItem::paintKey(QPainter &painter, const Layout &at) const
{
    // Runs from +1 at the top through white at 0 to -1 at the bottom, with the colours
    // cellColour() gives the cells.
    QLinearGradient gradient(at.key.topLeft(), at.key.bottomLeft());
    gradient.setColorAt(0.0, cellColour(1.0));
    gradient.setColorAt(0.5, cellColour(0.0));
    gradient.setColorAt(1.0, cellColour(-1.0));
    painter.fillRect(at.key, gradient);
    painter.setPen(QColor(0x99, 0x99, 0x99));
    painter.drawRect(at.key);
    painter.setPen(QColor(0x33, 0x33, 0x33));
    const QFontMetricsF metrics(labelFont());
    const struct {
        double value;
        qreal y;
    } ticks[] = {{1.0, at.key.top()}, {0.0, at.key.center().y()}, {-1.0, at.key.bottom()}};
    for (const auto &tick : ticks) {
        // The three ticks read 1, 0 and -1 with no decimals, in the user's locale.
        const QString text = EstimateNumberFormat(QLocale()).fixed(tick.value, 0);
        painter.drawText(QRectF(at.key.right() + 4, tick.y - metrics.height() / 2, kKeyLabels, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

std::pair<int, int> CorrelationMatrixItem::cellAt(const QPointF &point) const
{
    const Layout at = layout();
    if (!at.grid.contains(point))
        return {-1, -1};
    const int n = static_cast<int>(m_traits.size());
    // The minimum keeps a point on the grid's right or bottom edge, which would compute index n,
    // inside the last cell.
    const int column = std::min(n - 1, static_cast<int>((point.x() - at.grid.left()) / at.cell));
    const int row = std::min(n - 1, static_cast<int>((point.y() - at.grid.top()) / at.cell));
    return {row, column};
}

QString CorrelationMatrixItem::cellToolTip(int row, int column) const
{
    const double r = m_values[size_t(row)][size_t(column)];
    QString text = m_what + QStringLiteral(" of ") + m_traits[row] + QStringLiteral(" and ") + m_traits[column]
        + QStringLiteral(": ") + m_numbers.fullText(r);
    // Adds a reason to the tool-tip for a correlation that could not be computed.
    if (!std::isfinite(r))
        text += QStringLiteral(" (not defined: a variance is not above zero)");
    return text;
}

void CorrelationMatrixItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    const auto [row, column] = cellAt(event->pos());
    // An empty text outside the grid removes the tool-tip.
    setToolTip(row < 0 ? QString() : cellToolTip(row, column));
    QGraphicsWidget::hoverMoveEvent(event);
}

} // namespace zev

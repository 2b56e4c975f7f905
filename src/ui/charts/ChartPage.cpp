/*
 * Lays a chart page out as one chart and draws an optional origin line across its top. setOrigin
 * reserves the line's height by enlarging the layout's top margin, and paint writes the text,
 * right-aligned, into that band.
 */
#include "ChartPage.h"

#include <QFontMetricsF>
#include <QGraphicsLinearLayout>
#include <QPainter>

namespace zev {

void ChartPage::setSingleChart(QGraphicsWidget *chart)
{
    auto *page = new QGraphicsLinearLayout(Qt::Horizontal);
    page->setContentsMargins(0, 0, 0, 0);
    page->addItem(chart);
    setLayout(page);
}

// In the scene's pixels, so the line keeps its size on a printer too.
QFont ChartPage::originFont() const
{
    QFont font = this->font();
    font.setPixelSize(12);
    font.setItalic(true);
    return font;
}

void ChartPage::setOrigin(const QString &origin)
{
    m_origin = origin;
    // Six pixels of padding are added to the font height; an empty origin reserves nothing.
    const qreal height = origin.isEmpty() ? 0.0 : QFontMetricsF(originFont()).height() + 6;
    // The line takes its room from the top of the page's layout.
    if (QGraphicsLayout *charts = layout()) {
        qreal left = 0, top = 0, right = 0, bottom = 0;
        charts->getContentsMargins(&left, &top, &right, &bottom);
        // Taking off the old height before adding the new keeps repeated calls from stacking up:
        // top 20, old 20, new 20 leaves 20. Without a layout yet, only the height is recorded, and
        // a layout set afterwards gets no room for the line.
        charts->setContentsMargins(left, top - m_originHeight + height, right, bottom);
    }
    m_originHeight = height;
    update();
}

void ChartPage::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    QGraphicsWidget::paint(painter, option, widget);
    if (m_origin.isEmpty())
        return;
    painter->save();
    painter->setFont(originFont());
    // An origin beginning with "Earlier" is drawn in red; any other origin is drawn in grey.
    painter->setPen(m_origin.startsWith(QStringLiteral("Earlier")) ? QColor(0xb2, 0x18, 0x2b)
                                                                   : QColor(0x55, 0x55, 0x55));
    // The text sits 8 pixels in from each side and 2 from the top, inside the band that setOrigin
    // reserved.
    painter->drawText(QRectF(8, 2, size().width() - 16, m_originHeight - 2), Qt::AlignRight | Qt::AlignVCenter,
                      m_origin);
    painter->restore();
}

} // namespace zev

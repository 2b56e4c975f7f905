#include "ChartPageView.h"

#include <QGraphicsScene>
#include <QResizeEvent>

namespace zev {

ChartPageView::ChartPageView(QWidget *parent) : QGraphicsView(parent)
{
    setScene(new QGraphicsScene(this));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setBackgroundBrush(Qt::white);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Reachable with Tab, so a screen reader can read the chart's summary;
    // the view takes the focus, not its drawing area (which would be a
    // second, nameless stop). The drawing area passes its policy on to the
    // view, so the view's own comes second.
    viewport()->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
}

void ChartPageView::setPage(std::unique_ptr<ChartPage> page)
{
    if (m_page) {
        scene()->removeItem(m_page);
        delete m_page;
    }
    m_page = page.release();
    if (m_page)
        scene()->addItem(m_page);
    QString description = m_page ? m_page->summary() : QString();
    if (m_page && !m_page->origin().isEmpty())
        description += QLatin1Char(' ') + m_page->origin() + QLatin1Char('.');
    setAccessibleDescription(description);
    fitPage();
}

QSize ChartPageView::sizeHint() const
{
    return QSize(900, 560);
}

QSize ChartPageView::minimumSizeHint() const
{
    return QSize(480, 320);
}

void ChartPageView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fitPage();
}

void ChartPageView::fitPage()
{
    const QSizeF size = viewport()->size();
    scene()->setSceneRect(QRectF(QPointF(0, 0), size));
    if (m_page)
        m_page->resize(size);
}

} // namespace zev

#include "ChartPage.h"

#include <QGraphicsLinearLayout>

namespace zev {

void ChartPage::setSingleChart(QGraphicsWidget *chart)
{
    auto *page = new QGraphicsLinearLayout(Qt::Horizontal);
    page->setContentsMargins(0, 0, 0, 0);
    page->addItem(chart);
    setLayout(page);
}

} // namespace zev

/*
 * Makes assistive tools see each zev::ChartPageView as a chart: a factory registered with Qt's
 * accessibility layer wraps views of that class and returns nullptr for every other object.
 */
#include "AccessibleChartView.h"

#include "ChartPageView.h"

namespace zev {

namespace {

QAccessibleInterface *chartViewFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("zev::ChartPageView") && object && object->isWidgetType())
        return new AccessibleChartView(static_cast<ChartPageView *>(object));
    return nullptr;
}

} // namespace

AccessibleChartView::AccessibleChartView(ChartPageView *view) : QAccessibleWidget(view, QAccessible::Chart)
{}

void AccessibleChartView::install()
{
    // The function-local static runs the lambda on the first call only, so repeated install()
    // calls register the factory once.
    static const bool installed = [] {
        QAccessible::installFactory(&chartViewFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace zev

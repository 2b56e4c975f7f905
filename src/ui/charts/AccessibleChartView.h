#pragma once

#include <QAccessibleWidget>

namespace zev {

class ChartPageView;

/// What assistive tools see of a chart view: a chart (not a blank pane),
/// named for its chart ("Responses chart") and described by its page's
/// summary, every value it draws.
///
/// install() puts this description in place for every ChartPageView; it is
/// safe to call more than once.
class AccessibleChartView : public QAccessibleWidget {
public:
    explicit AccessibleChartView(ChartPageView *view);

    static void install();
};

} // namespace zev

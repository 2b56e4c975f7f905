#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

class QTabBar;

namespace zev {

/// What assistive tools see of a tab bar: a list of page tabs, each with
/// its text, its place on the screen, whether it is the current one and,
/// unlike Qt's own description, whether it is disabled. The Index window
/// greys out its Data and Result Data tabs; a screen reader must hear that
/// they cannot be chosen, not only see it.
///
/// install() puts this description in place for every QTabBar of the
/// program; it is safe to call more than once.
class AccessibleTabBar : public QAccessibleWidget {
public:
    explicit AccessibleTabBar(QTabBar *tabBar);
    ~AccessibleTabBar() override;

    /// Makes QAccessible use this class for tab bars from now on.
    static void install();

    QTabBar *tabBar() const;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    /// The name is the current tab's text, as Qt's own tab bar has it.
    QString text(QAccessible::Text t) const override;

private:
    /// The tabs' descriptions, made when first asked for and registered with
    /// QAccessible, which owns them; they are let go with the tab bar's.
    mutable QHash<int, QAccessible::Id> m_tabs;
};

} // namespace zev

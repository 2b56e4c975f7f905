/*
 * Installs a factory that gives every QTabBar widget an AccessibleTabBar. Its children are
 * AccessibleTab interfaces, created on first request for each index, registered with Qt and cached
 * in m_tabs by index. The cached interfaces are deleted along with the bar's interface. When the
 * bar has no accessible name, it takes the name of its current tab.
 */
#include "AccessibleTabBar.h"

#include "AccessibleTab.h"

#include <QTabBar>

namespace zev {

namespace {

QAccessibleInterface *tabBarFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QTabBar") && object && object->isWidgetType())
        return new AccessibleTabBar(static_cast<QTabBar *>(object));
    return nullptr;
}

} // namespace

AccessibleTabBar::AccessibleTabBar(QTabBar *tabBar) : QAccessibleWidget(tabBar, QAccessible::PageTabList)
{}

AccessibleTabBar::~AccessibleTabBar()
{
    // After registration Qt holds these interfaces by id, so they are deleted through their ids.
    for (QAccessible::Id id : std::as_const(m_tabs))
        QAccessible::deleteAccessibleInterface(id);
}

void AccessibleTabBar::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&tabBarFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QTabBar *AccessibleTabBar::tabBar() const
{
    return static_cast<QTabBar *>(object());
}

int AccessibleTabBar::childCount() const
{
    return tabBar()->count();
}

QAccessibleInterface *AccessibleTabBar::child(int index) const
{
    if (index < 0 || index >= tabBar()->count())
        return nullptr;
    // Caching by index makes repeated queries for a tab return the same interface.
    if (const auto found = m_tabs.constFind(index); found != m_tabs.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto *tab = new AccessibleTab(tabBar(), index);
    m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
    return tab;
}

int AccessibleTabBar::indexOfChild(const QAccessibleInterface *child) const
{
    for (auto it = m_tabs.constBegin(); it != m_tabs.constEnd(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    }
    return -1;
}

QAccessibleInterface *AccessibleTabBar::childAt(int x, int y) const
{
    const QPoint at = tabBar()->mapFromGlobal(QPoint(x, y));
    // tabAt() returns -1 off every tab, and child() then returns nullptr.
    return child(tabBar()->tabAt(at));
}

QString AccessibleTabBar::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && tabBar()->accessibleName().isEmpty()) {
        const int current = tabBar()->currentIndex();
        // With no accessible name and the current tab "&Data", the bar's name is "Data".
        return current < 0 ? QString() : child(current)->text(QAccessible::Name);
    }
    return QAccessibleWidget::text(t);
}

} // namespace zev

/*
 * Describes one tab of a QTabBar to assistive tools, identified only by the bar and the tab's
 * index. It has no QObject of its own, so AccessibleTabBar registers it with Qt. The bar is held
 * through a QPointer: once the bar is gone, or the index is no longer below the tab count, queries
 * return empty values or an invalid state. Pressing the tab makes it current, but only when it is
 * enabled.
 */
#include "AccessibleTab.h"

#include <QTabBar>
#include <QWidget>

namespace zev {

namespace {

// A tab's text with its mnemonic marks taken out ("&&" shows as "&").
QString withoutMnemonics(QString text)
{
    // "Result &Data" gives "Result Data", and "A&&B" gives "A&B". A lone trailing "&" is kept,
    // because nothing follows it.
    QString plain;
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text.at(k) == QLatin1Char('&') && k + 1 < text.size())
            ++k;
        plain.append(text.at(k));
    }
    return plain;
}

} // namespace

AccessibleTab::AccessibleTab(QTabBar *tabBar, int index) : m_tabBar(tabBar), m_index(index)
{}

bool AccessibleTab::isValid() const
{
    // The QPointer turns null when the bar is destroyed, and a removed tab leaves m_index at or
    // past count().
    return m_tabBar && m_index < m_tabBar->count();
}

QWindow *AccessibleTab::window() const
{
    return isValid() ? m_tabBar->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AccessibleTab::parent() const
{
    return QAccessible::queryAccessibleInterface(m_tabBar.data());
}

QString AccessibleTab::text(QAccessible::Text t) const
{
    if (!isValid())
        return QString();
    switch (t) {
    case QAccessible::Name: {
        const QString name = m_tabBar->accessibleTabName(m_index);
        return name.isEmpty() ? withoutMnemonics(m_tabBar->tabText(m_index)) : name;
    }
    case QAccessible::Description:
        return m_tabBar->tabToolTip(m_index);
    default:
        return QString();
    }
}

QRect AccessibleTab::rect() const
{
    if (!isValid())
        return QRect();
    const QRect tab = m_tabBar->tabRect(m_index);
    // tabRect() is in the bar's coordinates, so its top-left corner is mapped to the screen.
    return QRect(m_tabBar->mapToGlobal(tab.topLeft()), tab.size());
}

QAccessible::State AccessibleTab::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const bool enabled = m_tabBar->isEnabled() && m_tabBar->isTabEnabled(m_index);
    const bool current = m_index == m_tabBar->currentIndex();
    state.disabled = !enabled;
    state.invisible = !m_tabBar->isVisible() || !m_tabBar->isTabVisible(m_index);
    state.focusable = enabled;
    state.selectable = enabled;
    state.selected = current;
    // A tab is reported as focused only when it is the current tab and the bar holds keyboard
    // focus.
    state.focused = current && m_tabBar->hasFocus();
    return state;
}

void *AccessibleTab::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is offered; every other type gives nullptr.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

QStringList AccessibleTab::actionNames() const
{
    return {pressAction()};
}

void AccessibleTab::doAction(const QString &actionName)
{
    if (actionName == pressAction() && isValid() && m_tabBar->isTabEnabled(m_index))
        m_tabBar->setCurrentIndex(m_index);
}

} // namespace zev

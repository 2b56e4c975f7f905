/*
 * Gives assistive tools a description of any QComboBox that has an accessible name of its own, by
 * way of a factory that Qt consults when it builds an interface for a widget. The interface
 * reports the current item three ways: as the Value text, as read-only text through
 * QAccessibleTextInterface, and as the description when the list has none. Its single child is the
 * drop-down view, and its actions open or close the popup. install() must run before a tool first
 * asks for a list, because an interface Qt has already built for that list stays as it is.
 */
#include "AccessibleComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <algorithm>

namespace zev {

namespace {

// Returns nullptr for other classes, for non-widgets and for unnamed lists, so Qt uses its own
// interface for those.
QAccessibleInterface *comboBoxFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QComboBox") || !object || !object->isWidgetType())
        return nullptr;
    auto *comboBox = static_cast<QComboBox *>(object);
    return comboBox->accessibleName().isEmpty() ? nullptr : new AccessibleComboBox(comboBox);
}

} // namespace

AccessibleComboBox::AccessibleComboBox(QComboBox *comboBox) : QAccessibleWidget(comboBox, QAccessible::ComboBox)
{
    // Qt keeps one description per list for the list's life, so this is
    // connected once.
    QObject::connect(comboBox, &QComboBox::currentIndexChanged, comboBox, [comboBox] {
        // Each change of item is announced as a change of description and of value. A text update
        // follows that replaces the text from offset 0 with the new item. The combo box is the
        // connection's context, so the connection ends when the box is destroyed.
        for (QAccessible::Event change : {QAccessible::DescriptionChanged, QAccessible::ValueChanged}) {
            QAccessibleEvent event(comboBox, change);
            QAccessible::updateAccessibility(&event);
        }
        QAccessibleTextUpdateEvent text(comboBox, 0, QString(), comboBox->currentText());
        QAccessible::updateAccessibility(&text);
    });
}

void AccessibleComboBox::install()
{
    // A function-local static is initialised once, so the factory is installed only on the first
    // call.
    static const bool installed = [] {
        QAccessible::installFactory(&comboBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QComboBox *AccessibleComboBox::comboBox() const
{
    return static_cast<QComboBox *>(object());
}

QString AccessibleComboBox::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return comboBox()->currentText();
    // A description of the list's own takes precedence; the current item stands in only when that
    // description is empty.
    if (t == QAccessible::Description && comboBox()->accessibleDescription().isEmpty())
        return comboBox()->currentText();
    return QAccessibleWidget::text(t); // the name is the widget's accessible name
}

void *AccessibleComboBox::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

// The text is read-only, so there is never a selection, and the range is reported as empty at 0.
void AccessibleComboBox::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString AccessibleComboBox::text(int startOffset, int endOffset) const
{
    const QString item = comboBox()->currentText();
    // With the item "Four", text(1, -1) makes endOffset 4 and returns "our". text(6, 2) clamps the
    // start to 2 and returns "".
    if (endOffset < 0 || endOffset > item.size())
        endOffset = item.size();
    startOffset = std::clamp(startOffset, 0, endOffset);
    return item.mid(startOffset, endOffset - startOffset);
}

int AccessibleComboBox::characterCount() const
{
    return static_cast<int>(comboBox()->currentText().size());
}

// No text attributes are kept, so the range is empty at the given offset.
QString AccessibleComboBox::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return QString();
}

QAccessible::State AccessibleComboBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // The list counts as expanded exactly while its popup view is visible.
    state.expanded = comboBox()->view()->isVisible();
    return state;
}

// The one child is the list of items that drops down.
int AccessibleComboBox::childCount() const
{
    return 1;
}

QAccessibleInterface *AccessibleComboBox::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(comboBox()->view()) : nullptr;
}

int AccessibleComboBox::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child->object() == comboBox()->view() ? 0 : -1;
}

QStringList AccessibleComboBox::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

// Both actions toggle the popup: it closes if open and opens otherwise.
void AccessibleComboBox::doAction(const QString &actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    if (comboBox()->view()->isVisible())
        comboBox()->hidePopup();
    else
        comboBox()->showPopup();
}

} // namespace zev

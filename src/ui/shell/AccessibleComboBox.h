#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace zev {

/// What assistive tools see of a drop-down list that has an accessible name
/// of its own: that name, with the chosen item as its value. On Linux Qt's
/// own description names a drop-down list after its current item, so the
/// Index window's list of decimal places would be announced as "4" instead
/// of "Decimal places". Lists without a name of their own keep Qt's
/// description.
///
/// The chosen item must reach a screen reader too. Over AT-SPI (Linux) Qt
/// 6.4 passes neither a list's Value text nor its selected item, so the item
/// is also the list's text (the AT-SPI Text interface, read-only, as an
/// editable list's would be) and its description when the list has none of
/// its own; a change of item is announced as a change of both.
///
/// install() puts this description in place; it is safe to call more than
/// once. It applies to lists named before a tool first asks for them.
class AccessibleComboBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleComboBox(QComboBox *comboBox);

    static void install();

    QComboBox *comboBox() const;

    void *interface_cast(QAccessible::InterfaceType type) override;

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Opening and closing the list, as Qt's own description offers.
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    // The chosen item as read-only text.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;
};

} // namespace zev

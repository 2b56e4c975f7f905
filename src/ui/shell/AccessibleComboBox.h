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
/// install() puts this description in place; it is safe to call more than
/// once. It applies to lists named before a tool first asks for them.
class AccessibleComboBox : public QAccessibleWidget {
public:
    explicit AccessibleComboBox(QComboBox *comboBox);

    static void install();

    QComboBox *comboBox() const;

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Opening and closing the list, as Qt's own description offers.
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
};

} // namespace zev

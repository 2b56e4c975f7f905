#pragma once

#include <QString>
#include <vector>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace zev::test {

/// A control as assistive tools see it.
struct AccessibleControl {
    QString name;
    QString description;
    QString what; ///< role, class, objectName and index, for messages
    QObject *object = nullptr;
    bool disabled = false;
};

/// Every control of the window that a user can reach: the accessible objects
/// that are showing and can take the focus, walked from the window down. A
/// list, table or tree counts as one control; its items are its content.
std::vector<AccessibleControl> reachableControls(QWidget *window);

/// Every object the window's accessible tree holds, shown or not.
std::vector<QObject *> accessibleObjects(QWidget *window);

} // namespace zev::test

/*
 * Walks a window's accessible tree depth first to list what assistive tools see. walk visits every
 * child and only goes deeper when the visitor returns true. reachableControls stops at invisible
 * nodes and at item views, and records each focusable node. accessibleObjects records every node
 * that has an object, with no pruning.
 */
#include "AccessibleTree.h"

#include <QAccessible>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace zev::test {

namespace {

bool isItemView(QAccessible::Role role)
{
    return role == QAccessible::Table || role == QAccessible::List || role == QAccessible::Tree;
}

QString describe(QAccessibleInterface *node)
{
    // Builds a label for failure messages. A QLineEdit named txtIndex with an "index" property of
    // 2 gives "role … QLineEdit txtIndex(2)".
    QString what = QStringLiteral("role %1").arg(static_cast<int>(node->role()));
    if (QObject *object = node->object()) {
        what += QLatin1Char(' ') + QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ')
            + object->objectName();
        const QVariant index = object->property("index");
        if (index.isValid())
            what += QStringLiteral("(%1)").arg(index.toInt());
    }
    return what;
}

void walk(QAccessibleInterface *node, const std::function<bool(QAccessibleInterface *)> &visit)
{
    for (int k = 0; k < node->childCount(); ++k) {
        QAccessibleInterface *child = node->child(k);
        // Null children are skipped, and a false return from the visitor prunes that child's
        // subtree.
        if (child && visit(child))
            walk(child, visit);
    }
}

} // namespace

std::vector<AccessibleControl> reachableControls(QWidget *window)
{
    std::vector<AccessibleControl> controls;
    walk(QAccessible::queryAccessibleInterface(window), [&controls](QAccessibleInterface *node) {
        const QAccessible::State state = node->state();
        // An invisible node is not recorded, and nothing beneath it is walked.
        if (state.invisible)
            return false;
        if (state.focusable)
            controls.push_back({node->text(QAccessible::Name), node->text(QAccessible::Description), describe(node),
                                node->object(), bool(state.disabled)});
        // A table, list or tree is recorded as one control, but its items are not walked.
        return !isItemView(node->role());
    });
    return controls;
}

std::vector<QObject *> accessibleObjects(QWidget *window)
{
    std::vector<QObject *> objects;
    walk(QAccessible::queryAccessibleInterface(window), [&objects](QAccessibleInterface *node) {
        if (node->object())
            objects.push_back(node->object());
        // Always descends, so hidden nodes and their objects are included too.
        return true;
    });
    return objects;
}

} // namespace zev::test

#pragma once

#include "common/IndexWindowBoxes.h"

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

class QLineEdit;
class QWidget;

namespace zev {

/// The one map from (control name, index) to the text boxes of the Index
/// window. It creates every box of indexWindowBoxes() with its initial text,
/// so no box is listed twice and none can be missed; the window then only
/// places the boxes in its layouts.
///
/// Naming: a box's objectName is its control name ("txtIndex"); a box of a
/// numbered row also carries the dynamic property "index" (int, 1-based), a
/// single box has no such property.
class IndexBoxRegistry {
public:
    /// Makes the text box for a control name; the registry sets its name,
    /// index and text. It must return a new box owned by a widget.
    using BoxFactory = std::function<QLineEdit *(const QString &name)>;

    /// The dynamic property that holds a row box's index.
    static const char *const kIndexProperty;

    /// Creates every box through the factory.
    explicit IndexBoxRegistry(const BoxFactory &makeBox);

    /// The box (name, index); index kNoIndex for a single box. An index
    /// outside the row (or any index for a single box) raises
    /// ZevError(SubscriptOutOfRange); an unknown name raises std::logic_error.
    QLineEdit *box(const QString &name, int index = kNoIndex) const;

    /// The boxes of a row in index order (a single box: that box alone).
    /// An unknown name raises std::logic_error.
    const std::vector<QLineEdit *> &row(const QString &name) const;

private:
    struct Row {
        int first = kNoIndex;
        std::vector<QLineEdit *> boxes;
    };
    const Row &find(const QString &name) const;

    QHash<QString, Row> m_rows;
};

} // namespace zev

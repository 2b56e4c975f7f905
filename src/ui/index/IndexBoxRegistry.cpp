/*
 * Creates every Index window text box once, from the indexWindowBoxes() table, and hands the boxes
 * out by control name and index. The constructor fills a hash of rows. box() and row() both go
 * through find(), so an unknown name fails the same way everywhere.
 */
#include "IndexBoxRegistry.h"

#include "matrix/ZevError.h"

#include <QLineEdit>
#include <stdexcept>

namespace zev {

const char *const IndexBoxRegistry::kIndexProperty = "index";

IndexBoxRegistry::IndexBoxRegistry(const BoxFactory &makeBox)
{
    for (const BoxRow &boxRow : indexWindowBoxes()) {
        Row row;
        row.first = boxRow.first;
        // A row spans first to last inclusive: first 1 and last 10 give 10 boxes. A single box
        // counts as one.
        const int size = boxRow.isRow() ? boxRow.last - boxRow.first + 1 : 1;
        // A negative initialCount gives initialText to every box of the row. Otherwise only the
        // first initialCount boxes get it and the rest start empty.
        const int filled = boxRow.initialCount < 0 ? size : boxRow.initialCount;
        for (int k = 0; k < size; ++k) {
            QLineEdit *box = makeBox(boxRow.name);
            box->setObjectName(boxRow.name);
            if (boxRow.isRow())
                box->setProperty(kIndexProperty, boxRow.first + k);
            box->setText(k < filled ? boxRow.initialText : QString());
            row.boxes.push_back(box);
        }
        m_rows.insert(boxRow.name, row);
    }
}

const IndexBoxRegistry::Row &IndexBoxRegistry::find(const QString &name) const
{
    const auto it = m_rows.constFind(name);
    if (it == m_rows.constEnd())
        throw std::logic_error("unknown Index window box: " + name.toStdString());
    return *it;
}

QLineEdit *IndexBoxRegistry::box(const QString &name, int index) const
{
    const Row &row = find(name);
    // A single box accepts only kNoIndex.
    if (row.first == kNoIndex) {
        if (index != kNoIndex)
            throw ZevError(ErrorKind::SubscriptOutOfRange);
        return row.boxes.front();
    }
    // Row boxes are stored from index `first` on, so in a row starting at 1, index 3 is element 2.
    const int offset = index - row.first;
    if (index == kNoIndex || offset < 0 || offset >= static_cast<int>(row.boxes.size()))
        throw ZevError(ErrorKind::SubscriptOutOfRange);
    return row.boxes[static_cast<size_t>(offset)];
}

const std::vector<QLineEdit *> &IndexBoxRegistry::row(const QString &name) const
{
    return find(name).boxes;
}

} // namespace zev

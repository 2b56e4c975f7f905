/*
 * Reads and writes the window's boxes through IndexWindowModel, converting texts with one
 * NumberText built from the window's locale at construction. Messages go through tell(), which
 * shows the message before any focus move.
 */
#include "IndexBoxes.h"

namespace zev {

IndexBoxes::IndexBoxes(IndexWindowModel &window) : m_window(window), m_numbers(window.locale())
{}

QString IndexBoxes::text(const QString &name, int index) const
{
    return m_window.text(name, index);
}

bool IndexBoxes::isEmpty(const QString &name, int index) const
{
    return m_window.text(name, index).isEmpty();
}

int IndexBoxes::whole(const QString &name, int index) const
{
    return m_numbers.toWhole(m_window.text(name, index));
}

double IndexBoxes::real(const QString &name, int index) const
{
    return m_numbers.toReal(m_window.text(name, index));
}

double IndexBoxes::cell(MatrixGridId grid, int row, int column) const
{
    return m_numbers.toReal(m_window.cell(grid, row, column));
}

int IndexBoxes::leadingCount(const QString &name, int size) const
{
    int count = 0;
    // Counting stops at the first empty box: with boxes 1, 2 and 4 filled, the count is 2.
    while (count < size && !isEmpty(name, count + 1))
        ++count;
    return count;
}

void IndexBoxes::show(const QString &name, int index, double value)
{
    m_window.setText(name, index, m_numbers.toText(value));
}

double IndexBoxes::showAndReadBack(const QString &name, int index, double value)
{
    show(name, index, value);
    // The value is read from the box again, so the caller gets it rounded as the box shows it.
    return real(name, index);
}

void IndexBoxes::showCount(const QString &name, int count)
{
    m_window.setText(name, kNoIndex, QString::number(count));
}

void IndexBoxes::clear(const QString &name, int index)
{
    m_window.setText(name, index, QString());
}

void IndexBoxes::tell(const Message &message, const QString &focusName, int focusIndex)
{
    m_window.showMessage(message);
    if (!focusName.isEmpty())
        m_window.setFocus(focusName, focusIndex);
}

} // namespace zev

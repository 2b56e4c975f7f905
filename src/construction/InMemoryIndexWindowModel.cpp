/*
 * Keeps the Index window's boxes, grids, checkboxes and messages in memory, built from
 * indexWindowBoxes() and the grids' trait headings. Each named row keeps its first and last index
 * and one text per index, and a single box (first == kNoIndex) keeps one text. Every box read or
 * write, and setFocus(), goes through the const box() lookup, which caches the row found last. An
 * unknown name raises std::logic_error, and an index outside the row raises
 * ZevError(SubscriptOutOfRange). loadData() turns numbers into locale texts and loads them through
 * loadDataSet, as Load Data does.
 */
#include "InMemoryIndexWindowModel.h"

#include "dataset/DataSetTexts.h"
#include "common/NumberText.h"
#include "matrix/ZevError.h"

#include <stdexcept>

namespace zev {

InMemoryIndexWindowModel::InMemoryIndexWindowModel(const QLocale &locale) : m_locale(locale)
{
    for (const BoxRow &boxRow : indexWindowBoxes()) {
        Row row;
        row.first = boxRow.first;
        row.last = boxRow.last;
        // A row of boxes first 1, last 10 holds 10 texts, and a single box holds one. A negative
        // initialCount fills every text with initialText; otherwise only the first initialCount
        // texts get it and the rest stay empty.
        const int size = boxRow.isRow() ? boxRow.last - boxRow.first + 1 : 1;
        const int filled = boxRow.initialCount < 0 ? size : boxRow.initialCount;
        for (int k = 0; k < size; ++k)
            row.texts.push_back(k < filled ? boxRow.initialText : QString());
        m_rows.emplace(boxRow.name, row);
    }
    // Row 0 and column 0 of both grids carry the trait numbers 1..kMaxTraits as headings, and cell
    // (0, 0) stays empty.
    for (auto &grid : m_grids) {
        for (int k = 1; k <= kMaxTraits; ++k) {
            grid[0][k] = QString::number(k);
            grid[k][0] = QString::number(k);
        }
    }
}

const QString &InMemoryIndexWindowModel::box(const QString &name, int index) const
{
    // Constructions walk a row box by box, so the row found last is
    // usually the one asked for again.
    if (!m_lastRow.row || name != m_lastRow.name) {
        const auto it = m_rows.find(name);
        if (it == m_rows.end())
            throw std::logic_error("unknown Index window box: " + name.toStdString());
        m_lastRow.name = name;
        m_lastRow.row = &it->second;
    }
    const Row &row = *m_lastRow.row;
    // A single box answers only to kNoIndex. A row is indexed from its first box, so with first 1,
    // box 3 is texts[2].
    if (row.first == kNoIndex) {
        if (index != kNoIndex)
            throw ZevError(ErrorKind::SubscriptOutOfRange);
        return row.texts.front();
    }
    if (index < row.first || index > row.last)
        throw ZevError(ErrorKind::SubscriptOutOfRange);
    return row.texts[static_cast<size_t>(index - row.first)];
}

QString &InMemoryIndexWindowModel::box(const QString &name, int index)
{
    // The lookup is shared with the const overload; the object is non-const here, so casting the
    // constness away is sound.
    return const_cast<QString &>(static_cast<const InMemoryIndexWindowModel *>(this)->box(name, index));
}

QString InMemoryIndexWindowModel::text(const QString &name, int index) const
{
    return box(name, index);
}

void InMemoryIndexWindowModel::setText(const QString &name, int index, const QString &text)
{
    box(name, index) = text;
}

QString &InMemoryIndexWindowModel::gridCell(MatrixGridId grid, int row, int column)
{
    // Bounds are inclusive of 0, so the heading row and column can be read and written. P selects
    // grid 0, and any other id selects grid 1.
    if (row < 0 || row > kMaxTraits || column < 0 || column > kMaxTraits)
        throw ZevError(ErrorKind::SubscriptOutOfRange);
    return m_grids[grid == MatrixGridId::P ? 0 : 1][row][column];
}

QString InMemoryIndexWindowModel::cell(MatrixGridId grid, int row, int column) const
{
    return const_cast<InMemoryIndexWindowModel *>(this)->gridCell(grid, row, column);
}

void InMemoryIndexWindowModel::setCell(MatrixGridId grid, int row, int column, const QString &text)
{
    gridCell(grid, row, column) = text;
}

bool InMemoryIndexWindowModel::isChecked(ReportSection section) const
{
    return m_checked[static_cast<size_t>(section)];
}

void InMemoryIndexWindowModel::setChecked(ReportSection section, bool checked)
{
    m_checked[static_cast<size_t>(section)] = checked;
}

MessageAnswer InMemoryIndexWindowModel::showMessage(const Message &message)
{
    m_messages.push_back(message);
    // Each message is recorded. An OK-only box is answered Ok and any other button set Yes, so a
    // question always goes ahead.
    return message.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
}

void InMemoryIndexWindowModel::setFocus(const QString &name, int index)
{
    // An unknown name or a bad index throws here, before the focus is changed.
    box(name, index); // the box must exist
    m_focusName = name;
    m_focusIndex = index;
}

QDateTime InMemoryIndexWindowModel::currentDateTime() const
{
    // A time set by setCurrentDateTime() takes precedence over the clock.
    return m_now.isValid() ? m_now : QDateTime::currentDateTime();
}

void InMemoryIndexWindowModel::loadData(const std::vector<std::vector<double>> &P,
                                        const std::vector<std::vector<double>> &G, const std::vector<double> &weights,
                                        double intensity)
{
    const NumberText numbers(m_locale);
    const auto texts = [&numbers](const std::vector<double> &values) {
        QStringList row;
        for (double value : values)
            row.append(numbers.toText(value));
        return row;
    };
    DataSetTexts data;
    // The trait count is the number of rows of P: three rows give "3".
    data.total = QString::number(P.size());
    for (const std::vector<double> &row : P)
        data.P.append(texts(row));
    for (const std::vector<double> &row : G)
        data.G.append(texts(row));
    data.weights = texts(weights);
    data.intensity = numbers.toText(intensity);
    if (loadDataSet(*this, data) != DataSetLoad::Loaded)
        throw std::invalid_argument("a data set of more traits than the Index window holds");
}

void InMemoryIndexWindowModel::setRow(const QString &name, const QStringList &texts)
{
    const auto it = m_rows.find(name);
    // An unknown name yields a default Row whose first is kNoIndex, so it throws the same error as
    // a single box.
    const Row row = it == m_rows.end() ? Row() : it->second;
    if (row.first == kNoIndex)
        throw std::logic_error("not a row of boxes: " + name.toStdString());
    // Texts beyond the row are ignored, and boxes beyond the texts are emptied: {"2", "5"} in a
    // row 1..10 fills boxes 1 and 2 and clears 3 to 10.
    for (int k = row.first; k <= row.last; ++k) {
        const int i = k - row.first;
        setText(name, k, i < texts.size() ? texts[i] : QString());
    }
}

} // namespace zev

/*
 * Keeps the Index window's named boxes, two 11×11 grids, four check states and every shown message
 * in memory, so the engine can run on it in place of a real window. The constructor makes one Row
 * per entry of IndexWindowBoxes(), and box() finds a row by name and checks the index against that
 * row's range; text, setText and setFocus all go through it. gridCell does the same for the grids,
 * and cell and setCell rest on it. loadData and setRow write only through setText and setCell, so
 * they get the same range checks.
 */
#include "InMemoryIndexWindowModel.h"

#include "NumberText.h"
#include "matrix/ZevError.h"

#include <stdexcept>

namespace zev {

InMemoryIndexWindowModel::InMemoryIndexWindowModel(const QLocale &locale) : m_locale(locale)
{
    for (const BoxRow &boxRow : IndexWindowBoxes()) {
        Row row;
        row.first = boxRow.first;
        row.last = boxRow.last;
        // A single box holds one text; a row holds last − first + 1 texts, e.g. a row 1..10 holds
        // 10.
        const int size = boxRow.isRow() ? boxRow.last - boxRow.first + 1 : 1;
        // An initialCount of −1 fills every box with the starting text; otherwise only the first
        // initialCount boxes get it, e.g. txtEcon (1..10, "1", 8) starts with "1" in boxes 1..8
        // and empty boxes 9 and 10.
        const int filled = boxRow.initialCount < 0 ? size : boxRow.initialCount;
        for (int k = 0; k < size; ++k)
            row.texts.push_back(k < filled ? boxRow.initialText : QString());
        m_rows.emplace(boxRow.name, row);
    }
    // Row 0 and column 0 of each grid hold the headers 1..10, so cell (r, c) lines up with traits
    // r and c; cell (0, 0) is left empty.
    for (auto &grid : m_grids) {
        for (int k = 1; k <= 10; ++k) {
            grid[0][k] = QString::number(k);
            grid[k][0] = QString::number(k);
        }
    }
}

const QString &InMemoryIndexWindowModel::box(const QString &name, int index) const
{
    const auto it = m_rows.find(name);
    if (it == m_rows.end())
        throw std::logic_error("unknown Index window box: " + name.toStdString());
    const Row &row = it->second;
    // A single box accepts only kNoIndex, and its one text is the front of texts.
    if (row.first == kNoIndex) {
        if (index != kNoIndex)
            throw ZevError(ErrorKind::SubscriptOutOfRange);
        return row.texts.front();
    }
    if (index < row.first || index > row.last)
        throw ZevError(ErrorKind::SubscriptOutOfRange);
    // Index first maps to texts[0], e.g. index 3 of a row 1..10 is texts[2].
    return row.texts[static_cast<size_t>(index - row.first)];
}

QString &InMemoryIndexWindowModel::box(const QString &name, int index)
{
    // Reuses the const lookup and its exceptions; the reference points into m_rows of this
    // non-const object, so the caller may write through it.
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
    // Indices 0..10 include the header row and column, so setCell can overwrite a header.
    if (row < 0 || row > 10 || column < 0 || column > 10)
        throw ZevError(ErrorKind::SubscriptOutOfRange);
    // Any grid other than P goes to the second grid.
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

bool InMemoryIndexWindowModel::isChecked(int index) const
{
    // Exactly four check states, indices 0..3.
    if (index < 0 || index > 3)
        throw ZevError(ErrorKind::SubscriptOutOfRange);
    return m_checked[static_cast<size_t>(index)];
}

void InMemoryIndexWindowModel::setChecked(int index, bool checked)
{
    if (index < 0 || index > 3)
        throw ZevError(ErrorKind::SubscriptOutOfRange);
    m_checked[static_cast<size_t>(index)] = checked;
}

MessageAnswer InMemoryIndexWindowModel::showMessage(const Message &message)
{
    m_messages.push_back(message);
    // An Ok-only message answers Ok; any other buttons answer Yes, so every question is taken as
    // accepted.
    return message.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
}

void InMemoryIndexWindowModel::setFocus(const QString &name, int index)
{
    // Throws for an unknown name or bad index before the focus changes, so a failed call keeps the
    // old focus.
    box(name, index); // the box must exist
    m_focusName = name;
    m_focusIndex = index;
}

QDateTime InMemoryIndexWindowModel::currentDateTime() const
{
    // A valid m_now replaces the clock, giving the same time on every call.
    return m_now.isValid() ? m_now : QDateTime::currentDateTime();
}

void InMemoryIndexWindowModel::loadData(const std::vector<std::vector<double>> &P,
                                        const std::vector<std::vector<double>> &G,
                                        const std::vector<double> &weights, double intensity)
{
    const NumberText numbers(m_locale);
    // n is P's row count; G and every row of both must reach n. Above 10 traits, setCell throws at
    // row 11 after rows 1..10 and txtTotal are written.
    const int n = static_cast<int>(P.size());
    setText(QStringLiteral("txtTotal"), QString::number(n));
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            setCell(MatrixGridId::P, r, c, numbers.toText(P[r - 1][c - 1]));
            setCell(MatrixGridId::G, r, c, numbers.toText(G[r - 1][c - 1]));
        }
    }
    // Only the given weights are written; later boxes keep their text, and an 11th weight throws.
    for (int k = 1; k <= static_cast<int>(weights.size()); ++k)
        setText(QStringLiteral("txtEcon"), k, numbers.toText(weights[k - 1]));
    setText(QStringLiteral("txtIntensity"), numbers.toText(intensity));
}

void InMemoryIndexWindowModel::setRow(const QString &name, const QStringList &texts)
{
    const auto it = m_rows.find(name);
    const Row row = it == m_rows.end() ? Row() : it->second;
    if (row.first == kNoIndex)
        throw std::logic_error("not a row of boxes: " + name.toStdString());
    // Every box of the row is written: extra texts are ignored and missing ones clear their box,
    // e.g. three texts into txtCorr (1..8) empty boxes 4..8.
    for (int k = row.first; k <= row.last; ++k) {
        const int i = k - row.first;
        setText(name, k, i < texts.size() ? texts[i] : QString());
    }
}

} // namespace zev

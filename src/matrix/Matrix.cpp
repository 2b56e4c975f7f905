/*
 * Implements Matrix's constructor, which rejects a count below 1 and fills rows × columns cells
 * with 0.0, the shared out-of-range throw, and equality, which needs equal shapes and equal cells.
 */
#include "Matrix.h"

#include "ZevError.h"

namespace zev {

Matrix::Matrix(int rows, int columns) : m_rows(rows), m_columns(columns)
{
    if (rows < 1 || columns < 1)
        throw ZevError(ErrorKind::SubscriptOutOfRange);
    m_cells.assign(static_cast<size_t>(rows) * static_cast<size_t>(columns), 0.0);
}

void Matrix::throwOutOfRange()
{
    throw ZevError(ErrorKind::SubscriptOutOfRange);
}

bool Matrix::operator==(const Matrix &other) const
{
    return m_rows == other.m_rows && m_columns == other.m_columns && m_cells == other.m_cells;
}

} // namespace zev

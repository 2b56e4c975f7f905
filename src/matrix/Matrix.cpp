#include "Matrix.h"

#include "ZevError.h"

namespace zev {

Matrix::Matrix(int rows, int columns) : m_rows(rows), m_columns(columns)
{
    if (rows < 1 || columns < 1)
        throw ZevError(ErrorKind::SubscriptOutOfRange);
    m_cells.assign(static_cast<size_t>(rows) * static_cast<size_t>(columns), 0.0);
}

int Matrix::offset(int row, int column) const
{
    if (row < 1 || row > m_rows || column < 1 || column > m_columns)
        throw ZevError(ErrorKind::SubscriptOutOfRange);
    return (row - 1) * m_columns + (column - 1);
}

double &Matrix::operator()(int row, int column)
{
    return m_cells[static_cast<size_t>(offset(row, column))];
}

double Matrix::operator()(int row, int column) const
{
    return m_cells[static_cast<size_t>(offset(row, column))];
}

bool Matrix::operator==(const Matrix &other) const
{
    return m_rows == other.m_rows && m_columns == other.m_columns && m_cells == other.m_cells;
}

} // namespace zev

#pragma once

#include <cstddef>
#include <vector>

namespace zev {

/// A rows × columns table of doubles numbered from 1, the shared type of all
/// linear algebra in ZEV. The shape is part of the value: the operations in
/// MatrixOperations.h take their loop bounds from it. A new matrix holds 0.0
/// everywhere. Access outside 1..rows, 1..columns raises
/// ZevError(SubscriptOutOfRange).
class Matrix {
public:
    /// Both counts must be at least 1, otherwise SubscriptOutOfRange is raised.
    Matrix(int rows, int columns);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    double &operator()(int row, int column) { return m_cells[offset(row, column)]; }
    double operator()(int row, int column) const { return m_cells[offset(row, column)]; }

    bool operator==(const Matrix &other) const;
    bool operator!=(const Matrix &other) const { return !(*this == other); }

private:
    size_t offset(int row, int column) const
    {
        if (row < 1 || row > m_rows || column < 1 || column > m_columns)
            throwOutOfRange();
        return static_cast<size_t>((row - 1) * m_columns + (column - 1));
    }
    [[noreturn]] static void throwOutOfRange();

    int m_rows;
    int m_columns;
    std::vector<double> m_cells;
};

} // namespace zev

/*
 * Each helper sizes its result matrix first and passes it to the matrix operation; rows copies a
 * slice by hand.
 */
#include "IndexAlgebra.h"

#include "matrix/MatrixOperations.h"

namespace zev::IndexAlgebra {

Matrix transposed(const Matrix &A)
{
    Matrix T(A.columns(), A.rows());
    MatrixTranspose(A, T);
    return T;
}

Matrix product(const Matrix &A, const Matrix &B)
{
    Matrix C(A.rows(), B.columns());
    MatrixMultiply(A, B, C);
    return C;
}

double quadraticForm(const Matrix &x, const Matrix &V, const Matrix &y)
{
    return product(product(transposed(x), V), y)(1, 1);
}

Matrix inverse(const Matrix &A, bool &ok)
{
    // Ainv starts 1 × 1, and its final shape is whatever MatrixInverse leaves in it.
    Matrix Ainv(1, 1);
    MatrixInverse(A, Ainv, ok);
    return Ainv;
}

Matrix inverseOrZero(const Matrix &A)
{
    bool ok = false;
    return inverse(A, ok);
}

Matrix rows(const Matrix &x, int first, int last)
{
    // The range is inclusive: rows(x, 1, 3) gives a 3 × 1 vector holding x(1..3, 1).
    Matrix part(last - first + 1, 1);
    for (int k = first; k <= last; ++k)
        part(k - first + 1, 1) = x(k, 1);
    return part;
}

} // namespace zev::IndexAlgebra

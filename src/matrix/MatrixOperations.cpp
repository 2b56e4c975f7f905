#include "MatrixOperations.h"

#include "CheckedMath.h"

#include <array>
#include <cmath>

namespace zev {

void MatrixMultiply(const Matrix &A, const Matrix &B, Matrix &C)
{
    const int r = A.rows();
    const int c = B.columns();
    const int k = B.rows();
    for (int i = 1; i <= r; ++i) {
        for (int j = 1; j <= c; ++j) {
            double sum = 0.0;
            for (int t = 1; t <= k; ++t)
                sum = checkedAdd(sum, checkedMultiply(A(i, t), B(t, j)));
            C(i, j) = sum;
        }
    }
}

void MatrixTranspose(const Matrix &A, Matrix &T)
{
    for (int i = 1; i <= A.rows(); ++i)
        for (int j = 1; j <= A.columns(); ++j)
            T(j, i) = A(i, j);
}

namespace {

constexpr int kScratchRows = 20;
constexpr int kScratchColumns = 40;

// The augmented scratch area [A | I], 1-based like Matrix.
class Scratch {
public:
    double &at(int row, int column) { return m_cells[(row - 1) * kScratchColumns + (column - 1)]; }

private:
    std::array<double, kScratchRows * kScratchColumns> m_cells{};
};

bool finite(double value)
{
    return std::isfinite(value);
}

// A non-finite value, once produced, stays in the scratch area: subtracting
// from it or dividing it keeps it non-finite, and when it reaches a pivot or
// an elimination factor that is caught at once (an infinite pivot could
// otherwise turn its row into zeros). So checking the pivots, the factors and
// the whole area at the end finds every overflow, without a test per cell.
bool allFinite(Scratch &W, int n)
{
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= 2 * n; ++c)
            if (!finite(W.at(r, c)))
                return false;
    return true;
}

// Runs the elimination; false when the matrix cannot be inverted.
bool eliminate(Scratch &W, int n)
{
    const int width = 2 * n;
    for (int p = 1; p <= n; ++p) {
        if (W.at(p, p) == 0.0) {
            int swapRow = 0;
            for (int k = p + 1; k <= n; ++k) {
                if (W.at(k, p) != 0.0) {
                    swapRow = k;
                    break;
                }
            }
            if (swapRow == 0)
                return false;
            for (int c = p; c <= width; ++c)
                std::swap(W.at(p, c), W.at(swapRow, c));
        }
        const double pivot = W.at(p, p);
        if (!finite(pivot))
            return false;
        double *pivotRow = &W.at(p, 1); // pivotRow[c - 1] is W(p, c)
        for (int c = p; c <= width; ++c)
            pivotRow[c - 1] = pivotRow[c - 1] / pivot;
        for (int l = 1; l <= n; ++l) {
            double *row = &W.at(l, 1);
            if (l == p || row[p - 1] == 0.0)
                continue;
            const double f = row[p - 1] / pivotRow[p - 1];
            if (!finite(f))
                return false;
            for (int c = p; c <= width; ++c)
                row[c - 1] = row[c - 1] - f * pivotRow[c - 1];
        }
    }
    return allFinite(W, n);
}

} // namespace

void MatrixInverse(const Matrix &A, Matrix &Ainv, bool &ok)
{
    const int n = A.rows();
    Ainv = Matrix(n, n);
    ok = false;
    if (n > kScratchRows || A.columns() < n)
        return;

    Scratch W;
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            W.at(r, c) = A(r, c);
            W.at(r, n + c) = (r == c) ? 1.0 : 0.0;
        }
    }
    if (!eliminate(W, n))
        return;

    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            Ainv(r, c) = W.at(r, n + c);
    ok = true;
}

} // namespace zev

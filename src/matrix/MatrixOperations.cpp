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

bool finite(double value) { return std::isfinite(value); }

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
        for (int c = p; c <= width; ++c) {
            W.at(p, c) = W.at(p, c) / pivot;
            if (!finite(W.at(p, c)))
                return false;
        }
        for (int l = 1; l <= n; ++l) {
            if (l == p || W.at(l, p) == 0.0)
                continue;
            const double f = W.at(l, p) / W.at(p, p);
            if (!finite(f))
                return false;
            for (int c = p; c <= width; ++c) {
                const double product = f * W.at(p, c);
                W.at(l, c) = W.at(l, c) - product;
                if (!finite(product) || !finite(W.at(l, c)))
                    return false;
            }
        }
    }
    return true;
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

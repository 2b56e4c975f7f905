/*
 * Computes the entries of the inverse of L Lᵀ that lie on L's sparse pattern and stores them in
 * the same order as L's values, so one storage position from position() indexes both. compute
 * fills the columns from the last to the first, each from Z entries already filled in columns to
 * its right. The accumulator is scratch space reused for every column.
 */
#include "SelectedInverse.h"

#include <algorithm>

namespace zev {

int SelectedInverse::position(const Factor &L, int row, int column)
{
    const int *outer = L.outerIndexPtr();
    const int *inner = L.innerIndexPtr();
    // Binary search over the column's ascending row indices; the diagonal's row is the smallest in
    // the column, so it is found as well.
    const int *found = std::lower_bound(inner + outer[column], inner + outer[column + 1], row);
    if (found == inner + outer[column + 1] || *found != row)
        return -1;
    return static_cast<int>(found - inner);
}

void SelectedInverse::compute(const Factor &L)
{
    const int n = static_cast<int>(L.cols());
    const int *outer = L.outerIndexPtr();
    const int *inner = L.innerIndexPtr();
    const double *values = L.valuePtr();
    m_values.assign(static_cast<size_t>(L.nonZeros()), 0.0);
    double *z = m_values.data();

    for (int j = n - 1; j >= 0; --j) {
        const int begin = outer[j] + 1; // below the diagonal
        const int end = outer[j + 1];
        const int m = end - begin;
        const double diagonal = values[outer[j]];
        m_accumulator.assign(static_cast<size_t>(m), 0.0);
        // acc[q] = Σ_s Z(r_q, r_s) L(r_s, j) over the rows r of column j.
        for (int s = 0; s < m; ++s) {
            const int rs = inner[begin + s];
            const double ls = values[begin + s];
            // Column r_s of Z holds Z(r_q, r_s) for q ≥ s (its diagonal first).
            int cursor = outer[rs];
            const int columnEnd = outer[rs + 1];
            double *acc = m_accumulator.data();
            if (columnEnd - cursor == m - s) {
                // The usual case inside a supernode: column r_s holds exactly
                // the rows r_s, …, r_{m−1}, so both sweeps are contiguous.
                const double *zs = z + cursor;
                const double *lq = values + begin;
                // Z is kept only on and below the diagonal, so Z(r_s, r_q) for q > s is read as
                // Z(r_q, r_s); across collects those terms for acc[s] in the same sweep.
                double across = zs[0] * ls;
                for (int q = s + 1; q < m; ++q) {
                    acc[q] += zs[q - s] * ls;
                    across += zs[q - s] * lq[q];
                }
                acc[s] += across;
                continue;
            }
            for (int q = s; q < m; ++q) {
                const int rq = inner[begin + q];
                if (inner[cursor] != rq) {
                    // Binary search is used only when the rest of column r_s is much longer than
                    // the rows still wanted; otherwise stepping forward is cheaper. Either way,
                    // each r_q is assumed to be present in column r_s.
                    if (columnEnd - cursor > 8 * (m - q))
                        cursor = static_cast<int>(std::lower_bound(inner + cursor, inner + columnEnd, rq) - inner);
                    else
                        while (inner[cursor] < rq)
                            ++cursor;
                }
                const double zqs = z[cursor];
                acc[q] += zqs * ls;
                if (q != s)
                    acc[s] += zqs * values[begin + q];
            }
        }
        double sum = 0.0;
        for (int q = 0; q < m; ++q) {
            const double zq = -m_accumulator[static_cast<size_t>(q)] / diagonal;
            z[begin + q] = zq;
            sum += zq * values[begin + q];
        }
        // Example: a 1 × 1 factor L = [2] has no rows below the diagonal, so sum is 0 and Z = (1/2
        // − 0)/2 = 0.25, the inverse of A = [4].
        z[outer[j]] = (1.0 / diagonal - sum) / diagonal;
    }
}

} // namespace zev

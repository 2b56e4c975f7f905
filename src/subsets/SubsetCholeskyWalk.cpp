#include "SubsetCholeskyWalk.h"

#include "matrix/Matrix.h"
#include "matrix/ZevError.h"

#include <cmath>
#include <stdexcept>

namespace zev {

SubsetCholeskyWalk::SubsetCholeskyWalk(const Matrix &P, const Matrix &h) : m_n(P.rows())
{
    if (m_n < 1 || m_n > kMaxTraits || P.columns() != m_n || h.rows() != m_n)
        throw std::invalid_argument("a subset walk needs 1 to 10 criterion traits");
    for (int r = 0; r < m_n; ++r) {
        m_h[r] = h(r + 1, 1);
        for (int c = 0; c < m_n; ++c)
            m_P[r][c] = P(r + 1, c + 1);
    }
}

std::vector<TraitSubset> SubsetCholeskyWalk::walk()
{
    std::vector<TraitSubset> subsets;
    subsets.reserve((size_t{1} << m_n) - 1);
    m_subsets = &subsets;
    extend(0, 0, SubsetStatus::Computed);
    m_subsets = nullptr;
    return subsets;
}

// The subsets whose first `depth` traits are the chosen ones and whose next
// trait is at `from` or later, each followed by its own extensions.
void SubsetCholeskyWalk::extend(int depth, int from, SubsetStatus inherited)
{
    for (int position = from; position < m_n; ++position) {
        m_chosen[depth] = position;
        const SubsetStatus status = inherited == SubsetStatus::Computed ? addRow(depth, position) : inherited;
        record(depth + 1, status);
        if (depth + 1 < m_n)
            extend(depth + 1, position + 1, status);
    }
}

// Row `row` of L for the trait at `position`: L(row, m) = (P(j, c_m) −
// Σ_{t<m} L(row, t) L(m, t)) / L(m, m), the pivot d = P(j, j) − Σ L(row, m)²,
// and z(row) = (h_j − Σ L(row, m) z(m)) / √d.
SubsetStatus SubsetCholeskyWalk::addRow(int row, int position)
{
    const std::array<double, kMaxTraits> &P = m_P[position];
    std::array<double, kMaxTraits> &L = m_L[row];
    double pivot = P[position];
    double z = m_h[position];
    for (int m = 0; m < row; ++m) {
        const std::array<double, kMaxTraits> &Lm = m_L[m];
        double s = P[m_chosen[m]];
        for (int t = 0; t < m; ++t)
            s -= L[t] * Lm[t];
        L[m] = s / Lm[m];
        pivot -= L[m] * L[m];
        z -= L[m] * m_z[m];
    }
    const double variance = P[position];
    const double tolerance = kSingularPivot * std::fabs(variance);
    if (variance < 0.0 || pivot < -tolerance)
        return SubsetStatus::NotPositiveDefinite;
    if (!(pivot > tolerance))
        return SubsetStatus::Singular;
    L[row] = std::sqrt(pivot);
    m_z[row] = z / L[row];
    return SubsetStatus::Computed;
}

void SubsetCholeskyWalk::record(int size, SubsetStatus status)
{
    TraitSubset subset;
    for (int k = 0; k < size; ++k)
        subset.positionMask |= 1u << m_chosen[k];
    subset.status = status;
    if (status == SubsetStatus::Computed) {
        double variance = 0.0;
        for (int k = 0; k < size; ++k)
            variance += m_z[k] * m_z[k];
        subset.SI = std::sqrt(variance);
        subset.CovIH = variance;
        if (!std::isfinite(variance))
            throw ZevError(ErrorKind::Overflow);
    }
    m_subsets->push_back(subset);
}

std::vector<double> SubsetCholeskyWalk::coefficients(unsigned positionMask) const
{
    // The rows are worked in a copy, so the walk's own state stays as it is.
    SubsetCholeskyWalk scratch(*this);
    return scratch.solve(positionMask);
}

// The factor rows of the subset, trait by trait as the walk added them, then
// L′ b = z from the last row up.
std::vector<double> SubsetCholeskyWalk::solve(unsigned positionMask)
{
    int size = 0;
    for (int position = 0; position < m_n; ++position) {
        if (!(positionMask & (1u << position)))
            continue;
        m_chosen[size] = position;
        if (addRow(size, position) != SubsetStatus::Computed)
            throw std::invalid_argument("coefficients of a subset without an index");
        ++size;
    }
    std::vector<double> b(static_cast<size_t>(size), 0.0);
    for (int k = size - 1; k >= 0; --k) {
        double s = m_z[k];
        for (int t = k + 1; t < size; ++t)
            s -= m_L[t][k] * b[static_cast<size_t>(t)];
        b[static_cast<size_t>(k)] = s / m_L[k][k];
    }
    for (double value : b)
        if (!std::isfinite(value))
            throw ZevError(ErrorKind::Overflow);
    return b;
}

} // namespace zev

#pragma once

#include <Eigen/SparseCore>
#include <vector>

namespace zev {

/// The entries of A⁻¹ on the pattern of A's sparse Cholesky factor L
/// (A = L Lᵀ), by the recurrence of Takahashi, Fagan and Chin (1973):
/// from Z L = L⁻ᵀ, column j of Z = A⁻¹ below the diagonal needs only
/// entries of Z in columns to its right that lie on the pattern of L, so
/// the columns are worked from the last to the first. This is what the
/// gradient of the REML log-likelihood needs (traces of A⁻¹ times matrices
/// on A's own pattern) without ever forming the dense inverse.
class SelectedInverse {
public:
    using Factor = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;

    /// L in compressed columns, the diagonal entry first in each column and
    /// the rows ascending (as Eigen's SimplicialLLT stores it).
    void compute(const Factor &L);

    /// Z's entry at L's storage position (the same index as L.valuePtr()).
    double at(int position) const { return m_values[static_cast<size_t>(position)]; }

    /// The storage position of entry (row, column), row ≥ column, of L's
    /// pattern, or -1 when it is not on the pattern.
    static int position(const Factor &L, int row, int column);

private:
    std::vector<double> m_values;
    std::vector<double> m_accumulator;
};

} // namespace zev

#pragma once

#include "matrix/Matrix.h"

#include <vector>

namespace zev {

struct IndexProblem;
struct SubMatrices;

/// The bordered system of the restricted indices (the method of Lagrange
/// multipliers):
///
///     [ P11   Gr ] [ b ]   [ G12 a ]
///     [ Gr′   Θ  ] [ λ ] = [   0   ]
///
/// where column k of Gr is G(criterion, r_k), the genetic covariances of the
/// criterion traits with restricted trait r_k, and Θ is diagonal: all zeros
/// for the completely restricted index (each restricted trait's response is
/// held at exactly zero), θ(r_k) for the partially restricted one (loosened).
/// With nI ≤ 10 criterion traits and nR ≤ 8 restrictions A is at most 18 × 18.
class BorderedSystem {
public:
    /// Builds A (m × m, m = nI + nR) and B (m × nA: G12 above, zeros below).
    /// diagonal holds one value per restriction. A trait outside 1..n raises
    /// SubscriptOutOfRange.
    BorderedSystem(const IndexProblem &problem, const SubMatrices &sub, const std::vector<double> &diagonal);

    /// Inverts A and solves for x = A⁻¹ (B a). Returns false, leaving x at
    /// zero, when A cannot be inverted (for example one trait restricted twice).
    bool solve(const Matrix &a);

    const Matrix &A() const { return m_A; }
    const Matrix &B() const { return m_B; }
    const Matrix &inverse() const { return m_Ainv; }
    /// The solution: b in rows 1..nI, the multipliers below.
    const Matrix &x() const { return m_x; }
    /// The index coefficients, rows 1..nI of x.
    const Matrix &b() const { return m_b; }

private:
    int m_nI;
    Matrix m_A;
    Matrix m_B;
    Matrix m_Ainv;
    Matrix m_x;
    Matrix m_b;
};

} // namespace zev

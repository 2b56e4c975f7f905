/*
 * Builds the bordered matrix A from P11, the criterion traits' genetic covariances with each
 * restricted trait and the given diagonal, and builds B with G12 in its top rows; solve inverts A
 * once, forms A⁻¹ (B a) and keeps the first nI rows as the coefficients.
 */
#include "BorderedSystem.h"

#include "IndexAlgebra.h"
#include "IndexProblem.h"
#include "SubMatrices.h"

namespace zev {

namespace {

Matrix borderedMatrix(const IndexProblem &problem, const SubMatrices &sub, const std::vector<double> &diagonal)
{
    const int nI = sub.P11.rows();
    const int nR = static_cast<int>(problem.restrictedTraits.size());
    Matrix A(nI + nR, nI + nR);
    for (int j = 1; j <= nI; ++j)
        for (int k = 1; k <= nI; ++k)
            A(j, k) = sub.P11(j, k);
    // Restriction k takes row and column nI + k, filled symmetrically: with nI = 3 and two
    // restrictions A is 5 × 5, and restriction 2 sits in row and column 5.
    for (int k = 1; k <= nR; ++k) {
        const int restricted = problem.restrictedTraits[static_cast<size_t>(k - 1)];
        for (int j = 1; j <= nI; ++j) {
            const double covariance = problem.data.G(problem.criterionTraits[static_cast<size_t>(j - 1)], restricted);
            A(j, nI + k) = covariance;
            A(nI + k, j) = covariance;
        }
        A(nI + k, nI + k) = diagonal[static_cast<size_t>(k - 1)];
    }
    return A;
}

Matrix borderedRightHand(const SubMatrices &sub, int m)
{
    Matrix B(m, sub.G12.columns());
    for (int j = 1; j <= sub.G12.rows(); ++j)
        for (int k = 1; k <= sub.G12.columns(); ++k)
            B(j, k) = sub.G12(j, k);
    return B;
}

} // namespace

// m_B reads m_A.rows(), which works only because m_A is declared before m_B and members initialise
// in declaration order.
BorderedSystem::BorderedSystem(const IndexProblem &problem, const SubMatrices &sub, const std::vector<double> &diagonal)
    : m_nI(sub.P11.rows()), m_A(borderedMatrix(problem, sub, diagonal)), m_B(borderedRightHand(sub, m_A.rows())),
      m_Ainv(m_A.rows(), m_A.rows()), m_x(m_A.rows(), 1), m_b(m_nI, 1)
{}

bool BorderedSystem::solve(const Matrix &a)
{
    bool ok = false;
    m_Ainv = IndexAlgebra::inverse(m_A, ok);
    if (!ok)
        return false;
    m_x = IndexAlgebra::product(m_Ainv, IndexAlgebra::product(m_B, a));
    m_b = IndexAlgebra::rows(m_x, 1, m_nI);
    return true;
}

} // namespace zev

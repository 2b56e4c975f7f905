#pragma once

#include "BlockCholesky.h"
#include "MixedModelLayout.h"

#include <Eigen/Dense>
#include <array>
#include <vector>

namespace zev {

/// The mixed model equations of a trial in the scaled form lme4 uses:
/// each random level's effects are written u = Lᵀ-free as b = L u with
/// u ~ N(0, I) and L the Cholesky factor of the term's covariance, so
///
///   M = W̃ᵀ R⁻¹ W̃ + diag(I for random levels, 0 for fixed),  W̃ = [Z Λ, X],
///
/// stays positive definite even when a covariance is singular (a variance
/// at 0). M is sparse (a level meets only the levels it shares plots with)
/// and made of dense t × t blocks, one per pair of levels, so it is
/// factorised block by block (BlockCholesky) after a fill-reducing ordering
/// of the levels worked out once. An equation with no observation behind it (a
/// fixed intercept for a trait not measured in that replication, or one
/// removed to make the model full rank) is kept as the identity row, which
/// changes neither the determinant nor the solution of the others.
class MixedModelEquations {
public:
    using Scales = std::array<const Eigen::MatrixXd *, MixedModelLayout::TermCount>;

    /// randomTerms[term]: the term is random (scaled, identity prior).
    /// removed[level × t + trait] != 0: the equation is taken out.
    MixedModelEquations(const MixedModelLayout &layout, std::array<bool, MixedModelLayout::TermCount> randomTerms,
                        std::vector<char> removed);

    /// Fills and factorises M for the scales (Cholesky factors; nullptr for
    /// fixed terms) and Q[pattern], the inverse residual covariance of the
    /// pattern's traits spread to t × t with zeros. False when M is not
    /// positive definite.
    bool factorize(const Scales &scales, const std::vector<Eigen::MatrixXd> &patternInverse);

    int size() const { return m_size; }
    double logDeterminant() const { return m_factor.logDeterminant(); }
    Eigen::MatrixXd solve(const Eigen::MatrixXd &rhs) const { return m_factor.solve(rhs); }
    /// X = L⁻¹ P rhs for the factor P M Pᵀ = L Lᵀ, so that rhsᵀ M⁻¹ rhs = Xᵀ X
    /// at half the cost of a solve; into x, whose storage is reused.
    using RowMajorMatrix = BlockCholesky::RowMajorMatrix;
    void halfSolve(const Eigen::MatrixXd &rhs, RowMajorMatrix *x) const { m_factor.halfSolve(rhs, x); }

    /// Works out the entries of M⁻¹ on the factor's pattern; then
    /// inverseBlock(k) is the t × t block (a, b) of M⁻¹ for pair k.
    void invert() { m_factor.invert(); }
    void inverseBlock(int pair, Eigen::MatrixXd *block) const { m_factor.inverseBlock(pair, block); }

    /// Σ over the pair's shared plots of Q(pattern): the unscaled t × t block
    /// Zₐᵀ R⁻¹ Z_b of the last factorize().
    const Eigen::MatrixXd &crossProduct(int pair) const { return m_crossProducts[static_cast<size_t>(pair)]; }

    bool isRemoved(int level, int trait) const { return m_removed[static_cast<size_t>(level) * m_traits + trait] != 0; }
    bool isRandom(int level) const { return m_random[m_layout.termOf(level)]; }

private:
    static std::vector<std::pair<int, int>> levelPairs(const MixedModelLayout &layout);

    const MixedModelLayout &m_layout;
    std::array<bool, MixedModelLayout::TermCount> m_random;
    std::vector<char> m_removed;
    int m_traits = 0;
    int m_size = 0;
    std::vector<Eigen::MatrixXd> m_crossProducts;
    BlockCholesky m_factor;
};

} // namespace zev

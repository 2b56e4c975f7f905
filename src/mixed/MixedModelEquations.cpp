/*
 * Fills M block by block and factorises it: factorize() clears the factor, then for every layout
 * pair sums the pattern-weighted inverse residual covariances, scales both sides by the terms'
 * Cholesky factors, adds the identity prior and the identity rows of removed equations, and passes
 * the block to BlockCholesky before the numeric factorisation.
 */
#include "MixedModelEquations.h"

namespace zev {

// The factor's pattern comes from the layout's pairs, so it is set up here once and each
// factorize() only refills its values.
MixedModelEquations::MixedModelEquations(const MixedModelLayout &layout,
                                         std::array<bool, MixedModelLayout::TermCount> randomTerms,
                                         std::vector<char> removed)
    : m_layout(layout)
    , m_random(randomTerms)
    , m_removed(std::move(removed))
    , m_traits(layout.traitCount())
    , m_size(layout.levelCount() * layout.traitCount())
    , m_crossProducts(layout.pairs().size(), Eigen::MatrixXd::Zero(layout.traitCount(), layout.traitCount()))
    , m_factor(layout.levelCount(), layout.traitCount(), levelPairs(layout))
{
}

// Pair k of the layout stays pair k of the factor, so setBlock(k) and inverseBlock(k) address the
// same block as crossProduct(k).
std::vector<std::pair<int, int>> MixedModelEquations::levelPairs(const MixedModelLayout &layout)
{
    std::vector<std::pair<int, int>> pairs;
    pairs.reserve(layout.pairs().size());
    for (const auto &pair : layout.pairs())
        pairs.emplace_back(pair.a, pair.b);
    return pairs;
}

bool MixedModelEquations::factorize(const Scales &scales, const std::vector<Eigen::MatrixXd> &patternInverse)
{
    const int t = m_traits;
    const auto &pairs = m_layout.pairs();
    m_factor.setZero();
    Eigen::MatrixXd block(t, t), scaled(t, t);
    for (size_t k = 0; k < pairs.size(); ++k) {
        const auto &pair = pairs[k];
        Eigen::MatrixXd &cross = m_crossProducts[k];
        cross.setZero();
        for (const auto &[pattern, count] : pair.patternCounts)
            cross += static_cast<double>(count) * patternInverse[static_cast<size_t>(pattern)];
        // The block becomes Λₐᵀ cross Λ_b; a nullptr scale, as for a fixed term, leaves that side
        // unscaled.
        const Eigen::MatrixXd *scaleA = scales[m_layout.termOf(pair.a)];
        const Eigen::MatrixXd *scaleB = scales[m_layout.termOf(pair.b)];
        block = cross;
        if (scaleA) {
            scaled.noalias() = scaleA->transpose().lazyProduct(block);
            block = scaled;
        }
        if (scaleB) {
            scaled.noalias() = block.lazyProduct(*scaleB);
            block = scaled;
        }
        const bool diagonal = pair.a == pair.b;
        if (diagonal && isRandom(pair.a))
            block += Eigen::MatrixXd::Identity(t, t);
        // A removed equation's row and column are zeroed in every block it touches, with 1 on its
        // diagonal.
        for (int i = 0; i < t; ++i) {
            const bool rowRemoved = isRemoved(pair.a, i);
            for (int j = 0; j < t; ++j)
                if (rowRemoved || isRemoved(pair.b, j))
                    block(i, j) = (diagonal && i == j) ? 1.0 : 0.0;
        }
        if (diagonal) // exactly symmetric: the upper half mirrors the lower
            for (int j = 1; j < t; ++j)
                for (int i = 0; i < j; ++i)
                    block(i, j) = block(j, i);
        m_factor.setBlock(static_cast<int>(k), block);
    }
    return m_factor.factorize();
}

} // namespace zev

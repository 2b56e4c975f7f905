#include "MixedModelEquations.h"

#include <cmath>

namespace zev {

MixedModelEquations::MixedModelEquations(const MixedModelLayout &layout,
                                         std::array<bool, MixedModelLayout::TermCount> randomTerms,
                                         std::vector<char> removed)
    : m_layout(layout)
    , m_random(randomTerms)
    , m_removed(std::move(removed))
    , m_traits(layout.traitCount())
    , m_size(layout.levelCount() * layout.traitCount())
{
    buildPattern();
}

void MixedModelEquations::buildPattern()
{
    const int t = m_traits;
    const auto &pairs = m_layout.pairs();
    std::vector<Eigen::Triplet<double, int>> triplets;
    triplets.reserve(pairs.size() * static_cast<size_t>(t * t));
    for (const auto &pair : pairs)
        for (int i = 0; i < t; ++i)
            for (int j = 0; j < t; ++j)
                if (pair.a != pair.b || i >= j)
                    triplets.emplace_back(pair.a * t + i, pair.b * t + j, 0.0);
    m_matrix.resize(m_size, m_size);
    m_matrix.setFromTriplets(triplets.begin(), triplets.end());
    m_matrix.makeCompressed();

    m_valuePositions.assign(pairs.size() * static_cast<size_t>(t * t), -1);
    const int *outer = m_matrix.outerIndexPtr();
    const int *inner = m_matrix.innerIndexPtr();
    for (size_t k = 0; k < pairs.size(); ++k)
        for (int j = 0; j < t; ++j) {
            const int column = pairs[k].b * t + j;
            for (int i = 0; i < t; ++i) {
                if (pairs[k].a == pairs[k].b && i < j)
                    continue;
                const int row = pairs[k].a * t + i;
                const int *found = std::lower_bound(inner + outer[column], inner + outer[column + 1], row);
                m_valuePositions[k * t * t + i * t + j] = static_cast<int>(found - inner);
            }
        }
    m_crossProducts.assign(pairs.size(), Eigen::MatrixXd::Zero(t, t));
}

bool MixedModelEquations::factorize(const Scales &scales, const std::vector<Eigen::MatrixXd> &patternInverse)
{
    const int t = m_traits;
    const auto &pairs = m_layout.pairs();
    double *values = m_matrix.valuePtr();
    Eigen::MatrixXd block(t, t);
    for (size_t k = 0; k < pairs.size(); ++k) {
        const auto &pair = pairs[k];
        Eigen::MatrixXd &cross = m_crossProducts[k];
        cross.setZero();
        for (const auto &[pattern, count] : pair.patternCounts)
            cross += static_cast<double>(count) * patternInverse[static_cast<size_t>(pattern)];
        const Eigen::MatrixXd *scaleA = scales[m_layout.termOf(pair.a)];
        const Eigen::MatrixXd *scaleB = scales[m_layout.termOf(pair.b)];
        block = cross;
        if (scaleA)
            block = Eigen::MatrixXd(scaleA->transpose().lazyProduct(block));
        if (scaleB)
            block = Eigen::MatrixXd(block.lazyProduct(*scaleB));
        const bool diagonal = pair.a == pair.b;
        if (diagonal && isRandom(pair.a))
            block += Eigen::MatrixXd::Identity(t, t);
        for (int i = 0; i < t; ++i) {
            const bool rowRemoved = isRemoved(pair.a, i);
            for (int j = 0; j < t; ++j) {
                const int position = m_valuePositions[k * t * t + i * t + j];
                if (position < 0)
                    continue;
                double value = block(i, j);
                if (rowRemoved || isRemoved(pair.b, j))
                    value = (diagonal && i == j) ? 1.0 : 0.0;
                values[position] = value;
            }
        }
    }
    if (!m_analysed) {
        m_cholesky.analyzePattern(m_matrix);
        m_analysed = true;
    }
    m_cholesky.factorize(m_matrix);
    return m_cholesky.info() == Eigen::Success;
}

double MixedModelEquations::logDeterminant() const
{
    const auto &L = m_cholesky.matrixL().nestedExpression();
    double sum = 0.0;
    for (int j = 0; j < L.cols(); ++j)
        sum += std::log(L.valuePtr()[L.outerIndexPtr()[j]]);
    return 2.0 * sum;
}

void MixedModelEquations::halfSolve(const Eigen::MatrixXd &rhs, RowMajorMatrix *result) const
{
    RowMajorMatrix &x = *result;
    x.resize(rhs.rows(), rhs.cols());
    const auto &permutation = m_cholesky.permutationP().indices();
    for (Eigen::Index i = 0; i < rhs.rows(); ++i)
        x.row(permutation[i]) = rhs.row(i);
    const auto &L = m_cholesky.matrixL().nestedExpression();
    const int *outer = L.outerIndexPtr();
    const int *inner = L.innerIndexPtr();
    const double *values = L.valuePtr();
    for (int j = 0; j < L.cols(); ++j) {
        x.row(j) /= values[outer[j]];
        for (int k = outer[j] + 1; k < outer[j + 1]; ++k)
            x.row(inner[k]) -= values[k] * x.row(j);
    }
}

void MixedModelEquations::invert()
{
    const auto &L = m_cholesky.matrixL().nestedExpression();
    if (m_inversePositions.empty())
        findInversePositions();
    m_inverse.compute(L);
}

void MixedModelEquations::findInversePositions()
{
    const int t = m_traits;
    const auto &L = m_cholesky.matrixL().nestedExpression();
    const auto &permutation = m_cholesky.permutationP().indices();
    const auto &pairs = m_layout.pairs();
    m_inversePositions.assign(pairs.size() * static_cast<size_t>(t * t), -1);
    for (size_t k = 0; k < pairs.size(); ++k)
        for (int i = 0; i < t; ++i)
            for (int j = 0; j < t; ++j) {
                const int p = permutation[pairs[k].a * t + i];
                const int q = permutation[pairs[k].b * t + j];
                m_inversePositions[k * t * t + i * t + j]
                    = SelectedInverse::position(L, std::max(p, q), std::min(p, q));
            }
}

Eigen::MatrixXd MixedModelEquations::inverseBlock(int pair) const
{
    const int t = m_traits;
    Eigen::MatrixXd block(t, t);
    const size_t base = static_cast<size_t>(pair) * t * t;
    for (int i = 0; i < t; ++i)
        for (int j = 0; j < t; ++j)
            block(i, j) = m_inverse.at(m_inversePositions[base + i * t + j]);
    return block;
}

} // namespace zev

/*
 * Sparse supernodal Cholesky factorisation of a symmetric positive definite matrix built from
 * blockSize × blockSize blocks, one block row and column per level, with only the given level
 * pairs nonzero. The constructor orders levels by approximate minimum degree, builds the
 * elimination tree, groups columns into supernodes stored as dense column-major panels in
 * m_factor, and records each pair's block location. Callers fill values with setZero and setBlock,
 * call factorize, then use solve, halfSolve or logDeterminant; invert then fills m_inverse, which
 * inverseBlock reads.
 */
#include "BlockCholesky.h"

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCore>
#include <algorithm>
#include <cmath>

namespace zev {

namespace {

using Panel = Eigen::Map<Eigen::MatrixXd, 0, Eigen::OuterStride<>>;
using ConstPanel = Eigen::Map<const Eigen::MatrixXd, 0, Eigen::OuterStride<>>;

/// A dense matrix of rows × columns over a buffer kept between calls.
template <typename Plain>
Eigen::Map<Plain> workspace(std::vector<double> &buffer, Eigen::Index rows, Eigen::Index columns)
{
    // A larger buffer is kept as is, and the map covers only its first rows × columns values,
    // which hold whatever the last use wrote, so callers must set every cell they read.
    const size_t needed = static_cast<size_t>(rows * columns);
    if (buffer.size() < needed)
        buffer.resize(needed);
    return Eigen::Map<Plain>(buffer.data(), rows, columns);
}

} // namespace

BlockCholesky::BlockCholesky(int blockCount, int blockSize, const std::vector<std::pair<int, int>> &pairs)
    : m_blockCount(blockCount)
    , m_blockSize(blockSize)
{
    // The order is required: analyse needs m_position from order, and findTargets needs the
    // supernodes from analyse.
    order(pairs);
    analyse(pairs);
    findTargets();

    const int b = m_blockSize;
    m_locations.resize(pairs.size());
    for (size_t k = 0; k < pairs.size(); ++k) {
        // Each pair's block is kept once, in the lower triangle: its column is the earlier
        // position and its row the later one.
        const int pa = m_position[static_cast<size_t>(pairs[k].first)];
        const int pb = m_position[static_cast<size_t>(pairs[k].second)];
        const int low = std::min(pa, pb);
        const Supernode &node = m_supernodes[static_cast<size_t>(m_supernodeOf[static_cast<size_t>(low)])];
        Location &location = m_locations[k];
        location.leading = node.height;
        // Example with b = 2: low is the second column of a two-level supernode of height 6, and
        // the other level is its first row below. Then offset = node.offset + 1·2·6 + (2 + 0)·2 =
        // node.offset + 16.
        location.offset = node.offset + static_cast<size_t>((low - node.first) * b) * node.height
            + static_cast<size_t>(blockRow(node, std::max(pa, pb)) * b);
        // When the first level of the pair has the lower position, the stored block holds the
        // second level's rows, that is, the pair's block transposed; setBlock and inverseBlock
        // swap indices on this flag.
        location.transposed = pa < pb;
    }
}

/// A fill-reducing order of the levels: approximate minimum degree on the
/// graph of the levels that share a block.
void BlockCholesky::order(const std::vector<std::pair<int, int>> &pairs)
{
    std::vector<Eigen::Triplet<double, int>> triplets;
    triplets.reserve(pairs.size());
    for (const auto &[a, b] : pairs)
        triplets.emplace_back(a, b, 1.0);
    Eigen::SparseMatrix<double, Eigen::ColMajor, int> pattern(m_blockCount, m_blockCount);
    // Only the pattern is used, so the 1.0 values, and the sums that duplicate pairs make, do not
    // matter.
    pattern.setFromTriplets(triplets.begin(), triplets.end());
    Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> permutation;
    Eigen::AMDOrdering<int>()(pattern, permutation);
    // m_order[k] is the level placed at position k, and m_position is its inverse; every later
    // structure is indexed by position.
    m_order.assign(permutation.indices().data(), permutation.indices().data() + m_blockCount);
    m_position.assign(static_cast<size_t>(m_blockCount), 0);
    for (int k = 0; k < m_blockCount; ++k)
        m_position[static_cast<size_t>(m_order[static_cast<size_t>(k)])] = k;
}

/// The elimination tree (Liu's algorithm), the rows of every column of L,
/// and the supernodes: runs of columns, each the parent of the one before,
/// whose rows below are the same.
void BlockCholesky::analyse(const std::vector<std::pair<int, int>> &pairs)
{
    const int n = m_blockCount;
    std::vector<std::vector<int>> lower(static_cast<size_t>(n)), upper(static_cast<size_t>(n));
    for (const auto &[a, b] : pairs) {
        if (a == b)
            continue;
        const int pa = m_position[static_cast<size_t>(a)];
        const int pb = m_position[static_cast<size_t>(b)];
        // lower[j] holds the later positions in column j and upper[j] the earlier positions in row
        // j. Duplicates are possible; the mark test below skips them, and a repeated walk in Liu's
        // loop changes nothing.
        lower[static_cast<size_t>(std::min(pa, pb))].push_back(std::max(pa, pb));
        upper[static_cast<size_t>(std::max(pa, pb))].push_back(std::min(pa, pb));
    }
    std::vector<int> parent(static_cast<size_t>(n), -1), ancestor(static_cast<size_t>(n), -1);
    for (int j = 0; j < n; ++j)
        for (int i : upper[static_cast<size_t>(j)]) {
            int r = i;
            // Walks from i to the root of its current subtree, pointing each visited node straight
            // at j; a root that has no ancestor yet becomes a child of j.
            while (ancestor[static_cast<size_t>(r)] != -1 && ancestor[static_cast<size_t>(r)] != j) {
                const int next = ancestor[static_cast<size_t>(r)];
                ancestor[static_cast<size_t>(r)] = j;
                r = next;
            }
            if (ancestor[static_cast<size_t>(r)] == -1) {
                ancestor[static_cast<size_t>(r)] = j;
                parent[static_cast<size_t>(r)] = j;
            }
        }
    std::vector<std::vector<int>> children(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j)
        if (parent[static_cast<size_t>(j)] >= 0)
            children[static_cast<size_t>(parent[static_cast<size_t>(j)])].push_back(j);

    // The rows of column j: its own below the diagonal and its children's but j.
    std::vector<std::vector<int>> rows(static_cast<size_t>(n));
    std::vector<int> mark(static_cast<size_t>(n), -1);
    // Children have smaller positions than their parent, so their rows are complete when j is
    // reached. All of a child's rows are at least j, so dropping j leaves only rows below j.
    for (int j = 0; j < n; ++j) {
        std::vector<int> &own = rows[static_cast<size_t>(j)];
        auto add = [&](int i) {
            if (i != j && mark[static_cast<size_t>(i)] != j) {
                mark[static_cast<size_t>(i)] = j;
                own.push_back(i);
            }
        };
        for (int i : lower[static_cast<size_t>(j)])
            add(i);
        for (int child : children[static_cast<size_t>(j)])
            for (int i : rows[static_cast<size_t>(child)])
                add(i);
        std::sort(own.begin(), own.end());
    }

    const int b = m_blockSize;
    m_supernodeOf.assign(static_cast<size_t>(n), 0);
    size_t offset = 0;
    int first = 0;
    for (int j = 1; j <= n; ++j) {
        // Column j − 1 joins j's supernode when j is its parent and its rows are exactly j's rows
        // plus j itself, so the whole supernode shares one list of rows below. j = n closes the
        // last supernode.
        const bool extends = j < n && parent[static_cast<size_t>(j - 1)] == j
            && rows[static_cast<size_t>(j - 1)].size() == rows[static_cast<size_t>(j)].size() + 1;
        if (extends)
            continue;
        Supernode node;
        node.first = first;
        node.last = j;
        node.below = std::move(rows[static_cast<size_t>(j - 1)]);
        // Widths and heights count scalars, not levels. With b = 3, a two-level supernode with
        // four rows below is 6 wide and 6 + 12 = 18 high, taking 108 doubles.
        node.width = (j - first) * b;
        node.height = node.width + static_cast<int>(node.below.size()) * b;
        node.offset = offset;
        offset += static_cast<size_t>(node.height) * node.width;
        for (int level = first; level < j; ++level)
            m_supernodeOf[static_cast<size_t>(level)] = static_cast<int>(m_supernodes.size());
        m_supernodes.push_back(std::move(node));
        first = j;
    }
    m_factor.assign(offset, 0.0);
}

/// For every panel, the later panels its rows below fall in, and where.
void BlockCholesky::findTargets()
{
    m_targets.resize(m_supernodes.size());
    for (size_t s = 0; s < m_supernodes.size(); ++s) {
        const std::vector<int> &below = m_supernodes[s].below;
        const int count = static_cast<int>(below.size());
        // below is sorted, so the rows that fall in one later supernode form a consecutive run
        // [from, to); each run is one target.
        for (int from = 0; from < count;) {
            Target target;
            target.supernode = m_supernodeOf[static_cast<size_t>(below[static_cast<size_t>(from)])];
            target.from = from;
            const Supernode &node = m_supernodes[static_cast<size_t>(target.supernode)];
            int to = from;
            while (to < count && below[static_cast<size_t>(to)] < node.last)
                ++to;
            target.to = to;
            // Positions run to the end of below, not just to to, because the update to this
            // target's columns also reaches the rows beneath them; blockRow looks these up in the
            // target's below list.
            for (int i = from; i < count; ++i)
                target.positions.push_back(blockRow(node, below[static_cast<size_t>(i)]));
            m_targets[s].push_back(std::move(target));
            from = to;
        }
    }
}

// Example: a node with first 4, last 6 and below {9, 12} maps level 5 to block row 1 and level 12
// to 2 + 1 = 3.
int BlockCholesky::blockRow(const Supernode &node, int level) const
{
    if (level < node.last)
        return level - node.first;
    const auto found = std::lower_bound(node.below.begin(), node.below.end(), level);
    return node.last - node.first + static_cast<int>(found - node.below.begin());
}

void BlockCholesky::setZero()
{
    // Call this before filling blocks for another factorize: factorize overwrites the matrix with
    // its factor in place, and setBlock writes only the listed blocks.
    std::fill(m_factor.begin(), m_factor.end(), 0.0);
}

void BlockCholesky::setBlock(int pair, const Eigen::MatrixXd &block)
{
    const Location &location = m_locations[static_cast<size_t>(pair)];
    double *target = m_factor.data() + location.offset;
    // This is a column-major write with the panel height as stride, so a pair given twice
    // overwrites its block rather than adding to it.
    for (int j = 0; j < m_blockSize; ++j)
        for (int i = 0; i < m_blockSize; ++i)
            target[static_cast<size_t>(j) * location.leading + i] = location.transposed ? block(j, i) : block(i, j);
}

bool BlockCholesky::factorize()
{
    const int b = m_blockSize;
    // Left to right, each panel has by this point received every update from earlier panels, so it
    // holds its final Schur complement.
    for (size_t s = 0; s < m_supernodes.size(); ++s) {
        const Supernode &node = m_supernodes[s];
        Panel panel(m_factor.data() + node.offset, node.height, node.width, Eigen::OuterStride<>(node.height));
        Eigen::Ref<Eigen::MatrixXd> diagonal(panel.topRows(node.width));
        // LLT over a Ref factors the diagonal block in place, leaving L in its lower triangle.
        // Failure means the assembled matrix is not positive definite, and m_factor is left partly
        // factored.
        Eigen::LLT<Eigen::Ref<Eigen::MatrixXd>> llt(diagonal);
        if (llt.info() != Eigen::Success)
            return false;
        const int rest = node.height - node.width;
        if (rest == 0)
            continue;
        auto below = panel.bottomRows(rest);
        // Solving X L_Dᵀ = A_SD from the right turns below into L_SD.
        diagonal.transpose().triangularView<Eigen::Upper>().solveInPlace<Eigen::OnTheRight>(below);
        // The update B Bᵀ (lower half), taken off the panels it falls in.
        auto update = workspace<Eigen::MatrixXd>(m_work, rest, rest);
        update.setZero();
        // rankUpdate adds below·belowᵀ to the lower triangle only, so only entries with row ≥
        // column are valid, and only those are scattered.
        update.selfadjointView<Eigen::Lower>().rankUpdate(below);
        for (const Target &target : m_targets[s]) {
            const Supernode &into = m_supernodes[static_cast<size_t>(target.supernode)];
            double *data = m_factor.data() + into.offset;
            // k walks the target's columns and i the rows at or below k. update(i·b + r, k·b + c)
            // goes to row positions[i − from]·b + r, column (below[k] − first)·b + c of the target
            // panel.
            for (int k = target.from; k < target.to; ++k) {
                const size_t column = static_cast<size_t>((node.below[static_cast<size_t>(k)] - into.first) * b);
                for (int i = k; i < static_cast<int>(node.below.size()); ++i) {
                    const int row = target.positions[static_cast<size_t>(i - target.from)] * b;
                    for (int c = 0; c < b; ++c) {
                        double *out = data + (column + c) * into.height + row;
                        const double *in = &update(i * b, k * b + c);
                        // On a diagonal block (i == k) only r ≥ c is taken, the half the rank
                        // update filled.
                        for (int r = i == k ? c : 0; r < b; ++r)
                            out[r] -= in[r];
                    }
                }
            }
        }
    }
    return true;
}

double BlockCholesky::logDeterminant() const
{
    // log det = 2 Σ log L_ii over every panel's diagonal, valid only after a successful factorize.
    // For example, diagonal entries 2 and 3 give 2(log 2 + log 3) = log 36.
    double sum = 0.0;
    for (const Supernode &node : m_supernodes)
        for (int c = 0; c < node.width; ++c)
            sum += std::log(m_factor[node.offset + static_cast<size_t>(c) * node.height + c]);
    return 2.0 * sum;
}

// Solves L y = x in place, with x in elimination order and b rows per position. Each panel's own
// rows are solved by its triangular block, then L_SD times them is subtracted from the rows below.
// Plain follows x's storage order, so the product workspace matches a row-major x.
template <typename Matrix>
void BlockCholesky::forward(Matrix &x) const
{
    using Plain = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Matrix::IsRowMajor ? Eigen::RowMajor : Eigen::ColMajor>;
    const int b = m_blockSize;
    for (const Supernode &node : m_supernodes) {
        ConstPanel panel(m_factor.data() + node.offset, node.height, node.width, Eigen::OuterStride<>(node.height));
        // A supernode's positions are consecutive, so its rows of x form one contiguous range of
        // width rows.
        auto own = x.middleRows(static_cast<Eigen::Index>(node.first) * b, node.width);
        panel.topRows(node.width).template triangularView<Eigen::Lower>().solveInPlace(own);
        const int rest = node.height - node.width;
        if (rest == 0)
            continue;
        auto product = workspace<Plain>(m_work2, rest, x.cols());
        product.noalias() = panel.bottomRows(rest) * own;
        for (size_t i = 0; i < node.below.size(); ++i)
            x.middleRows(static_cast<Eigen::Index>(node.below[i]) * b, b) -= product.middleRows(static_cast<Eigen::Index>(i) * b, b);
    }
}

// Solves Lᵀ x = y in place, supernodes right to left. The rows below are already final, so they
// are gathered, multiplied by L_SDᵀ and subtracted before the triangular solve with L_Dᵀ.
template <typename Matrix>
void BlockCholesky::backward(Matrix &x) const
{
    const int b = m_blockSize;
    for (auto node = m_supernodes.rbegin(); node != m_supernodes.rend(); ++node) {
        ConstPanel panel(m_factor.data() + node->offset, node->height, node->width, Eigen::OuterStride<>(node->height));
        auto own = x.middleRows(static_cast<Eigen::Index>(node->first) * b, node->width);
        const int rest = node->height - node->width;
        if (rest > 0) {
            auto gathered = workspace<Eigen::MatrixXd>(m_work2, rest, x.cols());
            for (size_t i = 0; i < node->below.size(); ++i)
                gathered.middleRows(static_cast<Eigen::Index>(i) * b, b) = x.middleRows(static_cast<Eigen::Index>(node->below[i]) * b, b);
            own.noalias() -= panel.bottomRows(rest).transpose() * gathered;
        }
        panel.topRows(node->width).transpose().template triangularView<Eigen::Upper>().solveInPlace(own);
    }
}

// Returns A⁻¹·rhs, where rhs has blockCount·b rows in level order. It permutes rhs into positions,
// runs forward then backward, and permutes the result back.
Eigen::MatrixXd BlockCholesky::solve(const Eigen::MatrixXd &rhs) const
{
    const int b = m_blockSize;
    Eigen::MatrixXd x(rhs.rows(), rhs.cols());
    for (int level = 0; level < m_blockCount; ++level)
        x.middleRows(static_cast<Eigen::Index>(m_position[static_cast<size_t>(level)]) * b, b)
            = rhs.middleRows(static_cast<Eigen::Index>(level) * b, b);
    forward(x);
    backward(x);
    Eigen::MatrixXd result(rhs.rows(), rhs.cols());
    for (int level = 0; level < m_blockCount; ++level)
        result.middleRows(static_cast<Eigen::Index>(level) * b, b)
            = x.middleRows(static_cast<Eigen::Index>(m_position[static_cast<size_t>(level)]) * b, b);
    return result;
}

// Runs only the forward half, leaving the rows in position order. Whatever the order, the squared
// norm of column j equals rⱼᵀ A⁻¹ rⱼ for the matching rhs column rⱼ.
void BlockCholesky::halfSolve(const Eigen::MatrixXd &rhs, RowMajorMatrix *result) const
{
    const int b = m_blockSize;
    RowMajorMatrix &x = *result;
    x.resize(rhs.rows(), rhs.cols());
    for (int level = 0; level < m_blockCount; ++level)
        x.middleRows(static_cast<Eigen::Index>(m_position[static_cast<size_t>(level)]) * b, b)
            = rhs.middleRows(static_cast<Eigen::Index>(level) * b, b);
    forward(x);
}

// Fills m_inverse, laid out like m_factor, with the blocks of A⁻¹ on the factor's pattern, from
// the last supernode back: Z_SD = −Z_SS·U and Z_DD = L_D⁻ᵀL_D⁻¹ − Uᵀ·Z_SD, with U = L_SD·L_D⁻¹.
// Each step reads only later panels, which are already done. It needs a successful factorize
// first.
void BlockCholesky::invert()
{
    const int b = m_blockSize;
    m_inverse.resize(m_factor.size());
    for (size_t s = m_supernodes.size(); s-- > 0;) {
        const Supernode &node = m_supernodes[s];
        const int w = node.width;
        const int rest = node.height - w;
        ConstPanel panel(m_factor.data() + node.offset, node.height, w, Eigen::OuterStride<>(node.height));
        Panel inverse(m_inverse.data() + node.offset, node.height, w, Eigen::OuterStride<>(node.height));
        const auto diagonal = panel.topRows(w).triangularView<Eigen::Lower>();
        auto own = inverse.topRows(w);
        // L_D⁻ᵀ L_D⁻¹, built in the panel's own block of the inverse.
        auto inverseFactor = workspace<Eigen::MatrixXd>(m_work3, w, w);
        inverseFactor.setIdentity();
        diagonal.solveInPlace(inverseFactor);
        own.noalias() = inverseFactor.transpose() * inverseFactor;
        if (rest > 0) {
            // u and known are live at once, so they use separate buffers.
            auto u = workspace<Eigen::MatrixXd>(m_work2, rest, w);
            u = panel.bottomRows(rest);
            diagonal.solveInPlace<Eigen::OnTheRight>(u);
            // Z_SS, the lower half, gathered from the later panels.
            auto known = workspace<Eigen::MatrixXd>(m_work, rest, rest);
            // Only the lower half of known (i ≥ k) is copied. selfadjointView<Lower> reads nothing
            // above it, so stale values left there in m_work are never used.
            for (const Target &target : m_targets[s]) {
                const Supernode &from = m_supernodes[static_cast<size_t>(target.supernode)];
                const double *data = m_inverse.data() + from.offset;
                for (int k = target.from; k < target.to; ++k) {
                    const size_t column = static_cast<size_t>((node.below[static_cast<size_t>(k)] - from.first) * b);
                    for (int i = k; i < static_cast<int>(node.below.size()); ++i) {
                        const int row = target.positions[static_cast<size_t>(i - target.from)] * b;
                        for (int c = 0; c < b; ++c) {
                            const double *in = data + (column + c) * from.height + row;
                            double *out = &known(i * b, k * b + c);
                            for (int r = 0; r < b; ++r)
                                out[r] = in[r];
                        }
                    }
                }
            }
            auto lower = inverse.bottomRows(rest);
            lower.noalias() = -(known.selfadjointView<Eigen::Lower>() * u);
            own.noalias() -= u.transpose() * lower;
        }
        // Exactly symmetric: the upper half mirrors the lower.
        for (int c = 1; c < w; ++c)
            for (int r = 0; r < c; ++r)
                own(r, c) = own(c, r);
    }
}

// Returns a copy of the inverse block for pair index pair, oriented as the pair was given; valid
// after invert.
Eigen::MatrixXd BlockCholesky::inverseBlock(int pair) const
{
    Eigen::MatrixXd block;
    inverseBlock(pair, &block);
    return block;
}

void BlockCholesky::inverseBlock(int pair, Eigen::MatrixXd *block) const
{
    // Reads through the same Location as setBlock, swapping indices when the stored block is
    // transposed.
    const Location &location = m_locations[static_cast<size_t>(pair)];
    const double *source = m_inverse.data() + location.offset;
    block->resize(m_blockSize, m_blockSize);
    for (int j = 0; j < m_blockSize; ++j)
        for (int i = 0; i < m_blockSize; ++i)
            (*block)(i, j) = location.transposed ? source[static_cast<size_t>(i) * location.leading + j]
                                                 : source[static_cast<size_t>(j) * location.leading + i];
}

} // namespace zev

#pragma once

#include <Eigen/Dense>
#include <cstddef>
#include <utility>
#include <vector>

namespace zev {

/// The sparse Cholesky factorisation A = L Lᵀ of a symmetric positive
/// definite matrix made of dense b × b blocks on a sparse pattern of blocks,
/// with the solves and the selected inverse the REML fit needs.
///
/// The mixed model equations have this shape: every effect level owns b
/// consecutive equations (one per trait), and two levels either share plots
/// (a dense block) or not (a zero block). Working on the levels instead of
/// the single equations, the fill-reducing ordering, the elimination tree
/// and the pattern of L are worked out once, on a graph b² times smaller,
/// and the levels whose columns of L have the same rows are grouped into
/// supernodes stored as dense panels. Every numerical step is then a dense
/// matrix operation on a panel (Cholesky, triangular solve, product), which
/// is what makes the factorisation fast: in a trial across environments the
/// genotype × environment levels are eliminated first, each touching only
/// its replications and its genotype, then the replications of each
/// environment, and last the genotypes, one dense panel.
///
/// Selected inverse: the entries of A⁻¹ on the pattern of L, by the
/// recurrence of Takahashi, Fagan and Chin (1973) panel by panel, from the
/// last to the first: with a panel's diagonal block L_D, the rows below it
/// L_B and U = L_B L_D⁻¹,
///
///   Z_B = −Z_SS U,   Z_D = L_D⁻ᵀ L_D⁻¹ − Uᵀ Z_B,
///
/// where Z_SS, the inverse on the panel's rows below, is already known
/// because those rows form a clique of the pattern of L.
class BlockCholesky {
public:
    using RowMajorMatrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

    /// blockCount block rows and columns of blockSize; pairs (a ≥ b) lists
    /// every block of the lower half that may be non-zero, the diagonal
    /// ones included.
    BlockCholesky(int blockCount, int blockSize, const std::vector<std::pair<int, int>> &pairs);

    /// Clears A, then setBlock() fills it pair by pair: block (a, b) of pair
    /// k as listed, the whole symmetric block for a diagonal pair.
    void setZero();
    void setBlock(int pair, const Eigen::MatrixXd &block);
    /// False when A is not positive definite.
    bool factorize();

    double logDeterminant() const;
    /// A⁻¹ rhs.
    Eigen::MatrixXd solve(const Eigen::MatrixXd &rhs) const;
    /// X = L⁻¹ P rhs (P the ordering), so that rhsᵀ A⁻¹ rhs = Xᵀ X; into x,
    /// whose storage is reused between calls.
    void halfSolve(const Eigen::MatrixXd &rhs, RowMajorMatrix *x) const;

    /// Works out A⁻¹ on the pattern of L; then inverseBlock(k) is block
    /// (a, b) of A⁻¹ for pair k.
    void invert();
    Eigen::MatrixXd inverseBlock(int pair) const;
    /// The same into block, whose storage is reused.
    void inverseBlock(int pair, Eigen::MatrixXd *block) const;

private:
    /// Consecutive levels of the elimination order whose columns of L have
    /// the same rows below them, stored as one dense column-major panel of
    /// height × width: the panel's own levels first, then the rows below.
    struct Supernode {
        int first = 0;
        int last = 0;           ///< one past the panel's last level
        std::vector<int> below; ///< the levels of the rows below, ascending
        size_t offset = 0;      ///< of the panel in m_factor and m_inverse
        int height = 0;
        int width = 0;
    };
    /// The rows below a panel that fall in one later panel: the update
    /// B Bᵀ of those rows goes there, and the inverse is gathered from there.
    struct Target {
        int supernode = 0;
        int from = 0;               ///< first index into below of the group
        int to = 0;                 ///< one past the last
        std::vector<int> positions; ///< block row in the target of below[from..end)
    };
    struct Location {
        size_t offset = 0;
        int leading = 0;
        bool transposed = false;
    };

    void order(const std::vector<std::pair<int, int>> &pairs);
    void analyse(const std::vector<std::pair<int, int>> &pairs);
    void findTargets();
    int blockRow(const Supernode &node, int level) const;
    template <typename Matrix>
    void forward(Matrix &x) const;
    template <typename Matrix>
    void backward(Matrix &x) const;

    int m_blockCount = 0;
    int m_blockSize = 0;
    std::vector<int> m_order;    ///< the level eliminated k-th
    std::vector<int> m_position; ///< the inverse: position of a level in m_order
    std::vector<int> m_supernodeOf;
    std::vector<Supernode> m_supernodes;
    std::vector<std::vector<Target>> m_targets;
    std::vector<Location> m_locations; ///< per pair
    std::vector<double> m_factor;
    std::vector<double> m_inverse;
    mutable std::vector<double> m_work;
    mutable std::vector<double> m_work2;
    std::vector<double> m_work3;
};

} // namespace zev

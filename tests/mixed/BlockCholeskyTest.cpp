/*
 * Checks BlockCholesky against Eigen's dense LLT. BlockCholesky factorises over a fixed pattern of
 * b×b blocks, and the test matrices are random positive definite ones shaped like mixed-model
 * equations. The factor is built from the block count, the block size and the list of (row,
 * column) block pairs. Its blocks are zeroed, filled by their index in that list and factorised.
 * Only then is it used for the log-determinant, solve, half-solve, inversion and reading inverse
 * blocks back. A separate test shows factorisation refusing an indefinite matrix.
 */
#include "MixedTestData.h"
#include "mixed/BlockCholesky.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

namespace zev::test {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

/// Block patterns of the shapes the mixed model equations take.
struct PatternCase {
    const char *name;
    int blockCount;
    int blockSize;
    Pairs offDiagonal; ///< (a, b), a > b
};

std::vector<PatternCase> patternCases()
{
    // A joint trial in miniature: levels 0–3 replications (two per
    // environment), 4–6 genotypes, 7–12 genotype × environment; every
    // genotype × environment level meets its replications and genotype.
    Pairs trial;
    // Every pair puts its larger level first. The g×e levels 7–12 exceed genotypes 4–6, which
    // exceed replications 0–3. For e = 1 and g = 2 the g×e level is 7 + 3 + 2 = 12, and its
    // replications are 2 and 3.
    for (int e = 0; e < 2; ++e)
        for (int g = 0; g < 3; ++g) {
            const int ge = 7 + e * 3 + g;
            trial.push_back({ge, 4 + g});
            for (int r = 0; r < 2; ++r) {
                trial.push_back({ge, e * 2 + r});
                trial.push_back({4 + g, e * 2 + r});
            }
        }
    // Incomplete blocks: a chain and a ring of levels fill in when eliminated.
    Pairs ring{{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {5, 0}, {6, 2}};
    return {
        {"trial, three traits", 13, 3, trial},
        {"trial, one trait", 13, 1, trial},
        {"ring with fill, two traits", 7, 2, ring},
        {"dense single block", 1, 4, {}},
    };
}

/// A random symmetric positive definite matrix on the block pattern.
Eigen::MatrixXd randomMatrix(const PatternCase &c, const Pairs &pairs, TestRandom &random)
{
    const int b = c.blockSize;
    Eigen::MatrixXd a = Eigen::MatrixXd::Zero(c.blockCount * b, c.blockCount * b);
    // Values land only in the listed blocks, so the matrix has no entries outside the pattern
    // given to the factor. Off-diagonal blocks are mirrored into the transposed block.
    for (const auto &[row, column] : pairs)
        for (int i = 0; i < b; ++i)
            for (int j = 0; j < b; ++j) {
                const double v = random.normal();
                a(row * b + i, column * b + j) += v;
                if (row != column)
                    a(column * b + j, row * b + i) += v;
                else if (i != j)
                    a(column * b + j, row * b + i) += v;
            }
    // eval() forms the sum before it is assigned to a, so a is not read while it is being written.
    // Averaging makes the matrix exactly symmetric.
    a = 0.5 * (a + a.transpose()).eval();
    // Shifting by |smallest eigenvalue| + 0.5 makes every eigenvalue at least 0.5. For example, an
    // eigenvalue of −3 becomes −3 + 3.5 = 0.5, so the matrix is positive definite.
    const double shift = std::abs(Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(a).eigenvalues().minCoeff()) + 0.5;
    a += shift * Eigen::MatrixXd::Identity(a.rows(), a.cols());
    return a;
}

TEST(BlockCholesky, AgreesWithTheDenseFactorisationAndInverse)
{
    TestRandom random(31);
    for (const PatternCase &c : patternCases()) {
        SCOPED_TRACE(c.name);
        const int b = c.blockSize;
        // The diagonal blocks first, the others in the order given.
        Pairs pairs;
        // Diagonal blocks take indices 0 to blockCount − 1. setBlock index k and inverseBlock
        // index k both refer to pairs[k].
        for (int level = 0; level < c.blockCount; ++level)
            pairs.push_back({level, level});
        pairs.insert(pairs.end(), c.offDiagonal.begin(), c.offDiagonal.end());
        const Eigen::MatrixXd a = randomMatrix(c, pairs, random);

        BlockCholesky factor(c.blockCount, b, pairs);
        factor.setZero();
        for (size_t k = 0; k < pairs.size(); ++k) {
            const auto [row, column] = pairs[k];
            factor.setBlock(static_cast<int>(k), a.block(row * b, column * b, b, b));
        }
        ASSERT_TRUE(factor.factorize());

        const Eigen::LLT<Eigen::MatrixXd> dense(a);
        const Eigen::MatrixXd inverse = dense.solve(Eigen::MatrixXd::Identity(a.rows(), a.cols()));
        // The log-determinant of A is twice the sum of the logs of the diagonal of its Cholesky
        // factor L.
        EXPECT_NEAR(factor.logDeterminant(), 2.0 * Eigen::MatrixXd(dense.matrixL()).diagonal().array().log().sum(), 1e-11);

        Eigen::MatrixXd rhs(a.rows(), 3);
        for (Eigen::Index i = 0; i < rhs.size(); ++i)
            rhs.data()[i] = random.normal();
        // The error is measured relative to the norm of the exact answer, so the bound scales with
        // the matrix.
        EXPECT_LT((factor.solve(rhs) - inverse * rhs).norm(), 1e-11 * (inverse * rhs).norm());
        BlockCholesky::RowMajorMatrix half;
        factor.halfSolve(rhs, &half);
        const Eigen::MatrixXd quadratic = rhs.transpose() * inverse * rhs;
        // The check needs only that halfᵀ·half equals rhsᵀ·A⁻¹·rhs. This holds for half = L⁻¹·rhs
        // when A = L·Lᵀ.
        EXPECT_LT((half.transpose() * half - quadratic).norm(), 1e-11 * quadratic.norm());

        factor.invert();
        // Only the blocks on the pattern are compared with the dense inverse.
        for (size_t k = 0; k < pairs.size(); ++k) {
            const auto [row, column] = pairs[k];
            EXPECT_LT((factor.inverseBlock(static_cast<int>(k)) - inverse.block(row * b, column * b, b, b)).norm(),
                      1e-11 * inverse.norm())
                << "block (" << row << ", " << column << ")";
        }
    }
}

TEST(BlockCholesky, RefusesAMatrixThatIsNotPositiveDefinite)
{
    const Pairs pairs{{0, 0}, {1, 1}, {1, 0}};
    BlockCholesky factor(2, 2, pairs);
    factor.setZero();
    factor.setBlock(0, Eigen::MatrixXd::Identity(2, 2));
    factor.setBlock(1, Eigen::MatrixXd::Identity(2, 2));
    // The full matrix [[I, 2I], [2I, I]] has eigenvalues 1 − 2 = −1 and 1 + 2 = 3, so it is
    // indefinite.
    factor.setBlock(2, 2.0 * Eigen::MatrixXd::Identity(2, 2)); // |off-diagonal| > diagonal
    EXPECT_FALSE(factor.factorize());
}

} // namespace
} // namespace zev::test

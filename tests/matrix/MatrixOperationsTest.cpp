/*
 * Tests the 1-based Matrix and its multiply, transpose and inverse routines. Covered are bounds
 * checks that raise SubscriptOutOfRange, products written into a target allocated beforehand,
 * overflow reported as an error, and inversion that reports success through a flag and leaves
 * zeros on failure. The helpers make and identity build operands from literals. The inverse cases
 * run as one parameterised suite.
 */
#include "matrix/MatrixOperations.h"
#include "matrix/ZevError.h"
#include "support/ZevErrorCapture.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace zev;
using zev::test::errorOf;

namespace {

// The column count comes from the first row, so rows must be non-empty and of equal length. An
// empty list would dereference begin().
Matrix make(std::initializer_list<std::initializer_list<double>> rows)
{
    Matrix m(static_cast<int>(rows.size()), static_cast<int>(rows.begin()->size()));
    int r = 1;
    for (const auto &row : rows) {
        int c = 1;
        for (double v : row)
            m(r, c++) = v;
        ++r;
    }
    return m;
}

Matrix identity(int n)
{
    Matrix m(n, n);
    for (int k = 1; k <= n; ++k)
        m(k, k) = 1.0;
    return m;
}

} // namespace

TEST(Matrix, StartsWithZerosAndChecksItsBounds)
{
    Matrix m(2, 3);
    EXPECT_EQ(m(2, 3), 0.0);
    // Indices start at 1, so both 0 and one past the size are out of range. A zero dimension is
    // refused when the matrix is constructed.
    EXPECT_EQ(errorOf([&] { m(0, 1); }), ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { m(3, 1); }), ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { m(1, 4); }), ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([] { Matrix(0, 1); }), ErrorKind::SubscriptOutOfRange);
}

TEST(MatrixMultiply, DotProductIsOneByOne)
{
    const Matrix row = make({{1, 2, 3}});
    const Matrix column = make({{4}, {5}, {6}});
    Matrix c(1, 1);
    MatrixMultiply(row, column, c);
    // 1·4 + 2·5 + 3·6 = 32.
    EXPECT_EQ(c(1, 1), 32.0);
}

TEST(MatrixMultiply, InnerLengthComesFromRowsOfB)
{
    const Matrix a = make({{1, 2}, {3, 4}});
    const Matrix b = make({{1}, {1}, {1}});
    Matrix c(2, 1);
    // b has three rows, so the sum runs to k = 3 and reads a(r, 3), past a's two columns.
    EXPECT_EQ(errorOf([&] { MatrixMultiply(a, b, c); }), ErrorKind::SubscriptOutOfRange);
}

TEST(MatrixMultiply, LeavesCellsOutsideTheProductAlone)
{
    const Matrix a = make({{1, 2}, {3, 4}});
    Matrix c(3, 3);
    c(3, 3) = 7.0;
    // Only the 2×2 product region of c is written. The extra row and column keep their values, as
    // c(3, 3) = 7 shows.
    MatrixMultiply(a, identity(2), c);
    EXPECT_EQ(c(2, 1), 3.0);
    EXPECT_EQ(c(3, 3), 7.0);
}

TEST(MatrixMultiply, OverflowIsAnError)
{
    const Matrix a = make({{1e200}});
    Matrix c(1, 1);
    // 1e200 · 1e200 = 1e400, which exceeds the largest double, about 1.8e308.
    EXPECT_EQ(errorOf([&] { MatrixMultiply(a, a, c); }), ErrorKind::Overflow);
}

TEST(MatrixTranspose, ColumnBecomesRow)
{
    const Matrix column = make({{1}, {2}, {3}});
    Matrix row(1, 3);
    MatrixTranspose(column, row);
    EXPECT_EQ(row, make({{1, 2, 3}}));
    // The target must already be at least as large as the transpose; a 1×2 target cannot take
    // three columns.
    Matrix tooSmall(1, 2);
    EXPECT_EQ(errorOf([&] { MatrixTranspose(column, tooSmall); }), ErrorKind::SubscriptOutOfRange);
}

struct InverseCase {
    const char *name;
    Matrix a;
    bool ok;
    Matrix expected;
};

// Lets gtest show the case name in failure output instead of the struct's raw bytes.
void PrintTo(const InverseCase &c, std::ostream *os)
{
    *os << c.name;
}

class MatrixInverseCases : public ::testing::TestWithParam<InverseCase> {};

TEST_P(MatrixInverseCases, GivesTheInverseOrZeros)
{
    const InverseCase &c = GetParam();
    const Matrix before = c.a;
    Matrix inv(1, 1);
    // ok starts at the opposite of the expected result, so the check proves the routine writes the
    // flag.
    bool ok = !c.ok;
    MatrixInverse(c.a, inv, ok);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(c.a, before) << "the operand must not change";
    // inv starts as 1×1, so these checks show the routine resizes it to the operand's size, also
    // on failure.
    ASSERT_EQ(inv.rows(), c.expected.rows());
    ASSERT_EQ(inv.columns(), c.expected.columns());
    for (int r = 1; r <= inv.rows(); ++r)
        for (int col = 1; col <= inv.columns(); ++col)
            EXPECT_NEAR(inv(r, col), c.expected(r, col), 1e-15) << r << "," << col;
}

// Failing cases expect a zero matrix of the operand's size. RowExchange needs a row swap because
// a(1,1) is 0. In FirstNonZeroRowBelowWins, column 1 is zero in rows 1 and 2, so row 3 gives the
// pivot. In OverflowingPivotStep, 1e-300 is not zero and becomes the pivot, and 1e10 / 1e-300 =
// 1e310 overflows; this is reported through the flag. TooLarge shows that 21×21 is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatrixInverseCases,
    ::testing::Values(InverseCase{"Identity", identity(5), true, identity(5)},
                      InverseCase{"RowExchange", make({{0, 1}, {1, 0}}), true, make({{0, 1}, {1, 0}})},
                      InverseCase{"Singular", make({{1, 2}, {2, 4}}), false, Matrix(2, 2)},
                      InverseCase{"OneByOne", make({{4}}), true, make({{0.25}})},
                      InverseCase{"OneByOneZero", make({{0}}), false, Matrix(1, 1)},
                      InverseCase{"FirstNonZeroRowBelowWins", make({{0, 1, 2}, {0, 3, 4}, {5, 6, 8}}), true,
                                  make({{0, -0.4, 0.2}, {-2, 1, 0}, {1.5, -0.5, 0}})},
                      InverseCase{"TooLarge", identity(21), false, Matrix(21, 21)},
                      InverseCase{"OverflowingPivotStep", make({{1e-300, 1e10}, {1, 1}}), false, Matrix(2, 2)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MatrixInverse, TwentyByTwentyFitsTheScratchArea)
{
    // The identity plus 2 at (1, 20) has as its inverse the identity minus 2 at (1, 20), because
    // the added term squares to zero.
    Matrix a = identity(20);
    a(1, 20) = 2.0;
    Matrix inv(1, 1);
    bool ok = false;
    MatrixInverse(a, inv, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(inv(1, 20), -2.0);
}

TEST(MatrixInverse, NarrowerThanTallFails)
{
    Matrix inv(1, 1);
    bool ok = true;
    // A 3×2 operand fails and leaves a 3×3 zero matrix, sized by its row count.
    MatrixInverse(Matrix(3, 2), inv, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(inv, Matrix(3, 3));
}

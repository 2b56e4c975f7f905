// The restricted and desired-gain coefficients against the textbook closed
// forms, computed here with plain Gaussian elimination (partial pivoting) on
// data sets made from fixed seeds: the completely restricted index of
// Kempthorne and Nordskog (1959),
//     b = [I − P⁻¹G₁C (C′G₁′P⁻¹G₁C)⁻¹ C′G₁′] P⁻¹G₁a,
// and the desired-gain index of Pesek and Baker (1969),
//     b = P⁻¹G₁ (G₁′P⁻¹G₁)⁻¹ d,
// with G₁ the criterion × objective covariances and C picking the
// restricted objective traits.

#include "EngineTestSupport.h"
#include "construction/IndexConstructions.h"
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

using namespace zev;
using namespace zev::test;

namespace {

using Dense = std::vector<std::vector<double>>;

Dense zeros(size_t rows, size_t columns)
{
    return Dense(rows, std::vector<double>(columns, 0.0));
}

// This is a row-by-column product: the column count of A must equal the row count of B, and B must
// have at least one row.
Dense multiply(const Dense &A, const Dense &B)
{
    Dense C = zeros(A.size(), B[0].size());
    for (size_t i = 0; i < A.size(); ++i)
        for (size_t j = 0; j < B[0].size(); ++j)
            for (size_t t = 0; t < B.size(); ++t)
                C[i][j] += A[i][t] * B[t][j];
    return C;
}

Dense transpose(const Dense &A)
{
    Dense T = zeros(A[0].size(), A.size());
    for (size_t i = 0; i < A.size(); ++i)
        for (size_t j = 0; j < A[0].size(); ++j)
            T[j][i] = A[i][j];
    return T;
}

// X with A X = B, by elimination with partial pivoting and back substitution.
Dense solve(Dense A, Dense B)
{
    // A and B arrive by value, so the callers' matrices stay as they were. B may hold several
    // right-hand sides, one per column, and all are solved at once.
    const size_t n = A.size();
    for (size_t p = 0; p < n; ++p) {
        size_t best = p;
        for (size_t r = p + 1; r < n; ++r)
            if (std::fabs(A[r][p]) > std::fabs(A[best][p]))
                best = r;
        // Swapping the row of B along with the row of A keeps each equation whole.
        std::swap(A[p], A[best]);
        std::swap(B[p], B[best]);
        for (size_t r = p + 1; r < n; ++r) {
            const double f = A[r][p] / A[p][p];
            // Columns left of p are already zero in these rows, so the update starts at p.
            for (size_t c = p; c < n; ++c)
                A[r][c] -= f * A[p][c];
            for (size_t c = 0; c < B[0].size(); ++c)
                B[r][c] -= f * B[p][c];
        }
    }
    Dense X = zeros(n, B[0].size());
    // The test p-- > 0 counts p from n-1 down to 0 without the unsigned index wrapping below 0
    // inside the loop.
    for (size_t p = n; p-- > 0;) {
        for (size_t c = 0; c < B[0].size(); ++c) {
            double sum = B[p][c];
            for (size_t k = p + 1; k < n; ++k)
                sum -= A[p][k] * X[k][c];
            X[p][c] = sum / A[p][p];
        }
    }
    return X;
}

// rows and columns are 1-based trait numbers, as typed in the window's boxes, and are shifted to
// 0-based indices here.
Dense cut(const Dense &M, const std::vector<int> &rows, const std::vector<int> &columns)
{
    Dense part = zeros(rows.size(), columns.size());
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < columns.size(); ++j)
            part[i][j] = M[static_cast<size_t>(rows[i] - 1)][static_cast<size_t>(columns[j] - 1)];
    return part;
}

Dense column(const std::vector<double> &values)
{
    Dense c = zeros(values.size(), 1);
    for (size_t i = 0; i < values.size(); ++i)
        c[i][0] = values[i];
    return c;
}

// seed and n fix the random covariances. gains holds one desired gain per objective trait, and
// correlated goes only to the window's txtCorr row.
struct DataSet {
    unsigned seed;
    int n;
    std::vector<int> criterion, objective, restricted, correlated;
    std::vector<double> gains;
};

struct Covariances {
    Dense P, G;
    std::vector<double> weights;
};

// G = L L′ + 0.2 I and P = G + E E′ + 0.5 I: both positive definite, every
// heritability below 1. Values are rounded to what a box shows, so the
// engine and the closed forms work on the same numbers.
Covariances makeCovariances(unsigned seed, int n)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    Dense L = zeros(size_t(n), size_t(n)), E = zeros(size_t(n), size_t(n));
    for (auto *M : {&L, &E})
        for (auto &row : *M)
            for (double &x : row)
                x = uniform(random);
    // At this point P holds only E E′; the loop below adds G and the diagonal terms.
    Dense G = multiply(L, transpose(L)), P = multiply(E, transpose(E));
    const NumberText shownForm(QLocale::c());
    Covariances data{P, G, {}};
    for (size_t i = 0; i < size_t(n); ++i) {
        for (size_t j = 0; j < size_t(n); ++j) {
            const double g = G[i][j] + (i == j ? 0.2 : 0.0);
            data.G[i][j] = shownForm.asShown(g);
            data.P[i][j] = shownForm.asShown(g + P[i][j] + (i == j ? 0.5 : 0.0));
        }
        // Each weight lies between 0.5 and 1.5. It is drawn after the matrices, so a seed fixes
        // the weights too.
        data.weights.push_back(shownForm.asShown(0.5 + std::fabs(uniform(random))));
    }
    return data;
}

QStringList texts(const std::vector<int> &traits)
{
    QStringList list;
    for (int t : traits)
        list << QString::number(t);
    return list;
}

QStringList texts(const std::vector<double> &values)
{
    QStringList list;
    for (double v : values)
        list << QString::number(v, 'g', 17);
    return list;
}

void load(InMemoryIndexWindowModel &window, const DataSet &set, const Covariances &data)
{
    window.loadData(data.P, data.G, data.weights, 1.4);
    window.setRow("txtIndex", texts(set.criterion));
    window.setRow("txtAggre", texts(set.objective));
    window.setRow("txtCorr", texts(set.correlated));
    window.setRow("txtRestr", texts(set.restricted));
    window.setRow("txtDesire", texts(set.gains));
}

// u = P⁻¹G₁a and W = P⁻¹G₁C; y solves (C′G₁′W) y = C′G₁′u, and b = u − W y is the bracketed
// operator applied to P⁻¹G₁a. G1C is G₁C taken straight from G through the restricted columns.
Dense restrictedClosedForm(const DataSet &set, const Covariances &data)
{
    const Dense P = cut(data.P, set.criterion, set.criterion);
    const Dense G1 = cut(data.G, set.criterion, set.objective);
    const Dense G1C = cut(data.G, set.criterion, set.restricted);
    std::vector<double> a;
    for (int t : set.objective)
        a.push_back(data.weights[static_cast<size_t>(t - 1)]);
    const Dense u = solve(P, multiply(G1, column(a))); // P⁻¹G₁a
    const Dense W = solve(P, G1C);                     // P⁻¹G₁C
    const Dense y = solve(multiply(transpose(G1C), W), multiply(transpose(G1C), u));
    Dense b = u;
    const Dense correction = multiply(W, y);
    for (size_t i = 0; i < b.size(); ++i)
        b[i][0] -= correction[i][0];
    return b;
}

// W = P⁻¹G₁; then (G₁′W)⁻¹ d is found by solving rather than inverting, and b is W times that. The
// gains must number as many as the objective traits.
Dense desiredGainClosedForm(const DataSet &set, const Covariances &data)
{
    const Dense P = cut(data.P, set.criterion, set.criterion);
    const Dense G1 = cut(data.G, set.criterion, set.objective);
    const Dense W = solve(P, G1); // P⁻¹G₁
    return multiply(W, solve(multiply(transpose(G1), W), column(set.gains)));
}

// The tolerance scales with the largest coefficient, so data sets whose b run large or small are
// held to the same relative accuracy.
void expectCoefficients(const InMemoryIndexWindowModel &window, const QString &row, const Dense &b)
{
    double largest = 0.0;
    for (const auto &r : b)
        largest = std::max(largest, std::fabs(r[0]));
    for (size_t k = 0; k < b.size(); ++k)
        EXPECT_NEAR(shown(window, row, int(k) + 1), b[k][0], 1e-9 * largest) << row.toStdString() << k + 1;
}

// Three sizes of data set. The third leaves trait 4 out of the criterion while keeping it among
// the objective and correlated traits, and each restricted trait is also an objective trait.
const DataSet kDataSets[] = {
    {11, 4, {1, 2, 3, 4}, {1, 2, 3}, {2}, {4}, {1.0, 0.5, -0.2}},
    {23, 5, {1, 2, 3, 4, 5}, {1, 2, 4, 5}, {1, 4}, {3}, {2.0, 1.0, 0.5, 0.25}},
    {37, 6, {1, 2, 3, 5, 6}, {2, 3, 4, 6}, {3, 6}, {1, 4, 5}, {-1.0, 0.3, 1.5, 0.8}},
};

TEST(CrossCheck, CompletelyRestrictedMatchesKempthorneNordskog)
{
    for (const DataSet &set : kDataSets) {
        SCOPED_TRACE(set.seed);
        const Covariances data = makeCovariances(set.seed, set.n);
        InMemoryIndexWindowModel window;
        load(window, set, data);
        ConstructRestrictedIndex(window, false);
        ASSERT_TRUE(window.messages().empty());
        expectCoefficients(window, "txtRb", restrictedClosedForm(set, data));

        // A restricted objective trait should gain nothing: its response in txtRRsp is held to
        // within 1e-12 of the largest response of any objective trait.
        double largest = 0.0;
        for (size_t j = 1; j <= set.objective.size(); ++j)
            largest = std::max(largest, std::fabs(shown(window, "txtRRsp", int(j))));
        for (size_t j = 0; j < set.objective.size(); ++j) {
            // std::count finds whether objective trait j is among the restricted ones.
            if (std::count(set.restricted.begin(), set.restricted.end(), set.objective[j]) > 0)
                EXPECT_LE(std::fabs(shown(window, "txtRRsp", int(j) + 1)), 1e-12 * largest) << "objective " << j + 1;
        }
    }
}

TEST(CrossCheck, DesiredGainMatchesPesekBaker)
{
    for (const DataSet &set : kDataSets) {
        SCOPED_TRACE(set.seed);
        const Covariances data = makeCovariances(set.seed, set.n);
        InMemoryIndexWindowModel window;
        load(window, set, data);
        ConstructDesiredGainIndex(window);
        ASSERT_TRUE(engineMessages(window).empty());
        expectCoefficients(window, "txtDb", desiredGainClosedForm(set, data));
    }
}

} // namespace

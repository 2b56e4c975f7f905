/*
 * Tests DataChecks, which returns DataProblem entries, each a check id and a sentence. dataSet
 * judges a trait data set of P and G alone. request judges an index request, which adds the P11
 * submatrix of the chosen criterion traits. The helpers build TraitMatrixData from nested rows and
 * wrap it in an IndexProblem with objective trait 1. They also derive variants of the worked
 * example, each with exactly one fault. A table asserts that each check fires alone with its exact
 * sentence. Further tests cover the edges of each range, trait names and locale in sentences,
 * fresh judgement after changes, ill-conditioning, and thousands of random valid sets that must
 * raise nothing.
 */
#include "checks/DataChecks.h"
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <vector>

namespace zev {
// Lets googletest print a DataProblem as {check: text} when an equality assertion fails, instead
// of dumping its raw bytes.
inline void PrintTo(const DataProblem &problem, std::ostream *os)
{
    *os << '{' << problem.check.toStdString() << ": " << problem.text.toStdString() << '}';
}
} // namespace zev

using namespace zev;

namespace {

using Rows = std::vector<std::vector<double>>;

// The worked example used throughout: P rows (4, 1, 0), (1, 9, 1), (0, 1, 16);
// G rows (1, 0.5, 0), (0.5, 2, 0.5), (0, 0.5, 4). P − G is positive definite.
const Rows kP = {{4, 1, 0}, {1, 9, 1}, {0, 1, 16}};
// Heritabilities of the worked example are G(k,k)/P(k,k) = 1/4, 2/9 and 4/16, all inside [0, 1].
const Rows kG = {{1, 0.5, 0}, {0.5, 2, 0.5}, {0, 0.5, 4}};

// Fills both 1-based matrices cell by cell. The trait count comes from P, so G must have at least
// as many rows and columns.
TraitMatrixData dataSet(const Rows &P, const Rows &G)
{
    TraitMatrixData data(static_cast<int>(P.size()));
    for (int j = 1; j <= data.traitCount; ++j)
        for (int k = 1; k <= data.traitCount; ++k) {
            data.P(j, k) = P[static_cast<size_t>(j - 1)][static_cast<size_t>(k - 1)];
            data.G(j, k) = G[static_cast<size_t>(j - 1)][static_cast<size_t>(k - 1)];
        }
    return data;
}

// The objective is fixed at trait 1, so across cases only the criterion varies.
IndexProblem requestOn(const TraitMatrixData &data, const std::vector<int> &criterion)
{
    IndexProblem problem(data.traitCount);
    problem.data = data;
    problem.criterionTraits = criterion;
    problem.objectiveTraits = {1};
    return problem;
}

// Returns a copy with one 1-based cell replaced. This leaves its mirror cell alone, which is how
// the asymmetric faults are made.
Rows with(Rows rows, int j, int k, double value)
{
    rows[static_cast<size_t>(j - 1)][static_cast<size_t>(k - 1)] = value;
    return rows;
}

// Sets both (j,k) and (k,j), so the matrix stays symmetric and the symmetry checks stay quiet.
Rows symmetricWith(const Rows &rows, int j, int k, double value)
{
    return with(with(rows, j, k, value), k, j, value);
}

// Multiplies every cell by factor. With G = 0.3·P, every heritability is 0.3 and E = P − G = 0.7·P
// keeps P's definiteness.
Rows scaled(Rows rows, double factor)
{
    for (auto &row : rows)
        for (double &x : row)
            x *= factor;
    return rows;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
// As a correlation, this gives a 2×2 condition of about (2 − 1e-12)/1e-12 ≈ 2e12, the figure
// quoted in the ill-conditioned sentence.
const double kAlmostOne = 1.0 - 1e-12;
// Each correlation lies within ±1, yet the determinant 1 − 1.458 − 2.43 is negative, so the
// triangle fails only the definiteness checks.
const Rows kImpossibleTriangle = {{1, 0.9, 0.9}, {0.9, 1, -0.9}, {0.9, -0.9, 1}};

// One row of the table: a label for the trace, the two matrices, the criterion given to request,
// and the single problem request must return.
struct CheckCase {
    const char *name;
    Rows P;
    Rows G;
    std::vector<int> criterion;
    DataProblem problem; ///< the one problem found
};

// Each check failing alone: the data set is valid but for one fault, and
// that fault is named once, by its own check.
const CheckCase kCheckCases[] = {
    {"P not finite", symmetricWith(kP, 1, 2, kNaN), kG, {1, 2, 3}, {"P-finite", "P(1,2) is not a finite number"}},
    {"G not finite",
     kP,
     with(kG, 3, 3, std::numeric_limits<double>::infinity()),
     {1, 2, 3},
     {"G-finite", "G(3,3) is not a finite number"}},
    {"P not symmetric",
     with(kP, 2, 1, 1.5),
     kG,
     {1, 2, 3},
     {"P-symmetric", "P is not symmetric: P(1,2) = 1 but P(2,1) = 1.5"}},
    {"G not symmetric",
     kP,
     with(kG, 3, 2, 0.25),
     {1, 2, 3},
     {"G-symmetric", "G is not symmetric: G(2,3) = 0.5 but G(3,2) = 0.25"}},
    {"phenotypic variance 0",
     with(kP, 3, 3, 0),
     kG,
     {1, 2},
     {"P-variance", "Phenotypic variance of trait 3 is 0 (P(3,3) must be above 0)"}},
    {"negative genetic variance",
     kP,
     with(kG, 3, 3, -1),
     {1, 2, 3},
     {"G-variance", "Genetic variance of trait 3 is -1 (G(3,3) must not be negative)"}},
    {"heritability above 1",
     kP,
     with(kG, 3, 3, 20),
     {1, 2, 3},
     {"heritability", "Heritability of trait 3 is 1.25 (G(3,3) = 20 is larger than P(3,3) = 16)"}},
    {"phenotypic correlation above 1",
     symmetricWith(kP, 1, 2, 7),
     kG,
     {1, 2, 3},
     {"P-correlation",
      "Phenotypic correlation of traits 1 and 2 is 1.16667 (|P(1,2)| = 7 is larger than √(P(1,1)·P(2,2)) = 6)"}},
    {"genetic correlation below -1",
     kP,
     symmetricWith(kG, 1, 2, -1.5),
     {1, 2, 3},
     {"G-correlation",
      "Genetic correlation of traits 1 and 2 is -1.06066 (|G(1,2)| = 1.5 is larger than √(G(1,1)·G(2,2)) = 1.41421)"}},
    {"trait 3 the sum of traits 1 and 2",
     {{1, 0, 1}, {0, 1, 1}, {1, 1, 2}},
     scaled({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 0.1),
     {1, 2},
     {"P-definite", "P is not positive definite: trait 3 is (nearly) a combination of traits 1 and 2"}},
    {"phenotypic correlations that cannot hold together",
     kImpossibleTriangle,
     scaled({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 0.1),
     {1},
     {"P-definite",
      "P is not positive definite: the variances and covariances of traits 1, 2 and 3 contradict "
      "each other"}},
    {"genetic correlations that cannot hold together",
     scaled({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 2),
     scaled(kImpossibleTriangle, 0.3),
     {1, 2, 3},
     {"G-semidefinite",
      "G is not positive semi-definite: the genetic variances and covariances of traits 1, 2 and "
      "3 contradict each other"}},
    // Traits 1 to 3 cannot hold together (0.9, 0.9 and -0.9); trait 4 is
    // mildly correlated with each (0.1) and fits with any two of them: the
    // sentence names the three, not the four.
    {"three of four correlations that cannot hold together",
     {{1, 0.9, 0.9, 0.1}, {0.9, 1, -0.9, 0.1}, {0.9, -0.9, 1, 0.1}, {0.1, 0.1, 0.1, 1}},
     scaled({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, 0.1),
     {1},
     {"P-definite",
      "P is not positive definite: the variances and covariances of traits 1, 2 and 3 contradict "
      "each other"}},
    {"more genetic than phenotypic covariance",
     {{1, 0.999}, {0.999, 1}},
     {{0.3, 0.1}, {0.1, 0.4}},
     {1, 2},
     {"E-semidefinite",
      "P − G, the environmental matrix, is not positive semi-definite: for traits 1 and 2 the "
      "genetic variances and covariances take more than the phenotypic ones hold"}},
    {"ill-conditioned criterion",
     {{1, kAlmostOne}, {kAlmostOne, 1}},
     scaled({{1, kAlmostOne}, {kAlmostOne, 1}}, 0.3),
     {1, 2},
     {"P11-condition",
      "P11, the phenotypic matrix of the selection criterion (traits 1 and 2), is ill-conditioned "
      "(condition number about 2E+12): the index coefficients may have lost about 12 of their 16 "
      "significant digits"}},
    {"criterion trait named twice",
     kP,
     kG,
     {1, 2, 1},
     {"P11-condition",
      "P11, the phenotypic matrix of the selection criterion (traits 1, 2 and 1), is singular: trait 1 stands in "
      "it twice"}},
};

// Each row must give exactly its one problem, with its sentence's numbers. For example, G(3,3) =
// 20 over P(3,3) = 16 gives 1.25, and |P(1,2)| = 7 over √(4·9) = 6 gives 1.16667.
TEST(DataChecks, EachCheckFailsAloneWithItsSentence)
{
    for (const CheckCase &c : kCheckCases) {
        SCOPED_TRACE(c.name);
        const std::vector<DataProblem> problems = DataChecks::request(requestOn(dataSet(c.P, c.G), c.criterion));
        EXPECT_EQ(problems, std::vector<DataProblem>{c.problem});
        // P11-condition judges only the criterion submatrix. So dataSet, which has no criterion,
        // must return nothing for those rows and exactly one problem for every other row.
        const bool ofTheRequest = c.problem.check == DataCheckId::P11Condition;
        EXPECT_EQ(DataChecks::dataSet(dataSet(c.P, c.G)).size(), ofTheRequest ? 0u : 1u);
    }
}

TEST(DataChecks, TheWorkedExamplePassesEveryCheck)
{
    EXPECT_TRUE(DataChecks::dataSet(dataSet(kP, kG)).empty());
    // A full criterion, a single trait and a reversed order must each pass, so the order of the
    // criterion traits alone raises nothing.
    for (const std::vector<int> &criterion : {std::vector<int>{1, 2, 3}, {2}, {3, 1}})
        EXPECT_TRUE(DataChecks::request(requestOn(dataSet(kP, kG), criterion)).empty());
}

// The edges of each range are valid data: a heritability of 0 or 1, a
// correlation of ±1, a genetic variance of 0 with no covariance.
TEST(DataChecks, BoundariesAreValid)
{
    // A correlation of 6/√(4·9) = 1 sits exactly on the edge. Halving P for G gives heritabilities
    // of 0.5.
    const Rows P = {{4, 6}, {6, 9}};
    // Trait 1 has heritability 4/4 = 1. Trait 2 has a genetic variance of 0 and no genetic
    // covariance.
    EXPECT_TRUE(DataChecks::dataSet(dataSet({{4, 0}, {0, 9}}, {{4, 0}, {0, 0}})).empty());
    // The genetic correlation is −1.4/√(1·1.96) = −1 exactly. E = P − G has rows (3, 4.4) and
    // (4.4, 7.04), with determinant 1.76 > 0.
    EXPECT_TRUE(DataChecks::dataSet(dataSet({{4, 3}, {3, 9}}, {{1, -1.4}, {-1.4, 1.96}})).empty());
    // A phenotypic correlation of exactly 1 passes the correlation check; P
    // is then singular, which the definiteness check names.
    const std::vector<DataProblem> problems = DataChecks::dataSet(dataSet(P, scaled(P, 0.5)));
    ASSERT_EQ(problems.size(), 1u);
    // The singularity is reported as trait 2 depending on trait 1, with no separate correlation
    // problem.
    EXPECT_EQ(problems.front().text, "P is not positive definite: trait 2 is (nearly) a combination of trait 1");
}

// Issue's first finding: P = I and G = 2·I give heritabilities of 2.
TEST(DataChecks, AGeneticMatrixLargerThanThePhenotypicOne)
{
    const std::vector<DataProblem> problems = DataChecks::dataSet(dataSet({{1, 0}, {0, 1}}, {{2, 0}, {0, 2}}));
    const std::vector<DataProblem> expected = {
        {"heritability", "Heritability of trait 1 is 2 (G(1,1) = 2 is larger than P(1,1) = 1)"},
        {"heritability", "Heritability of trait 2 is 2 (G(2,2) = 2 is larger than P(2,2) = 1)"},
    };
    EXPECT_EQ(problems, expected);
}

TEST(DataChecks, IllConditioningOfAHilbertMatrixAndAnAlmostPerfectCorrelation)
{
    // The Hilbert matrix, entries 1/(j+k+1) counted from 0, is positive definite but severely
    // ill-conditioned. G = 0.3·H keeps E = 0.7·H positive definite as well.
    Rows hilbert(10, std::vector<double>(10));
    for (int j = 0; j < 10; ++j)
        for (int k = 0; k < 10; ++k)
            hilbert[static_cast<size_t>(j)][static_cast<size_t>(k)] = 1.0 / (j + k + 1);
    std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // With all ten traits in the criterion, the only problem is P11-condition, since P itself
    // passes.
    std::vector<DataProblem> problems = DataChecks::request(requestOn(dataSet(hilbert, scaled(hilbert, 0.3)), all));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.front().check, "P11-condition");
    // A few of its traits are well conditioned.
    EXPECT_TRUE(DataChecks::request(requestOn(dataSet(hilbert, scaled(hilbert, 0.3)), {1, 10})).empty());

    // At a correlation one rounding step below 1, P itself counts as singular. The data-set check
    // fires, and P11-condition does not add a second problem.
    const double r = 0.9999999999999999;
    problems = DataChecks::request(requestOn(dataSet({{1, r}, {r, 1}}, scaled({{1, r}, {r, 1}}, 0.3)), {1, 2}));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.front().text, "P is not positive definite: trait 2 is (nearly) a combination of trait 1");
}

TEST(DataChecks, SentencesUseTheTraitNamesAndTheLocale)
{
    // G(3,3) = 20 above P(3,3) = 16 is the only fault, so exactly one heritability sentence is
    // expected.
    TraitMatrixData data = dataSet(kP, with(kG, 3, 3, 20));
    data.traitNames = {"Milk yield", "Trait 2", "Fat"};
    // The German locale writes the heritability with a decimal comma, as 1,25. The trait's name
    // follows its number in brackets.
    const std::vector<DataProblem> problems = DataChecks::dataSet(data, QLocale(QLocale::German, QLocale::Germany));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.front().text, "Heritability of trait 3 (Fat) is 1,25 (G(3,3) = 20 is larger than P(3,3) = 16)");
    // warningLines prefixes each sentence with "Warning: ", giving one line per problem.
    EXPECT_EQ(DataChecks::warningLines(problems),
              QStringList{"Warning: Heritability of trait 3 (Fat) is 1,25 (G(3,3) = 20 is larger than P(3,3) = 16)"});
}

// A request checked again after any of what the checks read has changed (a
// cell, a trait's name, the criterion, the locale) is judged afresh.
TEST(DataChecks, ARequestIsJudgedAfreshWhenWhatItReadsChanges)
{
    const IndexProblem valid = requestOn(dataSet(kP, kG), {1, 2, 3});
    EXPECT_TRUE(DataChecks::request(valid).empty());
    IndexProblem changed = requestOn(dataSet(kP, with(kG, 3, 3, 20)), {1, 2, 3});
    ASSERT_EQ(DataChecks::request(changed).size(), 1u);
    // The same request is checked twice in a row and must give the same result both times.
    EXPECT_EQ(DataChecks::request(changed).front().text,
              "Heritability of trait 3 is 1.25 (G(3,3) = 20 is larger than P(3,3) = 16)");
    // Renaming the traits alone must change the sentence to include the name.
    changed.data.traitNames = QStringList{"Milk yield", "Trait 2", "Fat"};
    EXPECT_EQ(DataChecks::request(changed).front().text,
              "Heritability of trait 3 (Fat) is 1.25 (G(3,3) = 20 is larger than P(3,3) = 16)");
    EXPECT_EQ(DataChecks::request(changed, QLocale(QLocale::German, QLocale::Germany)).front().text,
              "Heritability of trait 3 (Fat) is 1,25 (G(3,3) = 20 is larger than P(3,3) = 16)");
    // Checking the valid request again, after the faulty ones, must still find nothing, so no
    // earlier result carries over.
    EXPECT_TRUE(DataChecks::request(valid).empty());
    IndexProblem twice = valid;
    // Naming trait 1 twice makes P11 singular even though P is valid, which gives the
    // P11-condition check.
    twice.criterionTraits = {1, 2, 1};
    ASSERT_EQ(DataChecks::request(twice).size(), 1u);
    EXPECT_EQ(DataChecks::request(twice).front().check, "P11-condition");
    EXPECT_TRUE(DataChecks::request(valid).empty());
}

// Valid data sets of every size, P = G + E with G of any rank (traits
// without genetic variance of their own) and E positive definite, traits
// in units from milligrams to tonnes, every value passed through the text
// a breeder would type: no check may fire.
TEST(DataChecks, NoFalseAlarmsOnRandomValidDataSets)
{
    // The fixed seed makes every trial repeatable, so a failure can be reproduced by its trial
    // number.
    std::mt19937 random(20240917);
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const NumberText typed(QLocale::c());
    for (int trial = 0; trial < 3000; ++trial) {
        // n ranges from 1 to 10, and the rank of G from 1 to n.
        const int n = 1 + static_cast<int>(random() % 10);
        const int rank = 1 + static_cast<int>(random() % n);
        std::vector<double> units;
        for (int k = 0; k < n; ++k)
            units.push_back(std::pow(10.0, 6 * unit(random) - 3));
        // A is n×rank, so G = A·Aᵀ is positive semi-definite with rank at most rank. B is n×n, so
        // B·Bᵀ/n is positive semi-definite.
        Rows A(static_cast<size_t>(n), std::vector<double>(static_cast<size_t>(rank)));
        Rows B(static_cast<size_t>(n), std::vector<double>(static_cast<size_t>(n)));
        for (auto &row : A)
            for (double &x : row)
                x = normal(random);
        for (auto &row : B)
            for (double &x : row)
                x = normal(random);
        // The diagonal term in [0.2, 2.2) added to B·Bᵀ/n makes E positive definite, so P = G + E
        // is positive definite as well.
        const double environment = 0.2 + 2 * unit(random);
        Rows P(static_cast<size_t>(n), std::vector<double>(static_cast<size_t>(n)));
        Rows G = P;
        for (int j = 0; j < n; ++j)
            for (int k = 0; k <= j; ++k) {
                double g = 0.0;
                double e = j == k ? environment : 0.0;
                for (int t = 0; t < rank; ++t)
                    g += A[j][t] * A[k][t];
                for (int t = 0; t < n; ++t)
                    e += B[j][t] * B[k][t] / n;
                // Scaling cell (j,k) by units[j]·units[k] is D·M·D with D diagonal. This keeps
                // definiteness, correlations and heritabilities, and changes only the units.
                const double unitsOfPair = units[j] * units[k];
                G[j][k] = G[k][j] = typed.asShown(g * unitsOfPair);
                P[j][k] = P[k][j] = typed.asShown((g + e) * unitsOfPair);
            }
        std::vector<int> criterion;
        for (int k = 1; k <= n; ++k)
            if (unit(random) < 0.7 || criterion.empty())
                criterion.push_back(k);
        const std::vector<DataProblem> problems = DataChecks::request(requestOn(dataSet(P, G), criterion));
        // The streamed message is evaluated only when the assertion fails, so problems.front() is
        // reached only when problems is not empty.
        ASSERT_TRUE(problems.empty()) << "trial " << trial << ", n = " << n << ": "
                                      << problems.front().text.toStdString();
    }
}

} // namespace

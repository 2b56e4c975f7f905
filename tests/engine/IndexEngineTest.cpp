// The exact engine on numbers alone, and the Index window's constructions,
// which show every value in a box as they go and at a few steps continue with
// it as shown (15 significant digits): on the same request both must give
// the same index.

#include "EngineTestSupport.h"
#include "common/IndexBoxNames.h"
#include "common/NumberText.h"
#include "common/ResultFrame.h"
#include "construction/IndexConstructions.h"
#include "algebra/IndexEngine.h"
#include "algebra/SingularSystemError.h"
#include "support/WorkedExampleProblem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <tuple>

using namespace zev;
using namespace zev::test;

namespace {

// Worked by hand: b = P11⁻¹G12a = (175/556, 67/278, 9/556); VI = CovIH =
// b′G12a = 301/278; VH = a′G22a = 4; G12′b = (121/278, 90/139), over SI for
// the responses; G13′b = (0·175 + 0.5·134 + 4·9)/556 = 103/556.
TEST(IndexEngine, GeneralIndexOfTheWorkedExampleByHand)
{
    const IndexResult r = IndexEngine::general(workedExampleProblem());
    const double SI = std::sqrt(301.0 / 278.0);
    const std::vector<double> b = {175.0 / 556.0, 67.0 / 278.0, 9.0 / 556.0};
    for (size_t k = 0; k < b.size(); ++k)
        EXPECT_TRUE(closeTo(r.b[k], b[k], 1e-14));
    EXPECT_TRUE(closeTo(r.VI, 301.0 / 278.0, 1e-14));
    EXPECT_TRUE(closeTo(r.SI, SI, 1e-14));
    EXPECT_EQ(r.VH, 4.0);
    EXPECT_EQ(r.SH, 2.0);
    EXPECT_TRUE(closeTo(r.CovIH, 301.0 / 278.0, 1e-14));
    EXPECT_TRUE(closeTo(r.rIH, SI / 2.0, 1e-14));
    EXPECT_TRUE(closeTo(r.DH, SI, 1e-14));
    EXPECT_TRUE(closeTo(r.Rsp[0], 121.0 / 278.0 / SI, 1e-14));
    EXPECT_TRUE(closeTo(r.Rsp[1], 90.0 / 139.0 / SI, 1e-14));
    EXPECT_TRUE(closeTo(r.CorrRsp[0], 103.0 / 556.0 / SI, 1e-14));
    EXPECT_EQ(r.intensity, 1.0);
    EXPECT_EQ(r.kind, IndexKind::General);
    // The lists its vectors follow.
    EXPECT_EQ(r.criterionTraits, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(r.objectiveTraits, (std::vector<int>{1, 2}));
    EXPECT_EQ(r.correlatedTraits, std::vector<int>{3});
}

// One trait, P = 4, G = 1, weight 1, desired gain d, i = 1: b = d, SI = 2d,
// CovIH = d, so the response of the aggregate genotype is CovIH · i / SI =
// 1/2 = w · Rsp whatever d, while DH = SI · i = 2d follows the scale of d.
// For the other kinds it is their DH.
TEST(IndexEngine, AggregateGenotypeResponseOfEveryKind)
{
    IndexProblem single(1);
    single.data.P(1, 1) = 4.0;
    single.data.G(1, 1) = 1.0;
    single.data.economicWeights(1, 1) = 1.0;
    single.data.selectionIntensity = 1.0;
    single.criterionTraits = single.objectiveTraits = {1};
    for (double d : {2.0, 10.0}) {
        single.desiredGains = {d};
        const IndexResult desired = IndexEngine::desiredGain(single);
        EXPECT_DOUBLE_EQ(desired.DH, 2.0 * d);
        EXPECT_DOUBLE_EQ(aggregateGenotypeResponse(desired), 0.5);
        EXPECT_DOUBLE_EQ(aggregateGenotypeResponse(desired), desired.Rsp[0]);
    }
    IndexProblem problem = workedExampleProblem();
    problem.restrictedTraits = {2};
    problem.restrictionDegrees = {0.5};
    for (IndexKind kind : {IndexKind::General, IndexKind::CompletelyRestricted, IndexKind::PartiallyRestricted}) {
        const IndexResult result = IndexEngine::construct(problem, kind);
        EXPECT_EQ(aggregateGenotypeResponse(result), result.DH);
    }
}

TEST(IndexEngine, RestrictedTraitHeldAtZeroAndTwiceRestrictedIsSingular)
{
    IndexProblem problem = workedExampleProblem();
    problem.restrictedTraits = {2};
    const IndexResult restricted = IndexEngine::completelyRestricted(problem);
    EXPECT_NEAR(restricted.Rsp[1], 0.0, 1e-15);
    EXPECT_EQ(restricted.multipliers.size(), 1u);

    problem.restrictedTraits = {2, 2};
    EXPECT_THROW(IndexEngine::completelyRestricted(problem), SingularSystemError);
    EXPECT_THROW(IndexEngine::construct(problem, IndexKind::All), std::logic_error);
}

// ---------------------------------------------------------------------------
// Both paths on seeded random requests of every kind.

struct RandomRequest {
    IndexProblem problem;
    QStringList criterion, objective, correlated, restricted, degrees, desired;
};

// Valid data: G = AA′/n and P = G + BB′/n + D with D a positive diagonal, so
// P, G and P − G are positive (semi)definite. Every number is rounded to the
// text the window would hold, so both paths start from the same doubles.
RandomRequest randomRequest(std::mt19937 &random)
{
    const NumberText numbers(QLocale::c());
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto twoDecimals = [](double x) { return std::round(x * 100.0) / 100.0; };

    const int n = pick(3, kMaxTraits);
    std::vector<std::vector<double>> A(n, std::vector<double>(n)), B = A;
    for (auto *M : {&A, &B})
        for (auto &row : *M)
            for (double &x : row)
                x = unit(random);
    RandomRequest request{IndexProblem(n), {}, {}, {}, {}, {}, {}};
    TraitMatrixData &data = request.problem.data;
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            double g = 0.0, e = 0.0;
            for (int t = 0; t < n; ++t) {
                g += A[r - 1][t] * A[c - 1][t] / n;
                e += B[r - 1][t] * B[c - 1][t] / n;
            }
            const double extra = r == c ? 0.5 + (unit(random) + 1.0) / 2.0 : 0.0;
            data.G(r, c) = data.G(c, r) = numbers.asShown(g);
            data.P(r, c) = data.P(c, r) = numbers.asShown(g + e + extra);
        }
        data.economicWeights(r, 1) = twoDecimals(2.5 * unit(random) + 0.5);
    }
    data.selectionIntensity = twoDecimals(1.5 + unit(random));

    std::vector<int> traits(static_cast<size_t>(n));
    std::iota(traits.begin(), traits.end(), 1);
    std::shuffle(traits.begin(), traits.end(), random);
    const int nI = pick(std::max(3, n - 2), n);
    const int nA = pick(2, nI);
    IndexProblem &p = request.problem;
    p.criterionTraits.assign(traits.begin(), traits.begin() + nI);
    std::shuffle(traits.begin(), traits.end(), random);
    p.objectiveTraits.assign(traits.begin(), traits.begin() + nA);
    const int nC = std::min(pick(0, n - nA), box::kCorrelatedBoxes);
    p.correlatedTraits.assign(traits.begin() + nA, traits.begin() + nA + nC);
    // With nI − 1 restrictions the index is fixed up to its scale, and
    // dropping any criterion trait leaves no index: its cost is 1 − √0, a
    // difference of rounding noise on either path. Such requests are left out.
    const int nR = pick(1, std::min({nA - 1, nI - 2, box::kRestrictedBoxes}));
    p.restrictedTraits.assign(p.objectiveTraits.begin(), p.objectiveTraits.begin() + nR);
    for (int k = 0; k < nR; ++k)
        p.restrictionDegrees.push_back(twoDecimals(0.1 + 0.4 * (unit(random) + 1.0)));
    for (int k = 0; k < nA; ++k)
        p.desiredGains.push_back(twoDecimals(1.75 + 1.25 * unit(random)));

    const auto texts = [](const auto &values) {
        QStringList list;
        for (const auto value : values)
            list << QString::number(value);
        return list;
    };
    request.criterion = texts(p.criterionTraits);
    request.objective = texts(p.objectiveTraits);
    request.correlated = texts(p.correlatedTraits);
    request.restricted = texts(p.restrictedTraits);
    request.degrees = texts(p.restrictionDegrees);
    request.desired = texts(p.desiredGains);
    return request;
}

void loadIntoWindow(const RandomRequest &request, InMemoryIndexWindowModel &window)
{
    const TraitMatrixData &data = request.problem.data;
    std::vector<std::vector<double>> P, G;
    std::vector<double> weights;
    for (int r = 1; r <= data.traitCount; ++r) {
        P.emplace_back();
        G.emplace_back();
        for (int c = 1; c <= data.traitCount; ++c) {
            P.back().push_back(data.P(r, c));
            G.back().push_back(data.G(r, c));
        }
        weights.push_back(data.economicWeights(r, 1));
    }
    window.loadData(P, G, weights, data.selectionIntensity);
    window.setRow(box::txtIndex, request.criterion);
    window.setRow(box::txtAggre, request.objective);
    window.setRow(box::txtCorr, request.correlated);
    window.setRow(box::txtRestr, request.restricted);
    window.setRow(box::txtPartial, request.degrees);
    window.setRow(box::txtDesire, request.desired);
}

// Equal to 1e-12 of the larger magnitude in the list compared (a cost or a
// response near zero is a small difference of large terms).
::testing::AssertionResult sameValues(const char *name, const std::vector<double> &window,
                                      const std::vector<double> &exact)
{
    if (window.size() != exact.size())
        return ::testing::AssertionFailure() << name << ": " << window.size() << " values, not " << exact.size();
    double scale = 0.0;
    for (double x : exact)
        scale = std::max(scale, std::fabs(x));
    for (size_t k = 0; k < exact.size(); ++k) {
        if (std::fabs(window[k] - exact[k]) > 1e-12 * scale)
            return ::testing::AssertionFailure()
                << name << "(" << k + 1 << "): " << window[k] << " shown against " << exact[k] << " exactly";
    }
    return ::testing::AssertionSuccess();
}

void expectSameIndex(const IndexResult &window, const IndexResult &exact)
{
    EXPECT_TRUE(sameValues("b", window.b, exact.b));
    EXPECT_TRUE(sameValues("multipliers", window.multipliers, exact.multipliers));
    for (const auto &[name, w, e] : {std::tuple{"VI", window.VI, exact.VI}, std::tuple{"SI", window.SI, exact.SI},
                                     std::tuple{"VH", window.VH, exact.VH}, std::tuple{"SH", window.SH, exact.SH},
                                     std::tuple{"CovIH", window.CovIH, exact.CovIH},
                                     std::tuple{"rIH", window.rIH, exact.rIH}, std::tuple{"DH", window.DH, exact.DH}})
        EXPECT_TRUE(sameValues(name, {w}, {e}));
    EXPECT_TRUE(sameValues("Rsp", window.Rsp, exact.Rsp));
    EXPECT_TRUE(sameValues("CorrRsp", window.CorrRsp, exact.CorrRsp));
    // A cost is a share of the response: compared on the scale of 1.
    const auto onScaleOfOne = [](std::vector<double> shares) {
        shares.push_back(1.0);
        return shares;
    };
    EXPECT_TRUE(sameValues("Cost", onScaleOfOne(window.Cost), onScaleOfOne(exact.Cost)));
    EXPECT_TRUE(sameValues("Contrb", window.Contrb, exact.Contrb));
}

// The frame shows exactly the values the construction returned.
void expectFrameShows(const InMemoryIndexWindowModel &window, const IndexResult &result)
{
    const NumberText numbers(window.locale());
    const ResultFrame &frame = ResultFrame::of(result.kind);
    const auto row = [&](const QString &name, const std::vector<double> &values) {
        for (size_t k = 0; k < values.size(); ++k)
            EXPECT_EQ(window.text(name, static_cast<int>(k) + 1), numbers.toText(values[k])) << name.toStdString();
    };
    row(frame.txtb, result.b);
    row(frame.txtRsp, result.Rsp);
    row(frame.txtCost, result.Cost);
    row(frame.txtContrb, result.Contrb);
    EXPECT_EQ(window.text(frame.txtrIH), numbers.toText(result.rIH));
    EXPECT_EQ(window.text(frame.txtDH), numbers.toText(result.DH));
}

TEST(IndexEngine, WindowAndExactEngineAgreeOnRandomRequestsOfEveryKind)
{
    std::mt19937 random(20261213);
    for (int trial = 0; trial < 100; ++trial) {
        const RandomRequest request = randomRequest(random);
        for (IndexKind kind : kConstructionKinds) {
            SCOPED_TRACE(::testing::Message() << "request " << trial << ", kind " << static_cast<int>(kind));
            InMemoryIndexWindowModel window;
            loadIntoWindow(request, window);
            const ConstructionOutcome outcome = constructIndex(window, kind).front();
            EXPECT_EQ(outcome.kind, kind);
            IndexResult exact;
            try {
                exact = IndexEngine::construct(request.problem, kind);
            } catch (const ZevError &) {
                // The partially restricted index's VI = x′Ax can come out
                // negative; both paths then stop at its square root.
                EXPECT_EQ(outcome.end, ConstructionEnd::RunTimeError);
                continue;
            }
            ASSERT_TRUE(outcome.completed()) << window.messages().front().text.toStdString();
            expectSameIndex(outcome.result, exact);
            expectFrameShows(window, outcome.result);
        }
    }
}

} // namespace

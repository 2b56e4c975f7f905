#include "IndexConstructions.h"

#include "BorderedSystem.h"
#include "ConstructionGuard.h"
#include "IndexAlgebra.h"
#include "IndexBoxNames.h"
#include "IndexBoxes.h"
#include "IndexChecks.h"
#include "IndexProblem.h"
#include "OpeningChecks.h"
#include "RequestCounts.h"
#include "ResultFrameWriter.h"
#include "SubMatrices.h"
#include "matrix/CheckedMath.h"
#include "report/PrintResult.h"

#include <array>

namespace zev {

namespace {

using namespace IndexAlgebra;

// The request once its checks have passed: the numbers read from the window
// and the pieces cut from them.
struct OpenedRequest {
    IndexProblem problem;
    SubMatrices sub;
};

OpenedRequest openRequest(IndexBoxes &boxes, const RequestCounts &counts)
{
    IndexProblem problem = IndexProblem::read(boxes, counts);
    SubMatrices sub = SubMatrices::build(boxes, problem);
    return {std::move(problem), std::move(sub)};
}

void writeFrame(IndexKind kind, IndexBoxes &boxes, const SubMatrices &sub, double intensity,
                const SolvedIndex &solved)
{
    ResultFrameWriter(ResultFrame::of(kind), boxes, sub, intensity).write(solved);
}

void writeFrame(IndexKind kind, IndexBoxes &boxes, const SubMatrices &sub, double intensity,
                const BorderedSystem &system)
{
    writeFrame(kind, boxes, sub, intensity, {system.x(), system.b(), system.A(), system.B(), system.inverse()});
}

void report(IndexWindowModel &window, IndexKind kind, const SubMatrices &sub)
{
    PrintResult(window, static_cast<int>(kind), sub.P11, sub.G11, sub.G22, sub.a, sub.sdP, sub.sdG);
}

// b = P11⁻¹ G12 a. A singular P11 is not reported here: its inverse is
// zero, so is b, and the accuracy then divides 0 by 0.
void general(IndexWindowModel &window, bool printReport)
{
    if (CheckIndexInputs(window))
        return;
    IndexBoxes boxes(window);
    const RequestCounts counts = RequestCounts::read(boxes);
    if (OpeningChecksFail(boxes, counts, OpeningRules::general()))
        return;
    const OpenedRequest request = openRequest(boxes, counts);
    const SubMatrices &sub = request.sub;
    const Matrix P11inv = inverseOrZero(sub.P11);
    const Matrix b = product(P11inv, product(sub.G12, sub.a));
    writeFrame(IndexKind::General, boxes, sub, counts.intensity, {b, b, sub.P11, sub.G12, P11inv});
    if (printReport)
        report(window, IndexKind::General, sub);
}

// The restricted traits' responses are held at zero: Θ = 0 in the bordered system.
void completelyRestricted(IndexWindowModel &window, bool printReport)
{
    if (CheckIndexInputs(window) || CheckRestrictedTraits(window))
        return;
    IndexBoxes boxes(window);
    RequestCounts counts = RequestCounts::read(boxes);
    counts.nR = boxes.whole(box::txtRestrTotal);
    if (OpeningChecksFail(boxes, counts, OpeningRules::completelyRestricted(counts)))
        return;
    const OpenedRequest request = openRequest(boxes, counts);
    BorderedSystem system(request.problem, request.sub, std::vector<double>(static_cast<size_t>(counts.nR), 0.0));
    if (!system.solve(request.sub.a)) {
        boxes.tell(IndexMessages::completeRestrictionNotInvertible());
        return;
    }
    writeFrame(IndexKind::CompletelyRestricted, boxes, request.sub, counts.intensity, system);
    if (printReport)
        report(window, IndexKind::CompletelyRestricted, request.sub);
}

// θ is kept per trait number, so a trait restricted twice ends with the
// value of its later box in both places.
double &thetaOfTrait(std::array<double, 11> &theta, int trait)
{
    if (trait < 1 || trait > 10)
        throw ZevError(ErrorKind::SubscriptOutOfRange);
    return theta[static_cast<size_t>(trait)];
}

Matrix shownGeneralCoefficients(const IndexBoxes &boxes, int nI)
{
    Matrix bG(nI, 1);
    for (int j = 1; j <= nI; ++j)
        bG(j, 1) = boxes.real(ResultFrame::of(IndexKind::General).txtb, j);
    return bG;
}

Matrix criterionCovariances(const IndexProblem &problem, int trait)
{
    Matrix g(static_cast<int>(problem.criterionTraits.size()), 1);
    for (int j = 1; j <= g.rows(); ++j)
        g(j, 1) = problem.data.G(problem.criterionTraits[static_cast<size_t>(j - 1)], trait);
    return g;
}

// The loosened restriction block: θ(r_k) = −(d_k · bG′g_k) / λ_k, from the
// general coefficients bG and the multipliers λ of the complete restriction
// as their frames show them. A multiplier of exactly 0 divides by zero.
std::vector<double> loosenedDiagonal(const IndexBoxes &boxes, const IndexProblem &problem)
{
    const int nI = static_cast<int>(problem.criterionTraits.size());
    const Matrix bGt = transposed(shownGeneralCoefficients(boxes, nI));
    std::array<double, 11> theta{};
    const std::vector<int> &restricted = problem.restrictedTraits;
    for (size_t k = 0; k < restricted.size(); ++k) {
        double &value = thetaOfTrait(theta, restricted[k]);
        value = checkedMultiply(problem.restrictionDegrees.at(k),
                                product(bGt, criterionCovariances(problem, restricted[k]))(1, 1));
        const double multiplier =
            boxes.real(ResultFrame::of(IndexKind::CompletelyRestricted).txtb, nI + static_cast<int>(k) + 1);
        value = checkedDivide(-value, multiplier);
    }
    std::vector<double> diagonal;
    for (int trait : restricted)
        diagonal.push_back(thetaOfTrait(theta, trait));
    return diagonal;
}

// Runs the General and the Completely restricted constructions first (no
// reports; their own messages show and this one goes on whatever they
// reached), then solves the bordered system again with Θ loosened.
void partiallyRestricted(IndexWindowModel &window)
{
    if (CheckIndexInputs(window) || CheckRestrictedTraits(window) || CheckRestrictionDegrees(window))
        return;
    IndexBoxes boxes(window);
    RequestCounts counts = RequestCounts::read(boxes);
    counts.nR = boxes.whole(box::txtRestrTotal);
    counts.nP = boxes.whole(box::txtPartialTotal);
    if (OpeningChecksFail(boxes, counts, OpeningRules::partiallyRestricted(counts)))
        return;
    const std::optional<std::vector<double>> degrees = ReadRestrictionDegrees(boxes, counts.nP);
    if (!degrees)
        return;
    OpenedRequest request = openRequest(boxes, counts);
    request.problem.restrictionDegrees = *degrees;
    ConstructGeneralIndex(window, false);
    ConstructRestrictedIndex(window, false);
    BorderedSystem system(request.problem, request.sub, loosenedDiagonal(boxes, request.problem));
    if (!system.solve(request.sub.a)) {
        boxes.tell(IndexMessages::partialRestrictionNotInvertible());
        return;
    }
    writeFrame(IndexKind::PartiallyRestricted, boxes, request.sub, counts.intensity, system);
    report(window, IndexKind::PartiallyRestricted, request.sub);
}

Matrix readDesiredGains(const IndexBoxes &boxes, IndexProblem &problem)
{
    Matrix d(static_cast<int>(problem.objectiveTraits.size()), 1);
    for (int j = 1; j <= d.rows(); ++j) {
        d(j, 1) = boxes.real(box::txtDesire, j);
        problem.desiredGains.push_back(d(j, 1));
    }
    return d;
}

// b = P11⁻¹ G12 (G12′ P11⁻¹ G12)⁻¹ d. Neither inversion is checked: a
// singular P11 or M leaves b = 0 and the accuracy divides 0 by 0.
Matrix desiredGainCoefficients(const SubMatrices &sub, const Matrix &P11inv, const Matrix &d)
{
    const Matrix G21 = transposed(sub.G12);
    const Matrix Q = product(P11inv, sub.G12);
    const Matrix S = product(G21, P11inv);
    const Matrix M = product(S, sub.G12);
    const Matrix K = product(Q, inverseOrZero(M));
    return product(K, d);
}

void desiredGain(IndexWindowModel &window)
{
    if (CheckIndexInputs(window) || CheckDesiredGains(window))
        return;
    IndexBoxes boxes(window);
    RequestCounts counts = RequestCounts::read(boxes);
    counts.nD = boxes.whole(box::txtDesireTotal);
    if (OpeningChecksFail(boxes, counts, OpeningRules::desiredGain(counts)))
        return;
    OpenedRequest request = openRequest(boxes, counts);
    const SubMatrices &sub = request.sub;
    const Matrix d = readDesiredGains(boxes, request.problem);
    const Matrix P11inv = inverseOrZero(sub.P11);
    const Matrix b = desiredGainCoefficients(sub, P11inv, d);
    writeFrame(IndexKind::DesiredGain, boxes, sub, counts.intensity, {b, b, sub.P11, sub.G12, P11inv});
    report(window, IndexKind::DesiredGain, sub);
}

} // namespace

void ConstructGeneralIndex(IndexWindowModel &window, bool printReport)
{
    RunConstruction(window, [&] { general(window, printReport); });
}

void ConstructRestrictedIndex(IndexWindowModel &window, bool printReport)
{
    RunConstruction(window, [&] { completelyRestricted(window, printReport); });
}

void ConstructPartiallyRestrictedIndex(IndexWindowModel &window)
{
    RunConstruction(window, [&] { partiallyRestricted(window); });
}

void ConstructDesiredGainIndex(IndexWindowModel &window)
{
    RunConstruction(window, [&] { desiredGain(window); });
}

} // namespace zev

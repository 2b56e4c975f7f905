#include "IndexEngine.h"

#include "BorderedSystem.h"
#include "FrameOutput.h"
#include "IndexAlgebra.h"
#include "IndexFormulas.h"
#include "ResultFrameWriter.h"
#include "SingularSystemError.h"
#include "SubMatrices.h"
#include "common/Traits.h"
#include "matrix/CheckedMath.h"

#include <array>
#include <stdexcept>

namespace zev::IndexEngine {

namespace {

using namespace IndexAlgebra;

IndexResult writeFrame(IndexKind kind, const IndexProblem &problem, const SubMatrices &sub, const SolvedIndex &solved,
                       FrameOutput &output)
{
    IndexResult result = ResultFrameWriter(ResultFrame::of(kind), output, sub, problem.intensity()).write(solved);
    // The lists the vectors follow, so the result can be used on its own
    // (scoring candidates needs to know which trait each b belongs to).
    result.criterionTraits = problem.criterionTraits;
    result.objectiveTraits = problem.objectiveTraits;
    result.correlatedTraits = problem.correlatedTraits;
    return result;
}

IndexResult solveBordered(IndexKind kind, const IndexProblem &problem, const SubMatrices &sub,
                          const std::vector<double> &diagonal, FrameOutput &output)
{
    BorderedSystem system(problem, sub, diagonal);
    if (!system.solve(sub.a))
        throw SingularSystemError();
    return writeFrame(kind, problem, sub, {system.x(), system.b(), system.A(), system.B(), system.inverse()}, output);
}

Matrix column(const std::vector<double> &values)
{
    Matrix x(static_cast<int>(values.size()), 1);
    for (int k = 1; k <= x.rows(); ++k)
        x(k, 1) = values[static_cast<size_t>(k - 1)];
    return x;
}

// θ is kept per trait number, so a trait restricted twice ends with the
// value of its later restriction in both places.
double &thetaOfTrait(std::array<double, kMaxTraits + 1> &theta, int trait)
{
    if (trait < 1 || trait > kMaxTraits)
        throw ZevError(ErrorKind::SubscriptOutOfRange);
    return theta[static_cast<size_t>(trait)];
}

Matrix criterionCovariances(const IndexProblem &problem, int trait)
{
    Matrix g(static_cast<int>(problem.criterionTraits.size()), 1);
    for (int j = 1; j <= g.rows(); ++j)
        g(j, 1) = problem.data.G(problem.criterionTraits[static_cast<size_t>(j - 1)], trait);
    return g;
}

// The loosened restriction block: θ(r_k) = −(d_k · bG′g_k) / λ_k, from the
// general coefficients bG and the multipliers λ of the complete restriction.
// A multiplier of exactly 0 divides by zero.
std::vector<double> loosenedDiagonal(const IndexProblem &problem, const std::vector<double> &generalCoefficients,
                                     const std::vector<double> &multipliers)
{
    const Matrix bGt = transposed(column(generalCoefficients));
    std::array<double, kMaxTraits + 1> theta{};
    const std::vector<int> &restricted = problem.restrictedTraits;
    for (size_t k = 0; k < restricted.size(); ++k) {
        double &value = thetaOfTrait(theta, restricted[k]);
        value = checkedMultiply(problem.restrictionDegrees.at(k),
                                product(bGt, criterionCovariances(problem, restricted[k]))(1, 1));
        value = checkedDivide(-value, multipliers.at(k));
    }
    std::vector<double> diagonal;
    for (int trait : restricted)
        diagonal.push_back(thetaOfTrait(theta, trait));
    return diagonal;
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

SubMatrices exactCut(const IndexProblem &problem)
{
    return SubMatrices::cut(problem, FrameOutput::exact());
}

} // namespace

// b = P11⁻¹ G12 a. A singular P11 is not reported here: its inverse is
// zero, so is b, and the accuracy then divides 0 by 0.
IndexResult general(const IndexProblem &problem, const SubMatrices &sub, FrameOutput &output)
{
    const Matrix P11inv = inverseOrZero(sub.P11);
    const Matrix b = product(P11inv, IndexFormulas::covariancesWithAggregateGenotype(sub));
    return writeFrame(IndexKind::General, problem, sub, {b, b, sub.P11, sub.G12, P11inv}, output);
}

// The restricted traits' responses are held at zero: Θ = 0 in the bordered system.
IndexResult completelyRestricted(const IndexProblem &problem, const SubMatrices &sub, FrameOutput &output)
{
    return solveBordered(IndexKind::CompletelyRestricted, problem, sub,
                         std::vector<double>(problem.restrictedTraits.size(), 0.0), output);
}

IndexResult partiallyRestricted(const IndexProblem &problem, const SubMatrices &sub,
                                const std::vector<double> &generalCoefficients, const std::vector<double> &multipliers,
                                FrameOutput &output)
{
    return solveBordered(IndexKind::PartiallyRestricted, problem, sub,
                         loosenedDiagonal(problem, generalCoefficients, multipliers), output);
}

IndexResult desiredGain(const IndexProblem &problem, const SubMatrices &sub, FrameOutput &output)
{
    const Matrix P11inv = inverseOrZero(sub.P11);
    const Matrix b = desiredGainCoefficients(sub, P11inv, column(problem.desiredGains));
    return writeFrame(IndexKind::DesiredGain, problem, sub, {b, b, sub.P11, sub.G12, P11inv}, output);
}

IndexResult general(const IndexProblem &problem)
{
    return general(problem, exactCut(problem), FrameOutput::exact());
}

IndexResult completelyRestricted(const IndexProblem &problem)
{
    return completelyRestricted(problem, exactCut(problem), FrameOutput::exact());
}

IndexResult partiallyRestricted(const IndexProblem &problem)
{
    const SubMatrices sub = exactCut(problem);
    const IndexResult generalIndex = general(problem, sub, FrameOutput::exact());
    const IndexResult restrictedIndex = completelyRestricted(problem, sub, FrameOutput::exact());
    return partiallyRestricted(problem, sub, generalIndex.b, restrictedIndex.multipliers, FrameOutput::exact());
}

IndexResult desiredGain(const IndexProblem &problem)
{
    return desiredGain(problem, exactCut(problem), FrameOutput::exact());
}

IndexResult construct(const IndexProblem &problem, IndexKind kind)
{
    switch (kind) {
    case IndexKind::General:
        return general(problem);
    case IndexKind::CompletelyRestricted:
        return completelyRestricted(problem);
    case IndexKind::PartiallyRestricted:
        return partiallyRestricted(problem);
    case IndexKind::DesiredGain:
        return desiredGain(problem);
    case IndexKind::All:
        break;
    }
    throw std::logic_error("All is not one index: construct each kind");
}

} // namespace zev::IndexEngine

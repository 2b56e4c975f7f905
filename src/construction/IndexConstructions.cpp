#include "IndexConstructions.h"

#include "BoxFrameOutput.h"
#include "ConstructionGuard.h"
#include "IndexBoxes.h"
#include "IndexChecks.h"
#include "algebra/IndexEngine.h"
#include "IndexProblemReader.h"
#include "OpeningChecks.h"
#include "RequestCounts.h"
#include "algebra/SingularSystemError.h"
#include "algebra/SubMatrices.h"
#include "checks/DataChecks.h"
#include "common/IndexBoxNames.h"
#include "common/ResultFrame.h"
#include "report/PrintResult.h"

namespace zev {

namespace {

// The request once its checks have passed: the numbers read from the window
// and the pieces cut from them (each diagonal passed through the Inv box).
struct OpenedRequest {
    IndexProblem problem;
    SubMatrices sub;
};

// `readBefore`: the same request, read from the same boxes a moment before
// by the partially restricted construction that runs this one (nothing in
// between changes them), so the numbers need not be read again.
OpenedRequest openRequest(IndexBoxes &boxes, FrameOutput &output, const RequestCounts &counts,
                          const IndexProblem *readBefore = nullptr)
{
    IndexProblem problem = readBefore ? *readBefore : readIndexProblem(boxes, counts);
    SubMatrices sub = SubMatrices::cut(problem, output);
    return {std::move(problem), std::move(sub)};
}

// The report ends with a warning for each data check the request fails;
// with valid data it is exactly the report it always was.
void report(IndexWindowModel &window, IndexKind kind, const OpenedRequest &request)
{
    const SubMatrices &sub = request.sub;
    const QStringList warnings = DataChecks::warningLines(DataChecks::request(request.problem, window.locale()));
    PrintResult(window, kind, sub.P11, sub.G11, sub.G22, sub.a, sub.sdP, sub.sdG, warnings);
}

ConstructionOutcome completed(IndexResult result)
{
    const IndexKind kind = result.kind;
    return {kind, ConstructionEnd::Completed, std::move(result), QString()};
}

ConstructionOutcome stopped(IndexKind kind, const CheckStop &stop)
{
    return {kind, ConstructionEnd::StoppedByCheck, {}, stop.id};
}

// The first of the request's checks that stops the construction, in order:
// the later ones do not run.
template <typename... Check>
CheckStop firstStop(IndexWindowModel &window, Check... check)
{
    CheckStop stop;
    static_cast<void>((... || (stop = check(window))));
    return stop;
}

ConstructionOutcome general(IndexWindowModel &window, bool printReport, const IndexProblem *readBefore = nullptr)
{
    if (const CheckStop stop = CheckIndexInputs(window))
        return stopped(IndexKind::General, stop);
    IndexBoxes boxes(window);
    const RequestCounts counts = RequestCounts::read(boxes);
    if (const CheckStop stop = openingChecksFail(boxes, counts, OpeningRules::general()))
        return stopped(IndexKind::General, stop);
    BoxFrameOutput output(boxes);
    const OpenedRequest request = openRequest(boxes, output, counts, readBefore);
    IndexResult result = IndexEngine::general(request.problem, request.sub, output);
    if (printReport)
        report(window, IndexKind::General, request);
    return completed(std::move(result));
}

ConstructionOutcome completelyRestricted(IndexWindowModel &window, bool printReport,
                                         const IndexProblem *readBefore = nullptr)
{
    if (const CheckStop stop = firstStop(window, CheckIndexInputs, CheckRestrictedTraits))
        return stopped(IndexKind::CompletelyRestricted, stop);
    IndexBoxes boxes(window);
    RequestCounts counts = RequestCounts::read(boxes);
    counts.nR = boxes.whole(box::txtRestrTotal);
    if (const CheckStop stop = openingChecksFail(boxes, counts, OpeningRules::completelyRestricted(counts)))
        return stopped(IndexKind::CompletelyRestricted, stop);
    BoxFrameOutput output(boxes);
    const OpenedRequest request = openRequest(boxes, output, counts, readBefore);
    IndexResult result;
    try {
        result = IndexEngine::completelyRestricted(request.problem, request.sub, output);
    } catch (const SingularSystemError &) {
        return stopped(IndexKind::CompletelyRestricted,
                       boxes.stop(IndexMessages::completeRestrictionNotInvertible()));
    }
    if (printReport)
        report(window, IndexKind::CompletelyRestricted, request);
    return completed(std::move(result));
}

// The values as a frame's boxes show them (15 significant digits).
std::vector<double> asShown(const FrameOutput &output, const std::vector<double> &values)
{
    std::vector<double> shown;
    for (double value : values)
        shown.push_back(output.asShown(value));
    return shown;
}

ConstructionOutcome endedBefore(const ConstructionOutcome &step)
{
    return {IndexKind::PartiallyRestricted, step.end, {}, step.stop};
}

// Runs the General and the Completely restricted constructions first (no
// reports; their own messages show). When either does not complete, this
// one stops there and ends as it ended: there are no coefficients or
// multipliers of this request to loosen, only an earlier run's in the
// frames. Otherwise solves the bordered system again with Θ loosened, from
// their coefficients and multipliers as their frames show them.
ConstructionOutcome partiallyRestricted(IndexWindowModel &window)
{
    if (const CheckStop stop = firstStop(window, CheckIndexInputs, CheckRestrictedTraits, CheckRestrictionDegrees))
        return stopped(IndexKind::PartiallyRestricted, stop);
    IndexBoxes boxes(window);
    RequestCounts counts = RequestCounts::read(boxes);
    counts.nR = boxes.whole(box::txtRestrTotal);
    counts.nP = boxes.whole(box::txtPartialTotal);
    if (const CheckStop stop = openingChecksFail(boxes, counts, OpeningRules::partiallyRestricted(counts)))
        return stopped(IndexKind::PartiallyRestricted, stop);
    const std::optional<std::vector<double>> degrees = readRestrictionDegrees(boxes, counts.nP);
    // Its one message: a degree outside 0..1.
    if (!degrees)
        return stopped(IndexKind::PartiallyRestricted, {IndexMessages::degreeOutOfRange().id});
    BoxFrameOutput output(boxes);
    OpenedRequest request = openRequest(boxes, output, counts);
    request.problem.restrictionDegrees = *degrees;
    const ConstructionOutcome generalStep =
        runConstruction(window, IndexKind::General, [&] { return general(window, false, &request.problem); });
    if (!generalStep.completed())
        return endedBefore(generalStep);
    const ConstructionOutcome restrictedStep = runConstruction(
        window, IndexKind::CompletelyRestricted, [&] { return completelyRestricted(window, false, &request.problem); });
    if (!restrictedStep.completed())
        return endedBefore(restrictedStep);
    const std::vector<double> generalCoefficients = asShown(output, generalStep.result.b);
    const std::vector<double> multipliers = asShown(output, restrictedStep.result.multipliers);
    IndexResult result;
    try {
        result =
            IndexEngine::partiallyRestricted(request.problem, request.sub, generalCoefficients, multipliers, output);
    } catch (const SingularSystemError &) {
        return stopped(IndexKind::PartiallyRestricted,
                       boxes.stop(IndexMessages::partialRestrictionNotInvertible()));
    }
    report(window, IndexKind::PartiallyRestricted, request);
    return completed(std::move(result));
}

std::vector<double> readDesiredGains(const IndexBoxes &boxes, int nA)
{
    std::vector<double> gains;
    for (int j = 1; j <= nA; ++j)
        gains.push_back(boxes.real(box::txtDesire, j));
    return gains;
}

ConstructionOutcome desiredGain(IndexWindowModel &window)
{
    if (const CheckStop stop = firstStop(window, CheckIndexInputs, CheckDesiredGains))
        return stopped(IndexKind::DesiredGain, stop);
    IndexBoxes boxes(window);
    RequestCounts counts = RequestCounts::read(boxes);
    counts.nD = boxes.whole(box::txtDesireTotal);
    if (const CheckStop stop = openingChecksFail(boxes, counts, OpeningRules::desiredGain(counts)))
        return stopped(IndexKind::DesiredGain, stop);
    BoxFrameOutput output(boxes);
    OpenedRequest request = openRequest(boxes, output, counts);
    // The gains are read after the cut, so a gain that is not a number stops
    // the construction with the Inv box already written.
    request.problem.desiredGains = readDesiredGains(boxes, counts.nA);
    IndexResult result = IndexEngine::desiredGain(request.problem, request.sub, output);
    report(window, IndexKind::DesiredGain, request);
    return completed(std::move(result));
}

} // namespace

ConstructionOutcome ConstructGeneralIndex(IndexWindowModel &window, bool printReport)
{
    return runConstruction(window, IndexKind::General, [&] { return general(window, printReport); });
}

ConstructionOutcome ConstructRestrictedIndex(IndexWindowModel &window, bool printReport)
{
    return runConstruction(window, IndexKind::CompletelyRestricted,
                           [&] { return completelyRestricted(window, printReport); });
}

ConstructionOutcome ConstructPartiallyRestrictedIndex(IndexWindowModel &window)
{
    return runConstruction(window, IndexKind::PartiallyRestricted, [&] { return partiallyRestricted(window); });
}

ConstructionOutcome ConstructDesiredGainIndex(IndexWindowModel &window)
{
    return runConstruction(window, IndexKind::DesiredGain, [&] { return desiredGain(window); });
}

std::vector<ConstructionOutcome> constructIndex(IndexWindowModel &window, IndexKind kind)
{
    switch (kind) {
    case IndexKind::General:
        return {ConstructGeneralIndex(window, true)};
    case IndexKind::CompletelyRestricted:
        return {ConstructRestrictedIndex(window, true)};
    case IndexKind::PartiallyRestricted:
        return {ConstructPartiallyRestrictedIndex(window)};
    case IndexKind::DesiredGain:
        return {ConstructDesiredGainIndex(window)};
    case IndexKind::All:
        break;
    }
    std::vector<ConstructionOutcome> outcomes;
    for (IndexKind each : kConstructionKinds)
        outcomes.push_back(constructIndex(window, each).front());
    return outcomes;
}

} // namespace zev

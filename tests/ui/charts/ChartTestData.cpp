#include "ChartTestData.h"

#include "engine/IndexEngine.h"
#include "trial/TrialImport.h"
#include "trial/TrialTable.h"

#include <gtest/gtest.h>

namespace zev::test {

namespace {

IndexProblem workedProblem()
{
    IndexProblem problem(3);
    const double P[3][3] = {{4, 1, 0}, {1, 9, 1}, {0, 1, 16}};
    const double G[3][3] = {{1, 0.5, 0}, {0.5, 2, 0.5}, {0, 0.5, 4}};
    for (int r = 1; r <= 3; ++r) {
        problem.data.economicWeights(r, 1) = 1.0;
        for (int c = 1; c <= 3; ++c) {
            problem.data.P(r, c) = P[r - 1][c - 1];
            problem.data.G(r, c) = G[r - 1][c - 1];
        }
    }
    problem.data.selectionIntensity = 1.0;
    problem.criterionTraits = {1, 2, 3};
    problem.objectiveTraits = {1, 2};
    problem.correlatedTraits = {3};
    problem.restrictedTraits = {2};
    problem.restrictionDegrees = {0.5};
    problem.desiredGains = {1.0, 2.0};
    return problem;
}

} // namespace

IndexResult workedIndex(IndexKind kind)
{
    return IndexEngine::construct(workedProblem(), kind);
}

ConstructionOutcome completedOutcome(IndexKind kind)
{
    return {kind, ConstructionEnd::Completed, workedIndex(kind)};
}

TrialAnalysis handWorkedTrial()
{
    // yield and height as in the trial tests' hand-worked table.
    const QString text = QStringLiteral("genotype,rep,yield,height,even,additive\n"
                                        "G1,1,10,20,5,1\nG1,2,12,23,7,2\nG1,3,11,21,6,3\n"
                                        "G2,1,14,25,6,2\nG2,2,15,24,5,3\nG2,3,16,29,7,4\n"
                                        "G3,1,9,18,7,3\nG3,2,10,22,6,4\nG3,3,14,20,5,5\n");
    TrialRefusal refusal;
    const std::optional<TrialTable> table = readTrialTable(text, QLocale::c(), &refusal);
    EXPECT_TRUE(table.has_value()) << refusal.text.toStdString();
    const std::optional<TrialAnalysis> analysis =
        analyseTrial(*table, table->proposedChoice(), QStringLiteral("hand.csv"), QLocale::c(), &refusal);
    EXPECT_TRUE(analysis.has_value()) << refusal.text.toStdString();
    return analysis ? *analysis : TrialAnalysis();
}

} // namespace zev::test

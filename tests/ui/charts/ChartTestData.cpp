/*
 * Builds the inputs the chart tests draw from. It passes variants of the three-trait worked
 * example through the real index engine and subset comparison, builds candidate tables in code,
 * ranks them by the General index, and analyses a small trial parsed from inline CSV text.
 * Rankings and trial reading report a refusal as a non-fatal gtest failure carrying the refusal
 * text.
 */
#include "ChartTestData.h"

#include "algebra/IndexEngine.h"
#include "trial/TrialImport.h"
#include "trial/TrialTable.h"
#include "support/WorkedExampleProblem.h"

#include <gtest/gtest.h>

namespace zev::test {

namespace {

// Adds a restriction on trait 2 (degree 0.5) and desired gains 1 and 2, so every index kind has
// the inputs it needs.
IndexProblem workedProblem()
{
    IndexProblem problem = workedExampleProblem();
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

TraitSubsetComparison workedSubsets()
{
    // Clears the correlated traits (trait 3) and keeps the criterion 1, 2, 3 and objective 1, 2.
    IndexProblem problem = workedProblem();
    problem.correlatedTraits.clear();
    return TraitSubsetComparison::compute(problem);
}

TraitSubsetComparison subsetsWithoutWholeIndex()
{
    IndexProblem problem(4);
    // Row and column 4 are the sums of traits 1 and 2. For example, P(4,4) = 4 + 9 + 2·1 = 15 and
    // G(4,4) = 1 + 2 + 2·0.5 = 4, which makes P singular over all four traits.
    const double P[4][4] = {{4, 1, 0, 5}, {1, 9, 1, 10}, {0, 1, 16, 1}, {5, 10, 1, 15}};
    const double G[4][4] = {{1, 0.5, 0, 1.5}, {0.5, 2, 0.5, 2.5}, {0, 0.5, 4, 0.5}, {1.5, 2.5, 0.5, 4}};
    // The matrices are indexed from 1, so the source arrays are read at r − 1 and c − 1.
    for (int r = 1; r <= 4; ++r) {
        problem.data.economicWeights(r, 1) = 1.0;
        for (int c = 1; c <= 4; ++c) {
            problem.data.P(r, c) = P[r - 1][c - 1];
            problem.data.G(r, c) = G[r - 1][c - 1];
        }
    }
    problem.data.selectionIntensity = 1.0;
    problem.criterionTraits = {1, 2, 3, 4};
    problem.objectiveTraits = {1, 2};
    return TraitSubsetComparison::compute(problem);
}

CandidateTable fiveCandidates()
{
    CandidateTable table;
    table.source = QStringLiteral("candidates.csv");
    table.ids = QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                            QStringLiteral("E")};
    table.traits = {1, 2, 3};
    // Values are stored one vector per trait, with one entry per candidate in ids order. D and E
    // are identical, so they tie on score.
    table.columns = {{10, 12, 8, 11, 11}, {20, 18, 25, 21, 21}, {30, 31, 29, 30, 30}};
    return table;
}

CandidateTable numberedCandidates(int count)
{
    CandidateTable table;
    table.source = QStringLiteral("many.csv");
    table.traits = {1, 2, 3};
    table.columns.resize(3);
    // Trait 1 equals the candidate's number and the other traits are 0, so scores grow linearly
    // with k and G1 ranks last.
    for (int k = 1; k <= count; ++k) {
        table.ids.append(QStringLiteral("G") + QString::number(k));
        table.columns[0].push_back(k);
        table.columns[1].push_back(0.0);
        table.columns[2].push_back(0.0);
    }
    return table;
}

CandidateRanking workedRanking(const CandidateTable &table, int kept)
{
    QString refusal;
    std::optional<CandidateRanking> ranking =
        CandidateRanking::rank(table, workedIndex(IndexKind::General), kept, {}, &refusal);
    EXPECT_TRUE(ranking.has_value()) << refusal.toStdString();
    return std::move(*ranking);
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
    // The C locale makes the comma-separated text parse the same whatever the system locale is.
    const std::optional<TrialTable> table = readTrialTable(text, QLocale::c(), &refusal);
    EXPECT_TRUE(table.has_value()) << refusal.text.toStdString();
    const std::optional<TrialAnalysis> analysis =
        analyseTrial(*table, table->proposedChoice(), QStringLiteral("hand.csv"), QLocale::c(), &refusal);
    EXPECT_TRUE(analysis.has_value()) << refusal.text.toStdString();
    return analysis ? *analysis : TrialAnalysis();
}

} // namespace zev::test

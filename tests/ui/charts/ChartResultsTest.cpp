// What the charts are drawn from, as the windows hand it over: the indices
// of one request, compared; a new request or data set starting afresh; the
// trial the data set came from.

#include "ChartTestData.h"

#include "ui/charts/ChartResults.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace zev::test {
namespace {

// Passed with every construction, but the tests expect only the first two names in the responses'
// traits, which are the worked example's objective traits 1 and 2.
const QStringList kNames = {QStringLiteral("yield"), QStringLiteral("height"), QStringLiteral("weight")};

// Collects the kind of each index in the responses data, in stored order. It returns an empty
// vector when there is no responses data, so comparing against a vector also checks that the chart
// exists.
std::vector<IndexKind> kindsShown(const ChartResults &results)
{
    std::vector<IndexKind> kinds;
    if (std::optional<ResponsesChartData> data = results.responses())
        for (const IndexResponses &index : data->indices)
            kinds.push_back(index.kind);
    return kinds;
}

TEST(ChartResults, ComparesTheIndicesOfOneRequest)
{
    ChartResults results;
    QSignalSpy changed(&results, &ChartResults::changed);
    EXPECT_FALSE(results.has(ChartKind::Responses));
    EXPECT_FALSE(results.responses().has_value());

    // The four kinds arrive in two calls; the combined list must equal kConstructionKinds.
    results.addConstructions({completedOutcome(IndexKind::General)}, kNames);
    results.addConstructions({completedOutcome(IndexKind::CompletelyRestricted),
                              completedOutcome(IndexKind::PartiallyRestricted),
                              completedOutcome(IndexKind::DesiredGain)},
                             kNames);
    EXPECT_TRUE(results.has(ChartKind::Responses));
    EXPECT_EQ(kindsShown(results), (std::vector<IndexKind>(kConstructionKinds.begin(), kConstructionKinds.end())));
    EXPECT_EQ(results.responses()->traits, (QStringList{QStringLiteral("yield"), QStringLiteral("height")}));
    // One signal per call that adds an index. Each signal carries the chart kind that changed as
    // its first argument.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).value<ChartKind>(), ChartKind::Responses);

    // A kind constructed again replaces its earlier index.
    IndexResult again = workedIndex(IndexKind::General);
    // Distinct responses mark the replacement. The General index stays first and the count stays
    // at four, so a repeat construction neither appends nor reorders.
    again.Rsp = {9.0, 8.0};
    results.addConstructions({{IndexKind::General, ConstructionEnd::Completed, again}}, kNames);
    EXPECT_EQ(results.responses()->indices[0].responses, (std::vector<double>{9.0, 8.0}));
    EXPECT_EQ(results.responses()->indices.size(), 4u);
}

TEST(ChartResults, ConstructionsThatStoppedChangeNothing)
{
    ChartResults results;
    results.addConstructions({completedOutcome(IndexKind::General)}, kNames);
    // The spy starts after the first call, so it counts only the signals from the failed
    // constructions.
    QSignalSpy changed(&results, &ChartResults::changed);
    // Outcomes that end in StoppedByCheck or RunTimeError carry an empty result. They must neither
    // add an index nor emit a signal.
    results.addConstructions({{IndexKind::DesiredGain, ConstructionEnd::StoppedByCheck, {}},
                              {IndexKind::CompletelyRestricted, ConstructionEnd::RunTimeError, {}}},
                             kNames);
    EXPECT_EQ(kindsShown(results), std::vector<IndexKind>{IndexKind::General});
    EXPECT_EQ(changed.count(), 0);
}

TEST(ChartResults, AnotherRequestOrDataSetStartsAfresh)
{
    // Each case alters one thing in a third construction. Any one of them leaves only that
    // construction's index, and the earlier General and DesiredGain are dropped.
    const struct {
        const char *name;
        std::function<void(ConstructionOutcome &, QStringList &)> change;
    } cases[] = {
        {"other objective traits",
         [](ConstructionOutcome &o, QStringList &) {
             o.result.objectiveTraits = {1, 3};
         }},
        {"other criterion traits",
         [](ConstructionOutcome &o, QStringList &) {
             o.result.criterionTraits = {1, 2};
         }},
        {"another intensity", [](ConstructionOutcome &o, QStringList &) { o.result.intensity = 1.755; }},
        {"other trait names", [](ConstructionOutcome &, QStringList &names) { names[0] = QStringLiteral("grain"); }},
    };
    for (const auto &c : cases) {
        ChartResults results;
        results.addConstructions({completedOutcome(IndexKind::General), completedOutcome(IndexKind::DesiredGain)},
                                 kNames);
        // The outcome and a copy of the names are changed before they are added, so the first call
        // always sees the unchanged kNames.
        ConstructionOutcome restricted = completedOutcome(IndexKind::CompletelyRestricted);
        QStringList names = kNames;
        c.change(restricted, names);
        results.addConstructions({restricted}, names);
        EXPECT_EQ(kindsShown(results), std::vector<IndexKind>{IndexKind::CompletelyRestricted}) << c.name;
    }

    ChartResults results;
    results.addConstructions({completedOutcome(IndexKind::General)}, kNames);
    QSignalSpy changed(&results, &ChartResults::changed);
    // Clearing stored indices emits once. Clearing again with nothing stored emits nothing, which
    // the second count checks.
    results.forgetConstructions(); // Load Data
    EXPECT_FALSE(results.has(ChartKind::Responses));
    EXPECT_EQ(changed.count(), 1);
    results.forgetConstructions();
    EXPECT_EQ(changed.count(), 1) << "nothing to forget";
}

TEST(ChartResults, FollowsTheTrialTheDataSetCameFrom)
{
    ChartResults results;
    QSignalSpy changed(&results, &ChartResults::changed);
    const TrialAnalysis analysis = handWorkedTrial();
    // setTrial takes a pointer, and the test checks the drawn traits against the analysis passed
    // in.
    results.setTrial(&analysis);
    ASSERT_TRUE(results.has(ChartKind::Trial));
    EXPECT_EQ(results.trial()->traits, analysis.traits);
    results.setTrial(nullptr);
    EXPECT_FALSE(results.has(ChartKind::Trial));
    // A second null trial is a no-op. The total of two signals is one for setting the trial and
    // one for clearing it, and the second carries Trial.
    results.setTrial(nullptr);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).value<ChartKind>(), ChartKind::Trial);
}

// A comparison of subsets and a ranking each replace the one before; Load
// Data leaves them, as it leaves their sections in the result document.
TEST(ChartResults, KeepsTheLastSubsetComparisonAndRanking)
{
    ChartResults results;
    QSignalSpy changed(&results, &ChartResults::changed);
    EXPECT_FALSE(results.has(ChartKind::Subsets));
    EXPECT_FALSE(results.has(ChartKind::Ranking));

    // Three criterion traits give one best subset per size, three entries in all. The best single
    // trait is height.
    results.setSubsets(workedSubsets(), kNames);
    ASSERT_TRUE(results.has(ChartKind::Subsets));
    EXPECT_EQ(results.subsets()->best.size(), 3u);
    EXPECT_EQ(results.subsets()->best[0].traits, QStringList{QStringLiteral("height")});
    // The whole four-trait criterion has a singular P, so no R for all traits is recorded.
    results.setSubsets(subsetsWithoutWholeIndex(), QStringList());
    EXPECT_FALSE(results.subsets()->allTraitsR.has_value());

    const CandidateTable table = fiveCandidates();
    // Two of the five candidates are kept, and the chart data records that count and the index
    // kind.
    results.setRanking(table, workedRanking(table, 2), IndexKind::DesiredGain);
    ASSERT_TRUE(results.has(ChartKind::Ranking));
    EXPECT_EQ(results.ranking()->kind, IndexKind::DesiredGain);
    EXPECT_EQ(results.ranking()->selected, 2);

    // Two setSubsets calls and one setRanking give three signals: the first is Subsets, the third
    // Ranking.
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.at(0).at(0).value<ChartKind>(), ChartKind::Subsets);
    EXPECT_EQ(changed.at(2).at(0).value<ChartKind>(), ChartKind::Ranking);
    results.forgetConstructions();
    EXPECT_TRUE(results.has(ChartKind::Subsets));
    EXPECT_TRUE(results.has(ChartKind::Ranking));
}

} // namespace
} // namespace zev::test

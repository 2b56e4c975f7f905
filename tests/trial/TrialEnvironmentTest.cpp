// Environments, replications and blocks as real trial files name them, and
// the plots gathered for the mixed model: what is counted as missing,
// duplicated or left out, checked by counting the small tables by hand.

#include "TrialTestSupport.h"
#include "trial/TrialMixedData.h"
#include "support/TextAssertions.h"

#include <cmath>

using namespace zev;
using namespace zev::test;

namespace {

/// A wide table: genotypes A, B, C in replications 1 and 2 of each
/// environment given (a line per plot, the environment columns first).
QString trialOf(const QString &header, const QStringList &environments)
{
    QString text = header + QStringLiteral(",genotype,rep,yield\n");
    int value = 10;
    for (const QString &environment : environments)
        for (const char *genotype : {"A", "B", "C"})
            for (int rep = 1; rep <= 2; ++rep)
                text += QStringLiteral("%1,%2,%3,%4\n")
                            .arg(environment, QLatin1String(genotype))
                            .arg(rep)
                            .arg(value++ % 7 + 10);
    return text;
}

TrialMixedData gathered(const TrialTable &table, const TrialChoice &choice, const QStringList &environments = {})
{
    TrialRefusal refusal;
    std::optional<TrialMixedData> data = TrialMixedData::gather(table, choice, environments, &refusal);
    if (!data) {
        ADD_FAILURE() << "refused: " << refusal.text.toStdString();
        return TrialMixedData();
    }
    return *data;
}

} // namespace

struct EnvironmentColumnCase {
    const char *name;
    QString text;
    QStringList columns;      ///< the environment columns ZEV takes
    QStringList environments; ///< as it names them
};

class EnvironmentColumnTest : public ::testing::TestWithParam<EnvironmentColumnCase> {};

TEST_P(EnvironmentColumnTest, IsFoundByItsName)
{
    const EnvironmentColumnCase &c = GetParam();
    const TrialTable table = tableOf(c.text);
    QStringList columns;
    for (const int column : table.environmentColumns())
        columns.append(table.cells().columnName(column));
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(table.environments(), c.environments);
    // An environment column is never a trait.
    EXPECT_EQ(table.proposedChoice().traits, QStringList{QStringLiteral("yield")});
}

INSTANTIATE_TEST_SUITE_P(
    Trial, EnvironmentColumnTest,
    ::testing::Values(
        EnvironmentColumnCase{"Year", trialOf(QStringLiteral("year"), {"1990", "1991"}), {"year"}, {"1990", "1991"}},
        EnvironmentColumnCase{"Season", trialOf(QStringLiteral("Season"), {"wet", "dry"}), {"Season"}, {"wet", "dry"}},
        // Trials numbered in "eid", each at one "loc": the trial is the environment.
        EnvironmentColumnCase{"TrialNumberBeforeLocation",
                              trialOf(QStringLiteral("loc,eid"), {"Mead,1", "Mead,2", "Lincoln,3"}),
                              {"eid"},
                              {"1", "2", "3"}},
        // A place seen in two years is a place in a year.
        EnvironmentColumnCase{"LocationInYear",
                              trialOf(QStringLiteral("location,studyYear"), {"Mead,1990", "Mead,1991", "Ames,1991"}),
                              {"location", "studyYear"},
                              {"Mead 1990", "Mead 1991", "Ames 1991"}},
        // Each trial in one year: the trial alone.
        EnvironmentColumnCase{"TrialNestedInYear",
                              trialOf(QStringLiteral("studyName,year"), {"T1,1990", "T2,1990", "T3,1991"}),
                              {"studyName"},
                              {"T1", "T2", "T3"}},
        EnvironmentColumnCase{"OneSite", trialOf(QStringLiteral("site"), {"Mead"}), {}, {}}),
    [](const ::testing::TestParamInfo<EnvironmentColumnCase> &info) { return info.param.name; });

TEST(TrialEnvironmentTest, ASpellingThatDiffersOnlyInCaseIsNamedAndTakenAsOne)
{
    // 'Mead' on three lines, 'mead' on one: a typing error, said so; the
    // trial is complete and analysed as before, with the note among its flags.
    const QString text = QStringLiteral("location,genotype,rep,yield\nMead,A,1,10\nMead,A,2,12\nMead,B,1,14\n"
                                        "mead,B,2,15\n");
    const TrialTable table = tableOf(text);
    EXPECT_EQ(table.environmentColumn(), -1);
    const QString note = QStringLiteral("Column \"location\" writes \"mead\" on 1 plot (line 5) and \"Mead\" on 3 "
                                        "plots: likely a typing error. ZEV took both as the environment \"Mead\".");
    EXPECT_EQ(table.environmentNotes(), QStringList{note});
    const TrialAnalysis a = analysisOf(text);
    EXPECT_EQ(a.method, TrialMethod::Anova);
    ASSERT_FALSE(a.flags.empty());
    EXPECT_EQ(a.flags.back().text, note);
}

TEST(TrialEnvironmentTest, AMistypedEnvironmentAmongOthersIsPooledAndARareOneKeptAndNamed)
{
    QString text = trialOf(QStringLiteral("location"), {"Mead", "Ames"});
    text.replace(QStringLiteral("Ames,C,2"), QStringLiteral("ames,C,2"));
    text += QStringLiteral("Amse,A,1,9\n");
    const TrialTable table = tableOf(text);
    EXPECT_EQ(table.environments(), QStringList({"Mead", "Ames", "Amse"}));
    ASSERT_EQ(table.environmentNotes().size(), 2);
    EXPECT_CONTAINS(table.environmentNotes()[0], QStringLiteral("\"ames\" on 1 plot (line 13)"));
    EXPECT_EQ(table.environmentNotes()[1],
              QStringLiteral("The environment \"Amse\" (column \"location\") has only 1 plot (from line 14): too few "
                             "for a trial, likely a typing error. ZEV analyses it as an environment of its own; "
                             "correct the table if it belongs to another."));
}

TEST(TrialEnvironmentTest, TheBreedersColumnsAreTakenEvenWhereZevWouldNot)
{
    TrialTable table = tableOf(trialOf(QStringLiteral("field,year"), {"North,1990", "South,1990", "North,1991"}));
    EXPECT_EQ(table.environments(), QStringList({"1990", "1991"}));
    table.useEnvironmentColumns({0, 1});
    EXPECT_EQ(table.environments(), QStringList({"North 1990", "South 1990", "North 1991"}));
    EXPECT_EQ(table.environmentOf(6), QStringLiteral("South 1990"));
    table.useEnvironmentColumns({});
    EXPECT_TRUE(table.environments().isEmpty());
}

TEST(TrialEnvironmentTest, SeveralEnvironmentsAreAnalysedJointlyByDefault)
{
    const TrialTable table = tableOf(trialOf(QStringLiteral("year"), {"1990", "1991"}));
    const TrialChoice choice = table.proposedChoice();
    EXPECT_EQ(choice.scope, EnvironmentScope::All);
    EXPECT_EQ(choice.method, TrialMethod::Auto);
    const TrialMixedData all = gathered(table, choice);
    EXPECT_EQ(all.environments, QStringList({"1990", "1991"}));
    EXPECT_EQ(all.model.environmentCount, 2);
    EXPECT_EQ(all.model.fixedEffectCount, 4); // environment × replication
    EXPECT_EQ(all.model.plotCount(), 12);
    EXPECT_FALSE(all.balancedComplete());
    const TrialMixedData one = gathered(table, choice, {QStringLiteral("1991")});
    EXPECT_EQ(one.model.plotCount(), 6);
    EXPECT_TRUE(one.balancedComplete());
}

TEST(TrialEnvironmentTest, MissingPlotsValuesAndUnmeasuredTraitsAreCountedPerEnvironment)
{
    // Environment X: B lacks its plot in rep 2, A's height is NA.
    // Environment Y: height not measured at all; C twice in rep 1.
    const QString text = QStringLiteral("site,genotype,rep,yield,height\n"
                                        "X,A,1,10,NA\nX,A,2,11,20\nX,B,1,12,21\nX,C,1,13,22\nX,C,2,14,23\n"
                                        "Y,A,1,10,\nY,A,2,11,\nY,B,1,12,\nY,B,2,13,\nY,C,1,14,\nY,C,1,15,\n"
                                        "Y,C,2,16,\n");
    const TrialTable table = tableOf(text);
    const TrialMixedData data = gathered(table, table.proposedChoice());
    EXPECT_EQ(data.environments, QStringList({"X", "Y"}));
    EXPECT_EQ(data.missingPlots, std::vector<qint64>({1, 0}));
    EXPECT_EQ(data.missingValues, std::vector<std::vector<int>>({{0, 1}, {0, 7}}));
    EXPECT_EQ(data.notMeasured, std::vector<std::vector<bool>>({{false, false}, {false, true}}));
    EXPECT_EQ(data.duplicatedPlots, 1);
    EXPECT_EQ(data.model.plotCount(), 12);
    EXPECT_TRUE(std::isnan(data.model.value(0, 1)));
    EXPECT_EQ(data.model.value(1, 1), 20.0);
    EXPECT_CONTAINS(data.notes,
                    QStringLiteral("The trait \"height\" was not measured in environment \"Y\" (no "
                                   "plot there has a value); ZEV leaves it out of that environment."));
}

TEST(TrialEnvironmentTest, ADuplicatedPlotIsRefusedByTheAnalysisOfVarianceAlone)
{
    const QString text = QStringLiteral("genotype,rep,yield\nA,1,10\nA,2,12\nB,1,14\nA,2,13\nB,2,15\n");
    const TrialRefusal refusal = refusalOf(text, [](TrialChoice &c) { c.method = TrialMethod::Anova; });
    EXPECT_TRUE(refusal.text.startsWith(QStringLiteral("Lines 3 and 5 both hold the plot")));
    const TrialTable table = tableOf(text);
    EXPECT_EQ(gathered(table, table.proposedChoice()).duplicatedPlots, 1);
}

TEST(TrialEnvironmentTest, BlocksNestedInSeparateReplicationsAreIncompleteBlocks)
{
    // Two replications, each of two blocks numbered 1 and 2 again.
    const QString text = QStringLiteral("genotype,rep,block,yield\n"
                                        "A,1,1,10\nB,1,1,11\nC,1,2,12\nD,1,2,13\n"
                                        "A,2,2,14\nC,2,2,15\nB,2,1,16\nD,2,1,17\n");
    const TrialTable table = tableOf(text);
    const TrialChoice choice = table.proposedChoice();
    EXPECT_EQ(table.cells().columnName(choice.replicationColumn), QStringLiteral("rep"));
    EXPECT_EQ(table.cells().columnName(choice.blockColumn), QStringLiteral("block"));
    const TrialMixedData data = gathered(table, choice);
    EXPECT_EQ(data.model.blockCount, 4);
    EXPECT_EQ(data.model.block, std::vector<int>({0, 0, 1, 1, 2, 2, 3, 3}));
    EXPECT_FALSE(data.balancedComplete());

    // Without a separate replication column, "block" is the replication.
    const TrialTable blocksOnly = tableOf(QStringLiteral("genotype,block,yield\nA,1,10\nB,1,11\nA,2,12\nB,2,13\n"));
    const TrialChoice only = blocksOnly.proposedChoice();
    EXPECT_EQ(blocksOnly.cells().columnName(only.replicationColumn), QStringLiteral("block"));
    EXPECT_EQ(only.blockColumn, -1);
    // A block column that merely repeats the replication is none.
    const TrialTable same = tableOf(QStringLiteral("genotype,rep,blockNumber,yield\nA,1,1,10\nB,1,1,11\nA,2,2,12\n"
                                                   "B,2,2,13\n"));
    EXPECT_EQ(same.proposedChoice().blockColumn, -1);
}

TEST(TrialEnvironmentTest, TheMethodFollowsTheTrialUnlessChosen)
{
    // Balanced and complete: the analysis of variance, with or without auto.
    EXPECT_EQ(analysisOf(kHandWorkedTrial).method, TrialMethod::Anova);
    EXPECT_EQ(analysisOf(kHandWorkedTrial, [](TrialChoice &c) { c.method = TrialMethod::Anova; }).method,
              TrialMethod::Anova);
    // Blocks under the analysis of variance are refused, not ignored.
    const QString blocks = QStringLiteral("genotype,rep,block,yield\nA,1,1,10\nB,1,2,11\nA,2,1,14\nB,2,2,16\n");
    EXPECT_TRUE(refusalOf(blocks, [](TrialChoice &c) { c.method = TrialMethod::Anova; })
                    .text.startsWith(QStringLiteral("The analysis of variance of randomised complete blocks has no "
                                                    "place for incomplete blocks")));
}

// zev-index --sources: the index on relatives' records from the command
// line, its JSON, the equivalence with --criterion for own records alone,
// c² from a parameters file, and the refusals with their statuses.

#include "IndexCommandFixture.h"
#include "support/TextAssertions.h"

#include <QJsonArray>

using namespace zev;
using namespace zev::test;

namespace {

// Each test runs the worked example's P and G with --sources in place of --criterion, the sources
// written to sources.csv in the fixture's folder.
class SourcesCommandTest : public IndexCommandTest {
protected:
    // Writes the sources text, then returns weights 1,1,1, intensity 1, objective traits 1 and 2,
    // the sources file and --json, with more appended last.
    QStringList withSources(const QByteArray &sources, QStringList more = {}) const
    {
        writeText(path("sources.csv"), sources);
        QStringList arguments = {"--p",         path("P.zev"), "--g",       path("G.zev"),       "--weights",
                                 "1,1,1",       "--intensity", "1",         "--objective",       "1,2",
                                 "--sources",   path("sources.csv"), "--json"};
        return arguments + more;
    }
};

TEST_F(SourcesCommandTest, OwnRecordsAloneGiveTheIndexOnTheCriterion)
{
    // The plain index on criterion traits 1, 2, 3 at the same weights and intensity, the reference
    // the sources run must match.
    const QJsonObject plain = json(run(
        {"--p", path("P.zev"), "--g", path("G.zev"), "--weights", "1,1,1", "--intensity", "1", "--criterion",
         "1,2,3", "--objective", "1,2", "--json"}));
    // One source, own, with n of 1 on traits 1;2;3 and no common environment; the file has no
    // header line.
    const IndexCommand::Outcome outcome = run(withSources("own,1,1;2;3,\n"));
    ASSERT_EQ(outcome.status, IndexCommand::Completed) << outcome.errorOutput.toStdString();
    const QJsonObject sources = json(outcome);
    const QJsonArray expected = plain["general"].toObject()["b"].toArray();
    const QJsonArray b = sources["general"].toObject()["b"].toArray();
    ASSERT_EQ(b.size(), 3);
    // The weights b, and rIH below, must agree with the plain index within 1e-12.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(b[i].toDouble(), expected[i].toDouble(), 1e-12);
    EXPECT_NEAR(sources["general"].toObject()["rIH"].toDouble(), plain["general"].toObject()["rIH"].toDouble(),
                1e-12);
}

// Own record and progeny on trait 1 (P 4, G 1): P of the pairs is
// [[4, 1/2], [1/2, (4 + 9/4)/10]], G12 row k = a G(1, ·) with a = 1, 1/2.
TEST_F(SourcesCommandTest, JsonHoldsTheCriterionPairsTheirPAndG)
{
    // Own record and a progeny mean of 10, both on trait 1, give two criterion pairs.
    const IndexCommand::Outcome outcome = run(withSources("source,n,traits,common environment\n"
                                                          "own,1,1,\nprogeny,10,1,\n"));
    ASSERT_EQ(outcome.status, IndexCommand::Completed) << outcome.errorOutput.toStdString();
    const QJsonObject sources = json(outcome)["sources"].toObject();
    const QJsonArray criterion = sources["criterion"].toArray();
    ASSERT_EQ(criterion.size(), 2);
    EXPECT_EQ(criterion[1].toObject()["source"].toString(), QStringLiteral("progeny"));
    EXPECT_EQ(criterion[1].toObject()["trait"].toInt(), 1);
    const QJsonArray P = sources["P"].toArray();
    EXPECT_DOUBLE_EQ(P[0].toArray()[0].toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(P[0].toArray()[1].toDouble(), 0.5);
    // (4 + 9/4) / 10 = 6.25 / 10 = 0.625, the variance of the progeny mean.
    EXPECT_DOUBLE_EQ(P[1].toArray()[1].toDouble(), 0.625);
    const QJsonArray G = sources["G"].toArray();
    // Row 2 of G belongs to the progeny pair, a = 1/2 times the own row.
    EXPECT_DOUBLE_EQ(G[1].toArray()[0].toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(G[1].toArray()[1].toDouble(), 0.25);
    const QJsonArray contributions = sources["contributions"].toArray();
    ASSERT_EQ(contributions.size(), 2);
    EXPECT_EQ(contributions[0].toObject()["source"].toString(), QStringLiteral("own"));
    // Contributions follow the order of the sources, own first, and the progeny must add a
    // positive share.
    EXPECT_GT(contributions[1].toObject()["share"].toDouble(), 0.0);
}

// σ = 1, h² = 0.3, c² = 0.1: two littermates' mean has variance
// (1 + (0.5 × 0.3 + 0.1)) / 2 = 0.625 and covariance 0.15 + 0.1 with the
// candidate's own record.
TEST_F(SourcesCommandTest, ParametersFileGivesTheCommonEnvironment)
{
    writeText(path("parameters.csv"), "trait,sd,h2,c2\nGrowth,1,0.3,0.1\n"
                                      "phenotypic correlations\n1\ngenetic correlations\n1\n");
    writeText(path("sources.csv"), "own,1,1,\nfull-sibs,2,1,\n");
    const IndexCommand::Outcome outcome = run({"--parameters", path("parameters.csv"), "--objective", "1",
                                                "--sources", path("sources.csv"), "--json"});
    ASSERT_EQ(outcome.status, IndexCommand::Completed) << outcome.errorOutput.toStdString();
    const QJsonArray P = json(outcome)["sources"].toObject()["P"].toArray();
    // P[0][1] is the covariance of the own record with the littermates' mean, 0.15 + 0.1 = 0.25.
    EXPECT_NEAR(P[0].toArray()[1].toDouble(), 0.25, 1e-15);
    EXPECT_NEAR(P[1].toArray()[1].toDouble(), 0.625, 1e-15);
}

TEST_F(SourcesCommandTest, TheReportHasTheSectionAndTheOwnRecordsLine)
{
    // --json is removed so that the plain report is produced.
    QStringList arguments = withSources("own,1,1,\nhalf-sibs,20,1;2,\n");
    arguments.removeAll(QStringLiteral("--json"));
    const IndexCommand::Outcome outcome = run(arguments);
    ASSERT_EQ(outcome.status, IndexCommand::Completed);
    EXPECT_CONTAINS(outcome.output, QStringLiteral("INDEX ON THE INFORMATION OF RELATIVES"));
    EXPECT_CONTAINS(outcome.output, QStringLiteral("with the candidate's own records alone (1)"));
    // The report must use bare line feeds, with no carriage return anywhere.
    EXPECT_FALSE(outcome.output.contains(QLatin1Char('\r')));
}

TEST_F(SourcesCommandTest, RefusalsAndTheirStatuses)
{
    struct Case {
        const char *name;
        QByteArray sources;
        QStringList more;
        int status;
        const char *says;
    };
    // Faults inside the sources file give InputRefused, clashes between options give UsageError;
    // each message is matched at its start.
    const Case cases[] = {
        {"a line of the sources file", "own,1,1,\ndam,0,1,\n", {}, IndexCommand::InputRefused,
         "zev-index: sources.csv: Line 2: n is 0; a source is the mean of at least 1 relative.\n"},
        {"a custom source without q", "source,n,traits,common environment,a\nown,1,1,,\ncustom:x,1,1,,0.5\n", {},
         IndexCommand::InputRefused,
         "zev-index: sources.csv: Line 3: the custom source \"x\" has no q to \"own\" (a column q:own).\n"},
        {"with --criterion", "own,1,1,\n", {"--criterion", "1"}, IndexCommand::UsageError,
         "zev-index: --sources makes the criterion from the sources; leave out --criterion\n"},
        {"with --kind subsets", "own,1,1,\n", {"--kind", "subsets"}, IndexCommand::UsageError,
         "zev-index: --sources goes with --kind general, restricted, partial, desired or all\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const IndexCommand::Outcome outcome = run(withSources(c.sources, c.more));
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_TRUE(outcome.errorOutput.startsWith(QString::fromUtf8(c.says))) << outcome.errorOutput.toStdString();
    }
    // none.csv is never written, so the sources cannot be read and the status is InputUnreadable.
    const IndexCommand::Outcome missing = run({"--p", path("P.zev"), "--g", path("G.zev"), "--objective", "1",
                                               "--sources", path("none.csv")});
    EXPECT_EQ(missing.status, IndexCommand::InputUnreadable);
}

} // namespace

// zev-index --selected and --score: the intensity from the proportion
// selected, and candidates scored, ranked and selected with the index, as
// JSON, with the exit statuses and the refusals.

#include "IndexCommandFixture.h"
#include "scoring/SelectionIntensity.h"
#include "support/TextAssertions.h"

#include <QJsonArray>

#include <cmath>

using namespace zev;

namespace {

// Every test runs the worked example's General index through run(), which builds the argument list
// itself and calls IndexCommand().execute directly, so the outcome holds the status and both
// output streams without starting a process.
class ScoreCommandTest : public test::IndexCommandTest {
protected:
    void SetUp() override
    {
        // The fixture's own set-up runs before bulls.csv is written, since file() finds its folder
        // through the fixture's path().
        IndexCommandTest::SetUp();
        // Four candidates A to D with one column per trait, headed by trait number 1, 2, 3 to
        // match the criterion; every test that passes --score reads this file.
        writeText(file("bulls.csv"), "id,1,2,3\nA,10,20,30\nB,12,18,31\nC,8,25,29\nD,11,21,30\n");
    }

    // The worked example's General index (criterion 1, 2, 3; objective 1, 2)
    // with the extra arguments.
    IndexCommand::Outcome run(const QStringList &extra) const
    {
        // The leading "zev-index" takes the place of the program name, and extra goes last so a
        // test can add any option after the index's own.
        const QStringList arguments = {"zev-index",   "--p",         path("P.zev"), "--g",
                                       path("G.zev"), "--weights",   "1,1,1",       "--criterion",
                                       "1,2,3",       "--objective", "1,2"};
        return IndexCommand().execute(arguments + extra);
    }

    // Turns a C string into a path in the fixture's folder; the refusal cases also use it to
    // rewrite the name that follows --score.
    QString file(const char *name) const { return path(QLatin1String(name)); }
};

// The scores worked by hand: C 133.25, D 131.25, B −86.75, A −177.75, over 556.
TEST_F(ScoreCommandTest, RankingAndDifferentialsAsJson)
{
    // --selected 0.5 of four candidates keeps two, so C and D below are selected and B and A are
    // not.
    const auto outcome = run({"--selected", "0.5", "--score", file("bulls.csv"), "--json"});
    ASSERT_EQ(outcome.status, 0) << outcome.errorOutput.toStdString();
    const QJsonObject result = json(outcome);
    const QJsonArray ranking = result["ranking"].toArray();
    ASSERT_EQ(ranking.size(), 4);
    // Rows in the order the ranking array is expected to list them, highest score first.
    const struct {
        const char *id;
        double score;
        int rank;
        bool selected;
    } expected[] = {{"C", 133.25 / 556, 1, true},
                    {"D", 131.25 / 556, 2, true},
                    {"B", -86.75 / 556, 3, false},
                    {"A", -177.75 / 556, 4, false}};
    for (qsizetype k = 0; k < 4; ++k) {
        const QJsonObject row = ranking[k].toObject();
        EXPECT_EQ(row["id"].toString(), expected[k].id);
        // Scores are compared within 1e-15 because they come from a floating division, while id,
        // rank and selected must match exactly.
        EXPECT_NEAR(row["score"].toDouble(), expected[k].score, 1e-15);
        EXPECT_EQ(row["rank"].toInt(), expected[k].rank);
        EXPECT_EQ(row["selected"].toBool(), expected[k].selected);
    }
    // One differential per criterion trait. For trait 2 the values 20, 18, 25, 21 average 21, the
    // kept C and D average (25 + 21) / 2 = 23, and the differential is 23 − 21 = 2.
    const QJsonArray differentials = result["differentials"].toArray();
    ASSERT_EQ(differentials.size(), 3);
    EXPECT_EQ(differentials[1].toObject()["trait"].toInt(), 2);
    EXPECT_DOUBLE_EQ(differentials[1].toObject()["meanAll"].toDouble(), 21.0);
    EXPECT_DOUBLE_EQ(differentials[1].toObject()["meanSelected"].toDouble(), 23.0);
    EXPECT_DOUBLE_EQ(differentials[1].toObject()["differential"].toDouble(), 2.0);
    // The response of the report at i = √(2/π), the intensity of the best half.
    const double SI = std::sqrt(301.0 / 278);
    EXPECT_NEAR(differentials[1].toObject()["response"].toDouble(), 90.0 / 139 / SI * std::sqrt(2 / M_PI), 1e-13);
    // Trait 3 is in the criterion but not among the objective traits 1 and 2, and its response is
    // expected as JSON null rather than a number.
    EXPECT_TRUE(differentials[2].toObject()["response"].isNull());
    EXPECT_EQ(result["selection"].toObject()["kept"].toInt(), 2);
    // DH is expected as the same factor SI times the best-half intensity, which ties the general
    // index to the intensity that --selected 0.5 gave.
    EXPECT_NEAR(result["general"].toObject()["DH"].toDouble(), SI * std::sqrt(2 / M_PI), 1e-13);
}

TEST_F(ScoreCommandTest, HowManyAreKept)
{
    // Runs one scoring with the given way of choosing how many to keep and returns the kept count;
    // a failed status is recorded, but the count is still read.
    const auto kept = [this](const QStringList &extra) {
        const auto outcome = run(QStringList{"--score", file("bulls.csv"), "--json"} + extra);
        EXPECT_EQ(outcome.status, 0) << outcome.errorOutput.toStdString();
        return json(outcome)["selection"].toObject()["kept"].toInt();
    };
    EXPECT_EQ(kept({"--keep", "1"}), 1);
    // Of four candidates, 0.75 · 4 = 3 are kept, and --selected 0.25 gives 0.25 · 4 = 1.
    EXPECT_EQ(kept({"--keep-fraction", "0.75"}), 3);
    EXPECT_EQ(kept({"--selected", "0.25"}), 1);
    // Intensity 1 is the best 38.1 % of a large population (φ(z)/p = 1
    // solved with mpmath), and round(0.381 · 4) keeps two.
    EXPECT_EQ(kept({"--intensity", "1"}), 2);
}

TEST_F(ScoreCommandTest, TheIntensityFromTheProportionSelected)
{
    // With --candidates 50 the proportion 0.1 becomes 5 of 50, so the expected intensity comes
    // from forCandidates(5, 50) rather than from the proportion alone.
    const auto outcome = run({"--selected", "0.1", "--candidates", "50", "--json"});
    ASSERT_EQ(outcome.status, 0);
    const double i = SelectionIntensity::forCandidates(5, 50);
    EXPECT_NEAR(json(outcome)["general"].toObject()["DH"].toDouble(), std::sqrt(301.0 / 278) * i, 1e-13);
    // The report shows the intensity as the box holds it: the general number text.
    const auto text = run({"--selected", "0.05"});
    EXPECT_CONTAINS(text.output, "\nSelection Intensity : 2.06271280750743\n");
    EXPECT_NEAR(SelectionIntensity::forProportion(0.05), 2.06271280750743, 1e-14);
}

TEST_F(ScoreCommandTest, RefusedCandidatesStopWithTheMessage)
{
    writeText(file("gap.csv"), "id,1,2,3\nA,10,20,30\nB,12,,31\n");
    const auto outcome = run({"--score", file("gap.csv"), "--json"});
    EXPECT_EQ(outcome.status, 1);
    const QJsonObject result = json(outcome);
    // The general index is still computed and present in the JSON while the ranking is absent, and
    // the refusal is the second of the two messages.
    EXPECT_TRUE(result.contains("general"));
    EXPECT_FALSE(result.contains("ranking"));
    const QJsonArray messages = result["messages"].toArray();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1].toObject()["title"].toString(), "Score Candidates");
    EXPECT_EQ(messages[1].toObject()["text"].toString(),
              "Line 3, column \"2\": the value of candidate \"B\" is missing.");
    // Without --json the same refusal goes to standard error as its title, a colon and its text,
    // and the status stays 1.
    const auto text = run({"--score", file("gap.csv")});
    EXPECT_EQ(text.status, 1);
    EXPECT_TRUE(text.errorOutput.startsWith("Score Candidates: Line 3, column \"2\""));
}

TEST_F(ScoreCommandTest, UsageErrors)
{
    // Each case must end with status 64 and an error output that begins with the given text;
    // startsWith leaves room for further lines after it.
    const struct {
        QStringList arguments;
        const char *error;
    } cases[] = {
        {{"--selected", "0"}, "zev-index: --selected: A proportion selected of 0 % is not possible"},
        {{"--selected", "0.1", "--candidates", "4"},
         "zev-index: --selected: Selecting 10 % of 4 candidates keeps none"},
        {{"--selected", "0.1", "--intensity", "1"}, "zev-index: --selected gives the intensity: leave out --intensity"},
        {{"--candidates", "40"}, "zev-index: --candidates goes with --selected"},
        {{"--selected", "10%"}, "zev-index: --selected takes a proportion selected"},
        {{"--keep", "2"}, "zev-index: --keep and --keep-fraction go with --score"},
        {{"--score", "bulls.csv", "--keep", "1", "--keep-fraction", "0.5"},
         "zev-index: give --keep or --keep-fraction"},
        {{"--score", "bulls.csv", "--kind", "all"}, "zev-index: --score scores with one kind of index"},
        {{"--score-trial"}, "zev-index: --score-trial scores the genotype means of a --trial FILE"},
        {{"--keep-fraction", "1"}, "zev-index: --keep-fraction takes a proportion"},
    };
    for (const auto &c : cases) {
        QStringList arguments = c.arguments;
        // The name after --score is rewritten into the fixture's folder, so no refusal comes from
        // the file being absent; arguments without --score pass unchanged.
        const qsizetype score = arguments.indexOf("--score");
        if (score >= 0)
            arguments[score + 1] = file(arguments[score + 1].toUtf8().constData());
        const auto outcome = run(arguments);
        EXPECT_EQ(outcome.status, 64) << c.error;
        EXPECT_TRUE(outcome.errorOutput.startsWith(QString::fromUtf8(c.error))) << outcome.errorOutput.toStdString();
    }
}

TEST_F(ScoreCommandTest, AnUnreadableCandidateFileIsItsOwnStatus)
{
    // missing.csv is never written, so opening it fails with the system's reason.
    const auto outcome = run({"--score", file("missing.csv")});
    EXPECT_EQ(outcome.status, IndexCommand::InputUnreadable);
    EXPECT_EQ(outcome.errorOutput,
              "zev-index: The candidates could not be read: " + file("missing.csv")
                  + " cannot be opened: No such file or directory.\n");
    // Nothing goes to standard output when the candidates cannot be read.
    EXPECT_TRUE(outcome.output.isEmpty());
}

// The trial of the trial tests has genotype means G1 (11, 64/3), G2 (15, 26)
// and G3 (11, 20); scored as candidates they rank as a file holding them.
TEST_F(ScoreCommandTest, TheTrialsGenotypeMeansRankAsAFileHoldingThem)
{
    // Three genotypes with three replicates each; for G2 the yields 14, 15, 16 average 15 and the
    // heights 25, 24, 29 average 26.
    writeText(file("trial.csv"),
              "genotype,rep,yield,height\n"
              "G1,1,10,20\nG1,2,12,23\nG1,3,11,21\n"
              "G2,1,14,25\nG2,2,15,24\nG2,3,16,29\n"
              "G3,1,9,18\nG3,2,10,22\nG3,3,14,20\n");
    // The same means written out with height before yield, the reverse of the trial's columns, and
    // 64/3 cut to fifteen digits; this is why scores are compared within 1e-12 rather than
    // exactly.
    writeText(file("means.csv"), "genotype,height,yield\nG1,21.3333333333333,11\nG2,26,15\nG3,20,11\n");
    // Both runs share every option except the source of the candidates, and --keep 1 selects only
    // the top genotype.
    const QStringList request = {"zev-index",   "--trial", file("trial.csv"), "--weights", "1,0.5",
                                 "--criterion", "1,2",     "--objective",     "1,2",       "--keep",
                                 "1",           "--json"};
    const auto fromTrial = IndexCommand().execute(request + QStringList{"--score-trial"});
    const auto fromFile = IndexCommand().execute(request + QStringList{"--score", file("means.csv")});
    ASSERT_EQ(fromTrial.status, 0) << fromTrial.errorOutput.toStdString();
    ASSERT_EQ(fromFile.status, 0) << fromFile.errorOutput.toStdString();
    const QJsonArray trialRanking = json(fromTrial)["ranking"].toArray();
    const QJsonArray fileRanking = json(fromFile)["ranking"].toArray();
    ASSERT_EQ(trialRanking.size(), 3);
    ASSERT_EQ(fileRanking.size(), 3);
    for (qsizetype k = 0; k < 3; ++k) {
        EXPECT_EQ(trialRanking[k].toObject()["id"], fileRanking[k].toObject()["id"]);
        EXPECT_EQ(trialRanking[k].toObject()["rank"], fileRanking[k].toObject()["rank"]);
        EXPECT_EQ(trialRanking[k].toObject()["selected"], fileRanking[k].toObject()["selected"]);
        EXPECT_NEAR(trialRanking[k].toObject()["score"].toDouble(), fileRanking[k].toObject()["score"].toDouble(),
                    1e-12);
    }
    // G2 has the largest means on both traits and ranks first; with --keep 1 it alone is selected,
    // so the mean selected yield is its own 15.
    EXPECT_EQ(trialRanking[0].toObject()["id"].toString(), "G2");
    const QJsonArray differentials = json(fromTrial)["differentials"].toArray();
    EXPECT_EQ(differentials[0].toObject()["name"].toString(), "yield");
    EXPECT_DOUBLE_EQ(differentials[0].toObject()["meanSelected"].toDouble(), 15.0);
}

} // namespace

// zev-index --kind subsets: the worked example's comparison as JSON and as
// text, how many subsets are listed, and the exit statuses.

#include "IndexCommandFixture.h"
#include "support/TextAssertions.h"

#include <QJsonArray>

#include <cmath>

using namespace zev;

namespace {

// Replaces the fixture's run so each test starts from the worked example's request; extra is
// appended last, so an option repeated there comes later, and the last test shows a later --kind
// taking effect.
class SubsetCommandTest : public test::IndexCommandTest {
protected:
    // The worked example's request with --kind subsets and the extra arguments.
    IndexCommand::Outcome run(const QStringList &extra) const
    {
        // The list begins with the program name, as execute receives the whole argument list.
        QStringList arguments = {"zev-index", "--p",         path("P.zev"), "--g",    path("G.zev"),
                                 "--weights", "1,1,1",       "--intensity", "1",      "--criterion",
                                 "1,2,3",     "--objective", "1,2",         "--kind", "subsets"};
        return IndexCommand().execute(arguments + extra);
    }
};

// Reads a subset's "traits" array as ints so it compares with a std::vector; a subset without the
// key gives an empty vector.
std::vector<int> traits(const QJsonValue &subset)
{
    std::vector<int> numbers;
    for (const QJsonValue &trait : subset.toObject()["traits"].toArray())
        numbers.push_back(trait.toInt());
    return numbers;
}

TEST_F(SubsetCommandTest, WorkedExampleAsJson)
{
    const auto outcome = run({"--top", "2", "--json"});
    ASSERT_EQ(outcome.status, 0) << outcome.errorOutput.toStdString();
    const QJsonObject subsets = json(outcome)["subsets"].toObject();
    // Three criterion traits give 2^3 − 1 = 7 non-empty subsets, and in this example rIH is half
    // of R; RE divides a subset's R by this all-traits R, REsingle by the best single trait's 5/6,
    // each times 100.
    const double allSI = std::sqrt(301.0 / 278);
    EXPECT_NEAR(subsets["all"]["R"].toDouble(), allSI, 1e-12);
    EXPECT_NEAR(subsets["all"]["rIH"].toDouble(), allSI / 2, 1e-12);
    EXPECT_NEAR(subsets["bestSingle"]["R"].toDouble(), 5.0 / 6, 1e-12);
    EXPECT_EQ(subsets["count"].toInt(), 7);

    const QJsonArray ranked = subsets["ranked"].toArray();
    ASSERT_EQ(ranked.size(), 2);
    // ranked[1] is the second of the top two; its b holds one weight per trait, in the order of
    // its trait list.
    EXPECT_EQ(traits(ranked[1]), (std::vector<int>{1, 2}));
    const QJsonObject second = ranked[1].toObject();
    EXPECT_NEAR(second["b"][0].toDouble(), 11.0 / 35, 1e-12);
    EXPECT_NEAR(second["b"][1].toDouble(), 17.0 / 70, 1e-12);
    EXPECT_NEAR(second["R"].toDouble(), std::sqrt(151.0 / 140), 1e-12);
    EXPECT_NEAR(second["RE"].toDouble(), 100 * std::sqrt(151.0 / 140) / allSI, 1e-10);
    EXPECT_NEAR(second["REsingle"].toDouble(), 100 * std::sqrt(151.0 / 140) / (5.0 / 6), 1e-10);
    EXPECT_FALSE(second.contains("names"));

    // One best subset per size, 1 to 3, the first being trait 2 alone, and no subset is without an
    // index.
    const QJsonArray bySize = subsets["bestBySize"].toArray();
    ASSERT_EQ(bySize.size(), 3);
    EXPECT_EQ(traits(bySize[0]), std::vector<int>{2});
    EXPECT_EQ(subsets["withoutIndex"].toArray().size(), 0);
}

TEST_F(SubsetCommandTest, TopZeroListsEverySubsetAndSingularOnesAreNamed)
{
    EXPECT_EQ(json(run({"--top", "0", "--json"}))["subsets"].toObject()["ranked"].toArray().size(), 7);
    EXPECT_EQ(json(run({"--json"}))["subsets"].toObject()["ranked"].toArray().size(), 7);

    // With trait 1 given twice, "all" is null, and so is RE, which divides by the all-traits R, as
    // checked for the top subset.
    auto outcome = run({"--criterion", "1,2,1", "--json"});
    ASSERT_EQ(outcome.status, 0);
    const QJsonObject subsets = json(outcome)["subsets"].toObject();
    EXPECT_TRUE(subsets["all"].isNull());
    EXPECT_TRUE(subsets["ranked"][0]["RE"].isNull());
    const QJsonArray without = subsets["withoutIndex"].toArray();
    // The two subsets holding both copies of trait 1 have no index, leaving five to rank.
    ASSERT_EQ(without.size(), 2);
    // In the order of their trait lists: positions (1, 2, 3) before (1, 3).
    EXPECT_EQ(traits(without[0]), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(traits(without[1]), (std::vector<int>{1, 1}));
    EXPECT_EQ(without[1]["reason"].toString(), "singular");
}

TEST_F(SubsetCommandTest, SectionOnStandardOutput)
{
    const auto outcome = run({"--top", "3"});
    ASSERT_EQ(outcome.status, 0);
    // Lines end with \n alone on every platform.
    EXPECT_FALSE(outcome.output.contains('\r'));
    EXPECT_CONTAINS(outcome.output, "COMPARISON OF TRAIT SUBSETS OF THE SELECTION CRITERION\n");
    EXPECT_CONTAINS(outcome.output, "The 3 Best of 7 Subsets, Ranked by the Overall Response R :\n");
    // The third subset, traits 2 and 3: size 2, R 0.8352, rIH = R/2, RE = 100 · 0.8352 / 1.0406 ≈
    // 80.27, REsingle = 100 · 0.8352 / (5/6) ≈ 100.22, then each trait with its weight.
    EXPECT_CONTAINS(outcome.output, "   3     2  0.8352  0.4176     80.2653       100.2235  2 (0.2762), 3 (0.0140)\n");
    EXPECT_TRUE(outcome.errorOutput.isEmpty());
}

TEST_F(SubsetCommandTest, ChecksRunTimeErrorsAndUsage)
{
    // An empty objective fails the run's check: status 1 and a message, but no subsets member.
    auto outcome = run({"--objective", "", "--json"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_FALSE(json(outcome).contains("subsets"));
    EXPECT_TRUE(json(outcome)["messages"][0]["text"].toString().startsWith("Check the following values."));

    outcome = run({"--weights", "1,x,1"});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_CONTAINS(outcome.errorOutput, "Type mismatch");

    // Negative, non-numeric and fractional values of --top are each a usage error with status 64.
    for (const char *top : {"-1", "x", "2.5"}) {
        outcome = run({"--top", top});
        EXPECT_EQ(outcome.status, 64) << top;
        EXPECT_TRUE(outcome.errorOutput.startsWith("zev-index: --top takes a whole number")) << top;
    }
    // A later --kind chooses the constructions again.
    EXPECT_TRUE(json(run({"--kind", "general", "--json"})).contains("general"));
}

} // namespace

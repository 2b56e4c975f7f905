// Index > Score Candidates through the in-memory Index window, with the
// index a real construction returned: the section word for word, the same
// ranking from a table as from a file, and the refusals.

#include "engine/EngineTestSupport.h"
#include "construction/IndexConstructions.h"
#include "report/ReportBanner.h"
#include "scoring/CandidateTableReader.h"
#include "scoring/ScoreCandidates.h"
#include "support/TextAssertions.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

const QDateTime kWhen(QDate(2024, 3, 5), QTime(14, 7, 9), QTimeZone::utc());
const QString kFourCandidates = QStringLiteral("id,1,2,3\nA,10,20,30\nB,12,18,31\nC,8,25,29\nD,11,21,30\n");

// The worked example's General index, constructed in the window.
ConstructedIndex constructGeneral(InMemoryIndexWindowModel &window)
{
    loadThreeTraitExample(window);
    window.setCurrentDateTime(kWhen);
    const ConstructionOutcome outcome = ConstructGeneralIndex(window, false);
    EXPECT_TRUE(outcome.completed());
    window.clearMessages();
    return {outcome.result, window.traitNames()};
}

// The scores are those worked by hand in the ranking's tests (C 133.25/556,
// D 131.25/556, B −86.75/556, A −177.75/556); the responses those of the
// General report (0.4183, 0.6223 and the correlated 0.1780); the best 2 of 4
// have intensity 0.7979 in a large population and (1.029375 + 0.297011) / 2
// = 0.6632 among 4.
TEST(ScoreCandidates, SectionWordForWord)
{
    InMemoryIndexWindowModel window;
    const ConstructedIndex index = constructGeneral(window);
    const qsizetype before = window.firstResultDocument().text().size();
    const ScoringOutcome outcome =
        scoreCandidates(window, index, CandidateSource::fromText(kFourCandidates, "bulls.csv"), KeepRule::count(2));
    ASSERT_TRUE(outcome.completed());
    const QString expected =
        ReportBanner::text(kWhen, window.locale())
        + QStringLiteral(
            "\r\n\r\nSCORES AND SELECTION OF THE CANDIDATES\r\n"
            "\r\n\r\nIndex : GENERAL SELECTION INDEX\r\n"
            "\r\nCandidates : 4 from bulls.csv\r\n"
            "\r\nSelected : the best 2 of 4 (50.0000 %)\r\n"
            "\r\nSelection Intensity of this selection : 0.7979 (large population), 0.6632 (expected with 4 "
            "candidates)\r\n"
            "\r\n\r\nVector of Selection Criterion Coefficients (b) :\r\n\r\n"
            "Trait       b\r\n"
            "1      0.3147\r\n"
            "2      0.2410\r\n"
            "3      0.0162\r\n"
            "\r\n\r\nSelection Differentials and Predicted Responses :\r\n\r\n"
            "Trait  Mean of all  Mean of selected  Differential S  Predicted response\r\n"
            "1          10.2500            9.5000         -0.7500              0.4183\r\n"
            "2          21.0000           23.0000          2.0000              0.6223\r\n"
            "3          30.0000           29.5000         -0.5000              0.1780\r\n"
            "\r\nThe predicted responses are the genetic gains of the index report, at its selection intensity "
            "1.0000.\r\n"
            "\r\n\r\nRanking of the Candidates :\r\n\r\n"
            "Rank  Identifier    Score  Selected        1        2        3\r\n"
            "   1  C            0.2397  yes        8.0000  25.0000  29.0000\r\n"
            "   2  D            0.2361  yes       11.0000  21.0000  30.0000\r\n"
            "   3  B           -0.1560            12.0000  18.0000  31.0000\r\n"
            "   4  A           -0.3197            10.0000  20.0000  30.0000\r\n"
            "\r\n\r\nNote: the score of a candidate is the sum over the criterion traits of b times its value less the "
            "mean of all candidates.\r\nEqual scores share the better rank.\r\n");
    EXPECT_EQ(window.firstResultDocument().text().mid(before), expected);
    ASSERT_EQ(window.messages().size(), 1u);
    EXPECT_EQ(window.messages().front(), scoringCompleted());
}

// The genotype means of a trial come as a table, not as text: the same
// numbers give the same scores, ranks and selection as a file holding them.
TEST(ScoreCandidates, ATableGivesTheSameRankingAsAFileHoldingIt)
{
    InMemoryIndexWindowModel window;
    const ConstructedIndex index = constructGeneral(window);
    CandidateTable means;
    means.source = QStringLiteral("the trial's genotype means");
    means.ids = {"A", "B", "C", "D"};
    means.traits = {3, 1, 2};
    means.columns = {{30, 31, 29, 30}, {10, 12, 8, 11}, {20, 18, 25, 21}};
    const ScoringOutcome fromTable =
        scoreCandidates(window, index, CandidateSource::fromTable(means), KeepRule::proportion(0.5));
    const ScoringOutcome fromFile = scoreCandidates(
        window, index, CandidateSource::fromText(kFourCandidates, "means.csv"), KeepRule::proportion(0.5));
    ASSERT_TRUE(fromTable.completed() && fromFile.completed());
    EXPECT_EQ(fromTable.ranking->scores(), fromFile.ranking->scores());
    EXPECT_EQ(fromTable.ranking->ranks(), fromFile.ranking->ranks());
    EXPECT_EQ(fromTable.ranking->order(), fromFile.ranking->order());
    EXPECT_CONTAINS(window.firstResultDocument().text(), "Candidates : 4 from the trial's genotype means");
}

TEST(ScoreCandidates, RefusalsAreShownAndNothingIsAppended)
{
    const struct {
        const char *text;
        KeepRule keep;
        const char *message;
    } cases[] = {
        {"id,1,2,3\nA,1,2,3\nB,1,,3\n", KeepRule::count(1),
         "Line 3, column \"2\": the value of candidate \"B\" is missing."},
        {"id,1,2\nA,1,2\n", KeepRule::count(1),
         "The candidates from bulls.csv have no column for trait 3 (Trait 3) of the selection criterion, which "
         "the index needs."},
        {"id,1,2,3\nA,1,2,3\n", KeepRule::proportion(0.3),
         "Selecting 30 % of 1 candidates keeps none of them (0.3 rounds to 0): keep at least one candidate."},
    };
    for (const auto &c : cases) {
        InMemoryIndexWindowModel window;
        const ConstructedIndex index = constructGeneral(window);
        const QString document = window.firstResultDocument().text();
        const ScoringOutcome outcome =
            scoreCandidates(window, index, CandidateSource::fromText(c.text, "bulls.csv"), c.keep);
        EXPECT_EQ(outcome.end, ConstructionEnd::StoppedByCheck) << c.text;
        ASSERT_EQ(window.messages().size(), 1u);
        EXPECT_EQ(window.messages().front(), scoringRefused(QString::fromUtf8(c.message)));
        EXPECT_EQ(window.firstResultDocument().text(), document);
    }
}

// By default as many are kept as the index's intensity stands for: i = 1.755
// is the best 10 % of a large population (0.0999965), and of 40 candidates
// round(3.99986) keeps 4.
TEST(ScoreCandidates, DefaultSelectionFollowsTheIntensity)
{
    InMemoryIndexWindowModel window;
    ConstructedIndex index = constructGeneral(window);
    index.result.intensity = 1.755;
    QString text = QStringLiteral("id,1,2,3\n");
    for (int c = 0; c < 40; ++c)
        text += QStringLiteral("G%1,%2,%3,%4\n").arg(c).arg(10 + c % 7).arg(20 + c % 5).arg(30 + c % 3);
    const ScoringOutcome outcome =
        scoreCandidates(window, index, CandidateSource::fromText(text, "trial"), KeepRule::ofIntensity());
    ASSERT_TRUE(outcome.completed());
    EXPECT_EQ(outcome.ranking->kept(), 4);
    // The section says the rule beside the number, and the intensity the
    // best 4 of 40 are expected to reach.
    const QString section = window.firstResultDocument().text();
    EXPECT_CONTAINS(section,
                    QStringLiteral("Selected : the best 4 of 40 (10.0000 %)\r\n\r\n"
                                   "Rule : round(p · N) of the N candidates, at least one, where "
                                   "p = 9.9996 % is the proportion of a large population that the "
                                   "index's selection intensity 1.7550 selects\r\n"));
    EXPECT_CONTAINS(section, QStringLiteral("(expected with 40 candidates)"));
}

} // namespace

// Scoring, ranking and selecting candidates with an index: a small table
// scored by hand with the worked example's General index, ties, the
// selection rules, the table reader's refusals and the exported ranking.

#include "scoring/CandidateRanking.h"
#include "scoring/CandidateTableReader.h"
#include "scoring/KeepRule.h"
#include "scoring/RankingCsv.h"
#include "scoring/SelectionIntensity.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace zev;

namespace {

// The worked example's General index: b = (175, 134, 9) / 556 on criterion
// traits 1, 2, 3; responses of objective traits 1 and 2.
IndexResult workedIndex()
{
    IndexResult index;
    index.kind = IndexKind::General;
    index.intensity = 1.0;
    index.criterionTraits = {1, 2, 3};
    index.objectiveTraits = {1, 2};
    index.b = {175.0 / 556, 134.0 / 556, 9.0 / 556};
    const double SI = std::sqrt(301.0 / 278);
    index.Rsp = {121.0 / 278 / SI, 90.0 / 139 / SI};
    return index;
}

const QString kFourCandidates = QStringLiteral("id,1,2,3\nA,10,20,30\nB,12,18,31\nC,8,25,29\nD,11,21,30\n");

CandidateTable read(const QString &text, const QStringList &names = {})
{
    QString error;
    const std::optional<CandidateTable> table =
        CandidateTableReader::read(text, names, "test.csv", QLocale::c(), &error);
    EXPECT_TRUE(table) << error.toStdString();
    return table.value_or(CandidateTable());
}

CandidateRanking rank(const CandidateTable &table, int kept)
{
    QString refusal;
    std::optional<CandidateRanking> ranking = CandidateRanking::rank(table, workedIndex(), kept, {}, &refusal);
    EXPECT_TRUE(ranking) << refusal.toStdString();
    return std::move(*ranking);
}

// Means (10.25, 21, 30); deviations A (−0.25, −1, 0), B (1.75, −3, 1),
// C (−2.25, 4, −1), D (0.75, 0, 0); times 556 b = (175, 134, 9):
// A −177.75, B −86.75, C 133.25, D 131.25, all over 556.
TEST(CandidateScoring, SmallTableScoredByHand)
{
    const CandidateTable table = read(kFourCandidates);
    const CandidateRanking ranking = rank(table, 2);
    const double expected[] = {-177.75 / 556, -86.75 / 556, 133.25 / 556, 131.25 / 556};
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(ranking.scores()[static_cast<size_t>(c)], expected[c], 1e-15) << c;
    EXPECT_EQ(ranking.order(), (std::vector<int>{2, 3, 1, 0}));
    EXPECT_EQ(ranking.ranks(), (std::vector<int>{4, 3, 1, 2}));
    EXPECT_TRUE(ranking.isSelected(2) && ranking.isSelected(3));
    EXPECT_FALSE(ranking.isSelected(0) || ranking.isSelected(1));
    EXPECT_FALSE(ranking.tieAtTheCut());

    // Selected C and D: means (9.5, 23, 29.5) against (10.25, 21, 30).
    const std::vector<TraitDifferential> &rows = ranking.differentials();
    ASSERT_EQ(rows.size(), 3u);
    const double selected[] = {9.5, 23, 29.5};
    const double all[] = {10.25, 21, 30};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(rows[k].trait, static_cast<int>(k) + 1);
        EXPECT_DOUBLE_EQ(rows[k].meanAll, all[k]);
        EXPECT_DOUBLE_EQ(rows[k].meanSelected, selected[k]);
        EXPECT_DOUBLE_EQ(rows[k].differential, selected[k] - all[k]);
    }
    EXPECT_DOUBLE_EQ(*rows[0].predictedResponse, workedIndex().Rsp[0]);
    EXPECT_DOUBLE_EQ(*rows[1].predictedResponse, workedIndex().Rsp[1]);
    EXPECT_FALSE(rows[2].predictedResponse); // trait 3 is neither objective nor correlated
}

// E has D's values, so the same score: both rank 2, B follows at 4, and
// keeping 2 cuts between D and E (the first listed is kept).
TEST(CandidateScoring, EqualScoresShareTheBetterRank)
{
    const CandidateRanking ranking = rank(read(kFourCandidates + "E,11,21,30\n"), 2);
    EXPECT_EQ(ranking.ranks(), (std::vector<int>{5, 4, 1, 2, 2}));
    EXPECT_EQ(ranking.order(), (std::vector<int>{2, 3, 4, 1, 0}));
    EXPECT_TRUE(ranking.isSelected(3));
    EXPECT_FALSE(ranking.isSelected(4));
    EXPECT_TRUE(ranking.tieAtTheCut());
    EXPECT_FALSE(rank(read(kFourCandidates + "E,11,21,30\n"), 3).tieAtTheCut());
}

TEST(CandidateScoring, CriterionTraitWithoutAColumnOrAnImpossibleSelectionIsRefused)
{
    QString refusal;
    const CandidateTable noTrait3 = read("id,1,2\nA,1,2\n");
    EXPECT_FALSE(CandidateRanking::rank(noTrait3, workedIndex(), 1, {"Milk", "Fat", "Protein"}, &refusal));
    EXPECT_EQ(refusal,
              "The candidates from test.csv have no column for trait 3 (Protein) of the selection "
              "criterion, which the index needs.");
    EXPECT_FALSE(CandidateRanking::rank(read(kFourCandidates), workedIndex(), 5, {}, &refusal));
    EXPECT_EQ(refusal, "Of 4 candidates, 5 cannot be selected: keep 1 to 4.");
}

TEST(CandidateScoring, HowManyAreKept)
{
    QString refusal;
    EXPECT_EQ(KeepRule::count(3).keptOf(10, 1.4, &refusal), 3);
    EXPECT_EQ(KeepRule::proportion(0.25).keptOf(10, 1.4, &refusal), 3); // 2.5 rounds up
    // As many as the index's intensity stands for: i = 1.755 is the best
    // p = 0.0999965 of a large population (φ(z)/p = i solved with mpmath),
    // so round(p · N) keeps 20 of 200, 2 of 20 and 4 of 37 (3.69987); i = 3
    // is the best 0.38 %, which rounds to none of 20 and keeps one; a tiny
    // intensity keeps them all.
    EXPECT_EQ(KeepRule::ofIntensity().keptOf(200, 1.755, &refusal), 20);
    EXPECT_EQ(KeepRule::ofIntensity().keptOf(20, 1.755, &refusal), 2);
    EXPECT_EQ(KeepRule::ofIntensity().keptOf(37, 1.755, &refusal), 4);
    EXPECT_NEAR(KeepRule::proportionOfIntensity(1.755), 0.0999964766957518, 1e-12);
    EXPECT_EQ(KeepRule::ofIntensity().keptOf(20, 3.0, &refusal), 1);
    EXPECT_EQ(KeepRule::ofIntensity().keptOf(20, 1e-9, &refusal), 20);
    EXPECT_FALSE(KeepRule::ofIntensity().keptOf(0, 1.755, &refusal));
    EXPECT_EQ(refusal, "There are no candidates to select.");
    EXPECT_FALSE(KeepRule::count(0).keptOf(10, 1.4, &refusal));
    EXPECT_EQ(refusal, "Of 10 candidates, 0 cannot be selected: keep 1 to 10.");
    EXPECT_FALSE(KeepRule::proportion(0.04).keptOf(10, 1.4, &refusal));
    EXPECT_EQ(refusal,
              "Selecting 4 % of 10 candidates keeps none of them (0.4 rounds to 0): keep at least one "
              "candidate.");
    EXPECT_FALSE(KeepRule::ofIntensity().keptOf(10, 0.0, &refusal));
    EXPECT_EQ(refusal,
              "The index was constructed with a selection intensity of 0, which no proportion selected "
              "gives: say how many candidates to keep.");
}

// Names match whatever their case; semicolons and decimal commas as a
// spreadsheet of a comma-decimal locale writes them; a column of no trait
// is left out and named. The table and number readers are the trial
// import's, so its rules hold here too.
TEST(CandidateTableReading, NamesSemicolonsAndDecimalCommas)
{
    const CandidateTable table =
        read("Genotype;milk;FAT;Pen;Protein\r\n\r\n\"G 1\";10,5;20;3;30\r\nG2;11;21,25;4;31\r\n",
             {"Milk", "Fat", "Protein"});
    EXPECT_EQ(table.ids, (QStringList{"G 1", "G2"}));
    EXPECT_EQ(table.lines, (std::vector<int>{3, 4}));
    EXPECT_EQ(table.traits, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(*table.column(1), (std::vector<double>{10.5, 11}));
    EXPECT_EQ(*table.column(2), (std::vector<double>{20, 21.25}));
    EXPECT_EQ(table.unusedColumns, QStringList{"Pen"});
    // By number when the data set has no names: "2" or "Trait 2"; TAB-separated.
    const CandidateTable byNumber = read("id\t2\tTRAIT 3\nA\t5\t-1.5E2\n");
    EXPECT_EQ(byNumber.traits, (std::vector<int>{2, 3}));
    EXPECT_EQ(*byNumber.column(3), std::vector<double>{-150});
}

// A heading that matches one trait's name exactly and another's only in
// letter case is the exact one's; in case only, the first such trait's.
TEST(CandidateTableReading, AnExactNameWinsOverOneInOtherLetterCase)
{
    const struct {
        const char *heading;
        QStringList names;
        int trait;
    } cases[] = {
        {"bw", {"BW", "bw"}, 2},
        {"BW", {"BW", "bw"}, 1},
        {"Bw", {"BW", "bw"}, 1},
        {"bw", {"Fat", "BW"}, 2},
    };
    for (const auto &c : cases) {
        const CandidateTable table = read(QStringLiteral("id,%1\nA,5\n").arg(QLatin1String(c.heading)), c.names);
        EXPECT_EQ(table.traits, std::vector<int>{c.trait}) << c.heading;
    }
}

TEST(CandidateTableReading, RefusalsNameTheLineAndColumn)
{
    const QString comma = QStringLiteral("a comma-separated table writes decimals with a point and no group "
                                         "separators");
    const struct {
        const char *text;
        QString error;
    } cases[] = {
        {"", "The table is empty: its first line should name the columns."},
        {"id,1,2,3\n", "The candidate table names its columns on line 1 but lists no candidates below."},
        {"id,x,y\nA,1,2\n",
         "Line 1 must name the identifier column and then columns of traits by number (1, 2, "
         "… or Trait 1, …); no column is named after a trait."},
        {"id,1,Trait 1\nA,1,2\n", "Line 1: column \"1\" and column \"Trait 1\" both hold trait 1 (Trait 1)."},
        {"id,1,2,3\nA,1,2,3\nB,1,,3\n", "Line 3, column \"2\": the value of candidate \"B\" is missing."},
        {"id,1,2,3\nA,1,2,3\nB,1,NA,3\n", "Line 3, column \"2\": the value of candidate \"B\" is missing."},
        {"id,1,2,3\nA,1,2\n", "Line 2, column \"3\": the value of candidate \"A\" is missing."},
        {"id,1,2,3\nA,1,2kg,3\n", "Line 2, column \"2\": \"2kg\" (candidate \"A\") is not a number; " + comma + "."},
        {"id,1,2,3\nA,1,\"1,234\",3\n",
         "Line 2, column \"2\": \"1,234\" (candidate \"A\") is not a number; " + comma + "."},
        {"id;1;2\nA;1,5;2\nB;1;2.5\n",
         "Line 3, column \"2\": \"2.5\" has a decimal point, but \"1,5\" (line 2, column \"1\") has a decimal "
         "comma. A table writes its decimals one way; ZEV does not guess which is meant."},
        {"id,1,2,3\n,1,2,3\n", "Line 2, column \"id\": the candidate has no identifier."},
        {"id,1,2,3\nA,1,2,3\nA,4,5,6\n", "Line 3: the identifier \"A\" was already used on line 2."},
        // A line's identifier is judged before its values.
        {"id,1,2,3\nA,1,2,3\nA,4,x,6\n", "Line 3: the identifier \"A\" was already used on line 2."},
        {"id;1;2\nA;1,5;2\nA;1;2.5\n", "Line 3: the identifier \"A\" was already used on line 2."},
    };
    for (const auto &c : cases) {
        QString error;
        EXPECT_FALSE(CandidateTableReader::read(QString::fromUtf8(c.text), {}, "test.csv", QLocale::c(), &error))
            << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(CandidateScoring, ExportedRankingAsCsv)
{
    const CandidateTable table = read("id,1,2,3\n\"Smith, A\",10,20,30\nB,12,18,31\nC,8,25,29\nD,11,21,30\n");
    const CandidateRanking ranking = rank(table, 2);
    const QString expected = QStringLiteral("identifier,score,rank,selected,Milk,Fat,Trait 3\r\n"
                                            "C,0.239658273381295,1,yes,8,25,29\r\n"
                                            "D,0.236061151079137,2,yes,11,21,30\r\n"
                                            "B,-0.156025179856115,3,no,12,18,31\r\n"
                                            "\"Smith, A\",-0.319694244604317,4,no,10,20,30\r\n");
    EXPECT_EQ(RankingCsv::text(table, ranking, {"Milk", "Fat"}), expected);

    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(RankingCsv::save(dir.filePath("ranking.csv"), table, ranking, {"Milk", "Fat"}, &error));
    QFile written(dir.filePath("ranking.csv"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), expected);
    EXPECT_FALSE(RankingCsv::save(dir.filePath("no/such/folder/ranking.csv"), table, ranking, {}, &error));
    EXPECT_TRUE(error.startsWith("The ranking could not be written to " + dir.filePath("no/such/folder/ranking.csv")));
}

} // namespace

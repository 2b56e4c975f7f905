// Trial tables that were misread or refused without a word: each now read
// where its meaning is plain, or refused naming the line and the column.

#include "TrialTestSupport.h"
#include "trial/TrialReport.h"
#include "support/TextAssertions.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <functional>

using namespace zev;
using namespace zev::test;

namespace {

// One table that must be refused. adjust changes the proposed choice before the analysis. line is
// 0 where the refusal concerns a whole column rather than one line, as in the first case.
struct RefusedCase {
    const char *name;
    QString text;
    std::function<void(TrialChoice &)> adjust;
    QString message;
    int line;
    QString column;
};

// Leaves the proposed choice as it is.
const auto asProposed = [](TrialChoice &) {};

// %1 is filled with the number rule of the table's separator, so one sentence serves comma and
// semicolon tables alike.
const QString kUnreadable = QStringLiteral(
    "is not a number, and neither are most values of the column, although they look like numbers; %1. Export the "
    "column as plain numbers (no units, no thousands separators), or remove it.");
const QString kCommaRule =
    QStringLiteral("a comma-separated table writes decimals with a point and no group separators");

std::vector<RefusedCase> refusedCases()
{
    return {
        // A plot number taken for the replication: every "replication" one plot.
        {"ReplicationWithADifferentValueOnEveryLine",
         QStringLiteral("plot_id,germplasmName,rep_id,yield\n1,A,1,10\n2,A,2,12\n3,B,1,14\n4,B,2,15\n"),
         [](TrialChoice &c) { c.replicationColumn = 0; },
         QStringLiteral("Column \"plot_id\" holds a different value on each of the 4 plots, so it cannot be the "
                        "replication: a replication holds a plot of every genotype. Choose the column that numbers "
                        "the replications."),
         0, QStringLiteral("plot_id")},
        // A German spreadsheet's #.##0: 1.889 may be 1889.
        {"ThousandsPointsInASemicolonTable",
         QStringLiteral("genotype;rep;yield\nA;1;947\nA;2;1.889\nB;1;1.200\nB;2;950\n"), asProposed,
         QStringLiteral("Line 3, column \"yield\": \"1.889\" may be a decimal or a number in thousands: the column "
                        "mixes numbers with and without a point, every point stands before three digits, and no "
                        "number in the table has a decimal comma. Export the table with decimal commas and without "
                        "thousands separators, or as a comma-separated table."),
         3, QStringLiteral("yield")},
        {"QuotedDecimalCommasInACommaTable",
         QStringLiteral("genotype,rep,yield,height\nA,1,\"5,2\",20\nA,2,\"6,1\",21\nB,1,\"4,9\",22\nB,2,\"5,5\",23\n"),
         asProposed, QStringLiteral("Line 2, column \"yield\": \"5,2\" ") + kUnreadable.arg(kCommaRule), 2,
         QStringLiteral("yield")},
        {"NumbersWithAUnit",
         QStringLiteral("genotype,rep,height,yield\nA,1,20,41.89 t\nA,2,21,40.5 t\nB,1,22,n.d.\nB,2,23,39 t\n"),
         asProposed, QStringLiteral("Line 2, column \"yield\": \"41.89 t\" ") + kUnreadable.arg(kCommaRule), 2,
         QStringLiteral("yield")},
        {"GroupedNumbersInASemicolonTable",
         QStringLiteral("genotype;rep;yield\nA;1;1.234,5\nA;2;1.300,0\nB;1;1.111,1\nB;2;1.222,2\n"), asProposed,
         QStringLiteral("Line 2, column \"yield\": \"1.234,5\" ")
             + kUnreadable.arg(QStringLiteral("a semicolon-separated table writes decimals with a comma or a point "
                                              "and no group separators")),
         2, QStringLiteral("yield")},
        // Refused even when the choice leaves the column out: it would vanish unsaid.
        {"UnreadableColumnNotChosen",
         QStringLiteral("genotype,rep,yield,weight\nA,1,10,\"5,2\"\nA,2,12,\"6,1\"\nB,1,14,\"4,9\"\nB,2,15,\"5,5\"\n"),
         [](TrialChoice &c) { c.traits = QStringList{QStringLiteral("yield")}; },
         QStringLiteral("Line 2, column \"weight\": \"5,2\" ") + kUnreadable.arg(kCommaRule), 2,
         QStringLiteral("weight")},
        {"WideTraitsDifferingOnlyInCase", QStringLiteral("genotype,rep,BW,bw\nA,1,1,2\nA,2,1,2\nB,1,1,2\nB,2,1,2\n"),
         asProposed,
         QStringLiteral("Line 1: columns 3 and 4 both name the trait \"bw\"; give each trait its own name."), 1,
         QStringLiteral("bw")},
        {"LongTraitsDifferingOnlyInCase",
         QStringLiteral("plot,genotype,rep,trait,value\n1,A,1,BW,10\n1,A,1,bw,3\n2,A,2,BW,12\n2,A,2,bw,3\n"
                        "3,B,1,BW,14\n3,B,1,bw,3\n4,B,2,BW,15\n4,B,2,bw,4\n"),
         asProposed,
         QStringLiteral("Line 3, column \"trait\": the traits \"BW\" and \"bw\" differ only in letter case; give "
                        "each trait its own name."),
         3, QStringLiteral("trait")},
        // The long layout, by trait: a chosen trait whose points may be thousands.
        {"ThousandsPointsInALongTable",
         QStringLiteral("plot;genotype;rep;trait;value\n1;A;1;yield;947\n1;A;1;height;20\n2;A;2;yield;1.889\n"
                        "2;A;2;height;21\n3;B;1;yield;950\n3;B;1;height;22\n4;B;2;yield;951\n4;B;2;height;23\n"),
         asProposed,
         QStringLiteral("Line 4, column \"value\": \"1.889\" may be a decimal or a number in thousands: the column "
                        "mixes numbers with and without a point, every point stands before three digits, and no "
                        "number in the table has a decimal comma. Export the table with decimal commas and without "
                        "thousands separators, or as a comma-separated table."),
         4, QStringLiteral("value")},
        {"UnreadableTraitInALongTable",
         QStringLiteral("plot,genotype,rep,trait,value\n1,A,1,yield,10\n1,A,1,weight,5 kg\n2,A,2,yield,12\n"
                        "2,A,2,weight,6 kg\n3,B,1,yield,14\n3,B,1,weight,4 kg\n4,B,2,yield,15\n4,B,2,weight,5 kg\n"),
         asProposed, QStringLiteral("Line 3, column \"value\": \"5 kg\" ") + kUnreadable.arg(kCommaRule), 3,
         QStringLiteral("value")},
        // A German spreadsheet's copy in a point locale, where "1,889" may be thousands: not guessed at.
        {"TabTableWithCommasBeforeThreeDigits",
         QStringLiteral("genotype\trep\tyield\nA\t1\t947\nA\t2\t1,889\nB\t1\t950\nB\t2\t951\n"), asProposed,
         QStringLiteral("Line 3, column \"yield\": \"1,889\" (genotype \"A\" in replication \"2\") is not a number; a "
                        "TAB-separated table writes decimals with a point, as your language settings do, and no "
                        "group separators."),
         3, QStringLiteral("yield")},
    };
}

// Each case's refusal must match in message, line and column.
class TrialReaderRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(TrialReaderRefusalTest, NamesTheLineAndTheColumn)
{
    const RefusedCase &c = GetParam();
    const TrialRefusal refusal = refusalOf(c.text, c.adjust);
    EXPECT_EQ(refusal.text, c.message);
    EXPECT_EQ(refusal.line, c.line);
    EXPECT_EQ(refusal.column, c.column);
}

// gtest takes each case's name as the test suffix. The names must therefore be distinct and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, TrialReaderRefusalTest, ::testing::ValuesIn(refusedCases()),
                         [](const ::testing::TestParamInfo<RefusedCase> &info) { return info.param.name; });

// A table that must be read, with the traits it proposes and the hand-worked mean of its first
// trait.
struct ReadCase {
    const char *name;
    QString text;
    QStringList traits; ///< as proposed
    double firstMean;   ///< of the first trait, worked by hand
};

std::vector<ReadCase> readCases()
{
    // "51.0 / 4" below is (10 + 12 + 14 + 15) / 4 = 12.75.
    return {
        // Decimal points that are not all before three digits: plain decimals.
        {"PointsNotBeforeThreeDigits",
         QStringLiteral("g;r;x\nA;1;947\nA;2;1.88\nB;1;1.2\nB;2;950\n"),
         {"x"},
         (947 + 1.88 + 1.2 + 950) / 4},
        // Every value with a point: no mixture, decimals.
        {"EveryValueWithThreeDecimals",
         QStringLiteral("g;r;x\nA;1;1.250\nA;2;2.500\nB;1;3.125\nB;2;4.000\n"),
         {"x"},
         (1.25 + 2.5 + 3.125 + 4) / 4},
        // A comma-separated table writes decimal points, whatever their digits.
        {"CommaTableWithThreeDecimals",
         QStringLiteral("g,r,x\nA,1,947\nA,2,1.889\nB,1,1.200\nB,2,950\n"),
         {"x"},
         (947 + 1.889 + 1.2 + 950) / 4},
        // A TAB table with decimal commas, read in a locale of decimal points.
        {"TabTableWithDecimalCommas",
         QStringLiteral("g\tr\tx\nA\t1\t1,5\nA\t2\t2,25\nB\t1\t3,5\nB\t2\t4\n"),
         {"x"},
         (1.5 + 2.25 + 3.5 + 4) / 4},
        {"SemicolonInAColumnName",
         QStringLiteral("genotype,rep,yield;kg\nA,1,10\nA,2,12\nB,1,14\nB,2,15\n"),
         {"yield;kg"},
         51.0 / 4},
        {"TabInAColumnName",
         QStringLiteral("genotype;rep;plant\theight\nA;1;10\nA;2;12\nB;1;14\nB;2;15\n"),
         {"plant\theight"},
         51.0 / 4},
        // A column of words stays out; the numbers beside it are read.
        {"ColumnOfWords",
         QStringLiteral("genotype,rep,yield,vigour\nA,1,10,good\nA,2,12,poor\nB,1,14,good\nB,2,15,\n"),
         {"yield"},
         51.0 / 4},
        // "x" alone may be a trait; beside "y" the two are coordinates.
        {"XAloneIsATrait", QStringLiteral("g,r,x\nA,1,1\nA,2,2\nB,1,3\nB,2,4\n"), {"x"}, 2.5},
        {"XBesideYIsAPlace",
         QStringLiteral("g,r,x,y,yield\nA,1,1,1,10\nA,2,2,1,12\nB,1,1,2,14\nB,2,2,2,15\n"),
         {"yield"},
         51.0 / 4},
    };
}

class TrialReaderReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TrialReaderReadTest, ReadsWhatIsUnambiguous)
{
    const ReadCase &c = GetParam();
    const TrialTable table = tableOf(c.text);
    // The proposed traits are checked separately, because the mean below only concerns the first
    // trait analysed.
    EXPECT_EQ(table.proposedChoice().traits, c.traits);
    const TrialAnalysis analysis = analysisOf(c.text);
    ASSERT_FALSE(analysis.means.empty());
    // A tolerance of 1e-12 absorbs the rounding of decimals such as 1.88.
    EXPECT_NEAR(analysis.means[0], c.firstMean, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Table, TrialReaderReadTest, ::testing::ValuesIn(readCases()),
                         [](const ::testing::TestParamInfo<ReadCase> &info) { return info.param.name; });

// Each parameter is the name of the third column. The plot_id column beside it holds a different
// number on every line.
class ReplicationNameTest : public ::testing::TestWithParam<const char *> {};

TEST_P(ReplicationNameTest, NamesTheReplicationNotThePlot)
{
    // Column 0 numbers the plots 1 to 4, so it must not be taken as the replication, while column
    // 2 under each name repeats 1, 2.
    const QString text = QStringLiteral("plot_id,germplasmName,%1,yield\n1,A,1,10\n2,A,2,12\n3,B,1,14\n4,B,2,15\n")
                             .arg(QLatin1String(GetParam()));
    const TrialChoice choice = tableOf(text).proposedChoice();
    EXPECT_EQ(choice.genotypeColumn, 1);
    EXPECT_EQ(choice.replicationColumn, 2);
}

INSTANTIATE_TEST_SUITE_P(Names, ReplicationNameTest,
                         ::testing::Values("rep_id", "repId", "replicate", "rep_number", "REP_NO", "Replicate ID",
                                           "replication_number", "rep.nr"));

TEST(DesignColumnTest, DesignColumnsAreNotProposedButMayBeChosen)
{
    // The names of field layouts in German spreadsheets, BrAPI, the BMS and breedbase.
    const QStringList design = {"Reihe",
                                "Spalte",
                                "Wdh",
                                "Block",
                                "Parzelle",
                                "positionCoordinateX",
                                "positionCoordinateY",
                                "x",
                                "y",
                                "FIELDMAP COLUMN",
                                "FIELDMAP RANGE",
                                "plantedSeedlotCurrentCount",
                                "plantedSeedlotTransactionWeight",
                                "subblock"};
    // Every design column gets numbers, (p + 1) × (d + 1) on plot p, so only its name can keep it
    // from being proposed as a trait.
    QString text = QStringLiteral("genotype,rep,") + design.join(QLatin1Char(',')) + QStringLiteral(",yield\n");
    const char *plots[] = {"A,1", "A,2", "B,1", "B,2"};
    for (int p = 0; p < 4; ++p) {
        text += QLatin1String(plots[p]);
        for (qsizetype d = 0; d < design.size(); ++d)
            text += QStringLiteral(",%1").arg((p + 1) * (d + 1));
        // Yield is 10 + p², that is 10, 11, 14 and 19.
        text += QStringLiteral(",%1\n").arg(10 + p * p);
    }
    const TrialTable table = tableOf(text);
    const TrialChoice choice = table.proposedChoice();
    EXPECT_EQ(choice.traits, QStringList{QStringLiteral("yield")});
    // Design columns stay available to choose, even though none is proposed.
    const QStringList possible = table.possibleTraits(choice.genotypeColumn, choice.replicationColumn);
    for (const QString &name : design)
        EXPECT_CONTAINS(possible, name) << name.toStdString();

    // The breeder's choice overrides the table: Reihe (1, 2, 3, 4) is a trait
    // (and the Block column, one plot per block here, no incomplete blocks).
    const TrialAnalysis chosen = analysisOf(text, [](TrialChoice &c) {
        c.traits = QStringList{QStringLiteral("yield"), QStringLiteral("Reihe")};
        // The Block column (d = 3) holds 4, 8, 12 and 16, a different block on each plot. It is
        // cleared so that the analysis has no blocks.
        c.blockColumn = -1;
    });
    EXPECT_EQ(chosen.traits, QStringList({"yield", "Reihe"}));
    ASSERT_EQ(chosen.means.size(), 2u);
    // Reihe (d = 0) holds 1, 2, 3 and 4, so its mean is 2.5.
    EXPECT_DOUBLE_EQ(chosen.means[1], 2.5);
}

TEST(LeftOutColumnTest, TheAnalysisAndItsReportNameEveryColumnLeftOutAndWhy)
{
    const QString text = QStringLiteral("genotype,rep,plot,yield,height,remark,empty\n"
                                        "A,1,1,10,20,lodged,\nA,2,2,12,21,,\nB,1,3,14,22,late,\nB,2,4,15,23,,\n");
    // Only yield is chosen, so height is left out for not being chosen rather than for any fault
    // of its own.
    const TrialAnalysis a = analysisOf(text, [](TrialChoice &c) { c.traits = QStringList{QStringLiteral("yield")}; });
    using Reason = TrialLeftOutColumn::Reason;
    ASSERT_EQ(a.columnsLeftOut.size(), 4u);
    // The left-out columns are listed in the order they stand in the table. The report below
    // groups them by reason, in its own order.
    const std::pair<QString, Reason> expected[] = {{QStringLiteral("plot"), Reason::Design},
                                                   {QStringLiteral("height"), Reason::NotChosen},
                                                   {QStringLiteral("remark"), Reason::Text},
                                                   {QStringLiteral("empty"), Reason::Empty}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(a.columnsLeftOut[k].column, expected[k].first);
        EXPECT_EQ(a.columnsLeftOut[k].reason, expected[k].second);
    }
    // The report uses CR LF line ends, and the expected block below is written with them.
    const QString report = TrialReport::compose(a, QLocale::c());
    EXPECT_CONTAINS(report,
                    QStringLiteral("\r\nColumns Left Out :\r\n"
                                   "- traits not chosen: \"height\"\r\n"
                                   "- text, not numbers: \"remark\"\r\n"
                                   "- no values: \"empty\"\r\n"
                                   "- design or identifier columns: \"plot\"\r\n"));
    // A table whose every column is read says nothing of the kind.
    EXPECT_FALSE(TrialReport::compose(analysisOf(kHandWorkedTrial), QLocale::c()).contains(QStringLiteral("Left Out")));
}

// 30,000 entries in 3 replications, as a breeding database exports them.
QString largeTrial()
{
    // Reserves about 24 characters for each of the 90,000 lines, so the text is not reallocated as
    // it grows.
    QString text = QStringLiteral("plot_id,germplasmName,rep_id,yield\n");
    text.reserve(3 * 30000 * 24);
    int plot = 0;
    for (int rep = 1; rep <= 3; ++rep)
        for (int entry = 1; entry <= 30000; ++entry)
            text += QStringLiteral("%1,E%2,%3,%4\n").arg(++plot).arg(entry).arg(rep).arg(entry % 97 + rep);
    return text;
}

TEST(LargeTrialTest, APlotNumberAsReplicationOrGenotypeIsRefusedWithoutAllocatingTheirProduct)
{
    const QString text = largeTrial();
    const TrialTable table = tableOf(text);
    const TrialChoice proposed = table.proposedChoice();
    // rep_id, column 2, is proposed as the replication, even though plot_id, column 0, also holds
    // numbers.
    EXPECT_EQ(proposed.replicationColumn, 2);

    // Choosing plot_id as the replication gives 90,000 replications of one plot each, and it is
    // refused by counting its values.
    TrialRefusal refusal = refusalOf(text, [](TrialChoice &c) { c.replicationColumn = 0; });
    EXPECT_EQ(refusal.text,
              QStringLiteral("Column \"plot_id\" holds a different value on each of the 90000 plots, so "
                             "it cannot be the replication: a replication holds a plot of every "
                             "genotype. Choose the column that numbers the replications."));
    // 90,000 "genotypes" in 30,000 "replications" would be 2.7 × 10⁹ cells.
    // The analysis of variance finds the first missing plot by walking the
    // plots read.
    refusal = refusalOf(text, [](TrialChoice &c) {
        // Now plot_id is the genotype and germplasmName the replication. Genotype "1" is plot 1,
        // found only with entry E1. The second replication seen, E2, is therefore its first
        // missing cell.
        c.genotypeColumn = 0;
        c.replicationColumn = 1;
        c.method = TrialMethod::Anova;
    });
    EXPECT_EQ(refusal.text,
              QStringLiteral("Genotype \"1\" has no plot in replication \"E2\": no line holds both "
                             "(columns \"plot_id\" and \"germplasmName\")."));
}

QByteArray utf16(const QString &text, QStringConverter::Encoding encoding, bool mark)
{
    // Writes a byte-order mark only when asked, so that files with and without one can be made
    // from the same text.
    QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

TEST(TrialFileEncodingTest, UnicodeTextExportsAreReadWithOrWithoutAByteOrderMark)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString text = QStringLiteral("Sorte\tWdh\tErtrag\tHöhe\r\nA\t1\t10\t20\r\nA\t2\t12\t23\r\nB\t1\t14\t25\r\n"
                                        "B\t2\t15\t24\r\n");
    const struct {
        QStringConverter::Encoding encoding;
        bool mark;
    } kinds[] = {{QStringConverter::Utf16LE, true},
                 {QStringConverter::Utf16LE, false},
                 {QStringConverter::Utf16BE, true},
                 {QStringConverter::Utf16BE, false}};
    // One path is reused with Truncate, so each encoding replaces the previous file rather than
    // appending to it.
    for (const auto &kind : kinds) {
        const QString path = dir.filePath(QStringLiteral("unicode.txt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(utf16(text, kind.encoding, kind.mark));
        file.close();
        TrialRefusal refusal;
        const std::optional<QString> read = readTrialFile(path, &refusal);
        ASSERT_TRUE(read) << refusal.text.toStdString();
        // The text read must equal the original exactly, CR LF included, with no byte-order mark
        // left at its start.
        EXPECT_EQ(*read, text);
        // "Höhe" must survive decoding, because it becomes the second trait's name.
        EXPECT_EQ(tableOf(*read).proposedChoice().traits, QStringList({"Ertrag", "Höhe"}));
    }
}

TEST(TrialFileEncodingTest, ZeroBytesThatAreNotUtf16AreRefusedByName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("utf32.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length 16 is given explicitly because the literal holds zero bytes. A size-less
    // constructor would stop at the first one.
    file.write(QByteArray("\xFF\xFE\0\0g\0\0\0,\0\0\0r\0\0\0", 16));
    file.close();
    TrialRefusal refusal;
    EXPECT_FALSE(readTrialFile(path, &refusal));
    // The refusal begins with the path of the file and names the encoding it refuses.
    EXPECT_EQ(refusal.text,
              path
                  + QStringLiteral(" cannot be read as a table: it is in UTF-32, which ZEV does not "
                                   "read; save it as UTF-8 or UTF-16 text."));
}

} // namespace

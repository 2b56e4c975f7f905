// Trial tables as spreadsheets, R, field books and breeding databases write
// them all give the analysis of the same plots.

#include "TrialTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

using namespace zev;
using namespace zev::test;

namespace {

// Compares the three matrices entry by entry. The tolerance is 1e-12 × (1 + |expected|), so it
// stays absolute near zero and grows with the entry. For P(1,1) = 16/3 ≈ 5.33 the tolerance is
// about 6.3e-12, and for an entry of 0 it is exactly 1e-12.
void expectSameMatrices(const TrialAnalysis &actual, const TrialAnalysis &expected)
{
    // A failed ASSERT here returns only from this helper. The calling test goes on, but the loops
    // below never index past the smaller of two matrices of different size.
    ASSERT_EQ(actual.traitCount(), expected.traitCount());
    const int n = expected.traitCount();
    // Indices run from 1 through n inclusive, the way the P, G and E accessors are addressed
    // throughout these tests.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            EXPECT_NEAR(actual.P(i, j), expected.P(i, j), 1e-12 * (1 + std::abs(expected.P(i, j))));
            EXPECT_NEAR(actual.G(i, j), expected.G(i, j), 1e-12 * (1 + std::abs(expected.G(i, j))));
            EXPECT_NEAR(actual.E(i, j), expected.E(i, j), 1e-12 * (1 + std::abs(expected.E(i, j))));
        }
}

// The yields "10,0", "12,0" … must read as 10, 12 …, the same numbers as kHandWorkedTrial. Only
// then can every matrix entry match the comma-separated reading within the tolerance above.
TEST(TrialImportTest, SemicolonsWithDecimalCommasReadAsTheCommaSeparatedTable)
{
    // The hand-worked trial with its yields written as German spreadsheets
    // write them (10 → "10,0"), CR LF line ends and a byte-order mark.
    const QString semicolons = QStringLiteral("\uFEFFgenotype;rep;yield;height\r\n"
                                              "G1;1;10,0;20\r\nG1;2;12,0;23\r\nG1;3;11,0;21\r\n"
                                              "G2;1;14,0;25\r\nG2;2;15,0;24\r\nG2;3;16,0;29\r\n"
                                              "G3;1;9,0;18\r\nG3;2;10,0;22\r\nG3;3;14,0;20\r\n");
    const TrialTable table = tableOf(semicolons);
    // The byte-order mark at the start of the header and the CR before each LF must not stop the
    // header from being split on semicolons.
    EXPECT_EQ(table.cells().separator, FieldSeparator::Semicolon);
    expectSameMatrices(analysisOf(semicolons), analysisOf(kHandWorkedTrial));
}

TEST(TrialImportTest, TheSeparatorLineSpreadsheetsWriteNamesTheSeparatorAndCountsAsALine)
{
    const QString hinted = QStringLiteral("sep=;\r\ng;r;x\r\nA;1;1,5\r\nA;2;2\r\nB;1;x\r\nB;2;4\r\n");
    const TrialTable table = tableOf(hinted);
    EXPECT_EQ(table.cells().separator, FieldSeparator::Semicolon);
    EXPECT_EQ(table.cells().headerLine, 2);
    EXPECT_EQ(table.cells().columns, QStringList({"g", "r", "x"}));
    EXPECT_EQ(refusalOf(hinted).line, 5);
}

TEST(TrialImportTest, DecimalCommaAndPointEachReadInASemicolonTable)
{
    // "1,5" and "2,25" with decimal commas, against "1.5" and "2.25" with points. Both give the
    // mean (1.5 + 2.25 + 3.5 + 4) / 4 = 2.8125, and the same matrices.
    const TrialAnalysis comma = analysisOf(QStringLiteral("g;r;x\nA;1;1,5\nA;2;2,25\nB;1;3,5\nB;2;4\n"));
    const TrialAnalysis point = analysisOf(QStringLiteral("g;r;x\nA;1;1.5\nA;2;2.25\nB;1;3.5\nB;2;4\n"));
    EXPECT_EQ(comma.means[0], (1.5 + 2.25 + 3.5 + 4) / 4);
    expectSameMatrices(comma, point);
}

TEST(TrialImportTest, TabTablesUseTheDecimalMarkOfTheLanguageSettings)
{
    // A TAB table has no separator convention of its own. Its decimal mark comes from the locale
    // passed in, here German, so "1,5" reads as 1.5.
    const QString german = QStringLiteral("Sorte\tWdh\tErtrag\nA\t1\t1,5\nA\t2\t2,25\nB\t1\t3,5\nB\t2\t4\n");
    TrialRefusal refusal;
    const std::optional<TrialTable> table = readTrialTable(german, QLocale(QLocale::German), &refusal);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->cells().separator, FieldSeparator::Tab);
    // "Sorte" and "Wdh" (Wiederholung) name the genotype and replication.
    TrialChoice choice = table->proposedChoice();
    EXPECT_EQ(choice.genotypeColumn, 0);
    EXPECT_EQ(choice.replicationColumn, 1);
    EXPECT_EQ(choice.traits, QStringList{QStringLiteral("Ertrag")});
    // The same German locale is passed again to the analysis. Reading the table and reading its
    // numbers each take the locale.
    const std::optional<TrialAnalysis> a = analyseTrial(*table, choice, QString(), QLocale(QLocale::German), &refusal);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->means[0], (1.5 + 2.25 + 3.5 + 4) / 4);

    // "1.234" would be a group separator there: refused, not read as 1234.
    const QString grouped = QStringLiteral("Sorte\tWdh\tErtrag\nA\t1\t1.234\nA\t2\t2\nB\t1\t3\nB\t2\t4\n");
    // Under the German locale "1.234" is a point before three digits, the German group separator.
    // It is refused rather than read as 1.234 or as 1234.
    const std::optional<TrialTable> groupedTable = readTrialTable(grouped, QLocale(QLocale::German), &refusal);
    ASSERT_TRUE(groupedTable);
    EXPECT_FALSE(
        analyseTrial(*groupedTable, groupedTable->proposedChoice(), QString(), QLocale(QLocale::German), &refusal));
    EXPECT_EQ(refusal.text,
              QStringLiteral("Line 2, column \"Ertrag\": \"1.234\" (genotype \"A\" in replication "
                             "\"1\") is not a number; a TAB-separated table writes decimals with a "
                             "comma, as your language settings do, and no group separators."));
}

TEST(TrialImportTest, RWriteCsvWithRowNamesAndQuotedHeaders)
{
    // write.csv(trial): quoted names and identifiers, an unnamed first
    // column of row numbers (not a trait), NA for a missing note.
    const QString r = QStringLiteral("\"\",\"geno\",\"rep\",\"yield\",\"height\",\"note\"\n"
                                     "\"1\",\"G1\",1,10,20,NA\n\"2\",\"G1\",2,12,23,\"lodged, partly\"\n"
                                     "\"3\",\"G1\",3,11,21,NA\n\"4\",\"G2\",1,14,25,NA\n\"5\",\"G2\",2,15,24,NA\n"
                                     "\"6\",\"G2\",3,16,29,NA\n\"7\",\"G3\",1,9,18,NA\n\"8\",\"G3\",2,10,22,NA\n"
                                     "\"9\",\"G3\",3,14,20,\"said \"\"late\"\"\"\n");
    // The ninth data line ends in the quoted field "said ""late""". Its doubled quotes must come
    // back as single quotes in record 8, column 5.
    const TrialTable table = tableOf(r);
    EXPECT_EQ(table.cells().text(8, 5), QStringLiteral("said \"late\""));
    const TrialChoice choice = table.proposedChoice();
    // The unnamed column 0 of R row numbers holds numbers, yet it is neither the genotype nor a
    // trait. "lodged, partly" stays one field because its comma is inside quotes.
    EXPECT_EQ(choice.genotypeColumn, 1);
    EXPECT_EQ(choice.replicationColumn, 2);
    EXPECT_EQ(choice.traits, QStringList({"yield", "height"}));
    expectSameMatrices(analysisOf(r), analysisOf(kHandWorkedTrial));
}

TEST(TrialImportTest, BreedingDatabaseExportWithDesignColumnsAndOntologyHeaders)
{
    // A breedbase-style plot export: study and design columns (numbers among
    // them), traits named "name|ontology id", an empty notes column; the
    // genotype is germplasmName (not the germplasmDbId), the replication is
    // "replicate" (not "blockNumber").
    const QString header = QStringLiteral(
        "studyYear,programName,studyName,studyDesign,locationName,germplasmDbId,germplasmName,observationLevel,"
        "observationUnitDbId,observationUnitName,replicate,blockNumber,plotNumber,rowNumber,colNumber,entryType,"
        "fresh root weight|CO_334:0000012,plant height|CO_334:0000018,notes\n");
    // yields[i][j] and heights[i][j] are genotype i in replication j. These are the numbers of
    // kHandWorkedTrial, so the matrices can be compared exactly.
    QString text = header;
    const int yields[3][3] = {{10, 12, 11}, {14, 15, 16}, {9, 10, 14}};
    const int heights[3][3] = {{20, 23, 21}, {25, 24, 29}, {18, 22, 20}};
    int plot = 100;
    // The outer loop runs over replications and the inner over genotypes, so the lines come out
    // replication by replication, with plot numbers 101 through 109.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            ++plot;
            // %4 (j + 1) fills replicate, blockNumber and rowNumber alike, while germplasmDbId is
            // the number 4400 + i. Neither a numeric identifier nor a block equal to the
            // replication may be taken as the genotype, the replication or a trait.
            text += QStringLiteral("2023,IITA,23UYT-IB,RCBD,Ibadan,%1,TMS-%2,plot,%3,23UYT-IB_rep%4_TMS-%2_%3,%4,%4,"
                                   "%3,%4,%5,test,%6,%7,\n")
                        .arg(4400 + i)
                        .arg(i + 1)
                        .arg(plot)
                        .arg(j + 1)
                        .arg(i + 1)
                        .arg(yields[i][j])
                        .arg(heights[i][j]);
        }
    const TrialTable table = tableOf(text);
    const TrialChoice choice = table.proposedChoice();
    EXPECT_EQ(table.cells().columnName(choice.genotypeColumn), QStringLiteral("germplasmName"));
    EXPECT_EQ(table.cells().columnName(choice.replicationColumn), QStringLiteral("replicate"));
    // Trait names lose their "|ontology id" suffix. The empty notes column left by the trailing
    // comma is not a trait.
    EXPECT_EQ(choice.traits, QStringList({"fresh root weight", "plant height"}));
    // Every line names the location Ibadan, so no column varies enough to be an environment.
    EXPECT_EQ(table.environmentColumn(), -1); // one location

    const TrialAnalysis a = analysisOf(text);
    EXPECT_EQ(a.genotypes, QStringList({"TMS-1", "TMS-2", "TMS-3"}));
    expectSameMatrices(a, analysisOf(kHandWorkedTrial));
}

TEST(TrialImportTest, BreedingManagementExportWithTwoInstancesAnalysesTheOneChosen)
{
    // A BMS-style field book: TRIAL_INSTANCE, GID, DESIGNATION, ENTRY_NO,
    // REP_NO, PLOT_NO. Instance 1 holds the hand-worked trial, instance 2
    // other numbers.
    QString text = QStringLiteral("TRIAL_INSTANCE,ENTRY_TYPE,GID,DESIGNATION,ENTRY_NO,REP_NO,PLOT_NO,GY,PH\n");
    const int yields[3][3] = {{10, 12, 11}, {14, 15, 16}, {9, 10, 14}};
    const int heights[3][3] = {{20, 23, 21}, {25, 24, 29}, {18, 22, 20}};
    // Instance 1 repeats the hand-worked numbers. Instance 2 has yields 2 × y + j and the heights
    // transposed, so an analysis that mixed the two instances would not match.
    for (int instance = 1; instance <= 2; ++instance)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                text += QStringLiteral("%1,T,%2,CML-%3,%3,%4,%5,%6,%7\n")
                            .arg(instance)
                            .arg(1000 + i)
                            .arg(i + 1)
                            .arg(j + 1)
                            .arg(instance * 100 + i * 3 + j)
                            .arg(instance == 1 ? yields[i][j] : 2 * yields[i][j] + j)
                            .arg(instance == 1 ? heights[i][j] : heights[j][i]);
    const TrialTable table = tableOf(text);
    EXPECT_EQ(table.cells().columnName(table.environmentColumn()), QStringLiteral("TRIAL_INSTANCE"));
    EXPECT_EQ(table.environments(), QStringList({"1", "2"}));
    const TrialChoice choice = table.proposedChoice();
    EXPECT_EQ(table.cells().columnName(choice.genotypeColumn), QStringLiteral("DESIGNATION"));
    EXPECT_EQ(table.cells().columnName(choice.replicationColumn), QStringLiteral("REP_NO"));
    EXPECT_EQ(choice.traits, QStringList({"GY", "PH"}));
    // The proposed single environment is the first one the table names, "1".
    EXPECT_EQ(choice.environment, QStringLiteral("1"));

    // With EnvironmentScope::One only the plots of instance 1 are analysed. That is why its
    // matrices equal the hand-worked trial's.
    const TrialAnalysis first = analysisOf(text, [](TrialChoice &c) { c.scope = EnvironmentScope::One; });
    EXPECT_EQ(first.environmentColumn, QStringLiteral("TRIAL_INSTANCE"));
    EXPECT_EQ(first.environment, QStringLiteral("1"));
    expectSameMatrices(first, analysisOf(kHandWorkedTrial));
    const TrialAnalysis second = analysisOf(text, [](TrialChoice &c) {
        c.scope = EnvironmentScope::One;
        c.environment = QStringLiteral("2");
    });
    // The instance 2 yields add up to 2 × 111 + 3 × (0 + 1 + 2) = 231. Over 9 plots that gives 231
    // / 9 = 25.67, and 2 × 37 / 3 + 1 gives the same value.
    EXPECT_NEAR(second.means[0], 2 * 37.0 / 3 + 1, 1e-12);
}

TEST(TrialImportTest, LongLayoutGivesTheSameMatricesAsItsWideForm)
{
    // A field-book database export: one line per observation, with time
    // stamps, the person, a "location" of coordinates (not an environment)
    // and a text trait, in no particular order.
    const int yields[3][3] = {{10, 12, 11}, {14, 15, 16}, {9, 10, 14}};
    const int heights[3][3] = {{20, 23, 21}, {25, 24, 29}, {18, 22, 20}};
    // In the long layout each line holds one observation. The "trait" column names the trait, and
    // "value" holds its number or its text.
    QString text = QStringLiteral("plot_id,accession,rep,trait,value,timestamp,person,location,number\n");
    int second = 0;
    // Replications are written from 3 down to 1. This checks that plots are matched by their
    // identifiers, not by line order.
    for (int j = 2; j >= 0; --j)
        for (int i = 0; i < 3; ++i) {
            const QString plot = QStringLiteral("%1,G%2,%3").arg(100 + i * 3 + j).arg(i + 1).arg(j + 1);
            // Each plot gets its own zero-padded seconds in the time stamp. The "location" field
            // is a pair of coordinates that differs by genotype and replication, yet must not be
            // taken as an environment.
            const QString stamp = QStringLiteral("2024-06-01 10:%1:00-0500,Ada,7.38%2;3.94%3,1")
                                      .arg(second++, 2, 10, QLatin1Char('0'))
                                      .arg(i)
                                      .arg(j);
            text += plot + QStringLiteral(",height|CO_321:0000018,%1,").arg(heights[i][j]) + stamp + QLatin1Char('\n');
            // "vigour" holds the word "good" on every plot. A text trait of the long layout is
            // left out of the proposed traits.
            text += plot + QStringLiteral(",vigour,good,") + stamp + QLatin1Char('\n');
            text += plot + QStringLiteral(",yield,%1,").arg(yields[i][j]) + stamp + QLatin1Char('\n');
        }
    const TrialTable table = tableOf(text);
    EXPECT_EQ(table.layout(), TrialLayout::Long);
    EXPECT_EQ(table.environmentColumn(), -1);
    const TrialChoice choice = table.proposedChoice();
    EXPECT_EQ(table.cells().columnName(choice.genotypeColumn), QStringLiteral("accession"));
    // The proposed traits follow first appearance in the file, height before yield, with the
    // ontology suffix dropped.
    EXPECT_EQ(choice.traits, QStringList({"height", "yield"}));

    const TrialAnalysis longForm = analysisOf(text, [](TrialChoice &c) {
        // The traits are reordered to yield, height, the order of kHandWorkedTrial, so that the
        // matrices compare entry by entry.
        c.traits = QStringList({"yield", "height"});
    });
    const TrialAnalysis wideForm = analysisOf(kHandWorkedTrial);
    expectSameMatrices(longForm, wideForm);
    EXPECT_EQ(longForm.genotypes, QStringList({"G1", "G2", "G3"}));
    // Replications are listed in the order their first line appears, and that order is 3, 2, 1
    // here.
    EXPECT_EQ(longForm.replications, QStringList({"3", "2", "1"}));
}

TEST(TrialImportTest, TheDataSetHoldsPAndGInTheGeneralNumberTextAndTheNames)
{
    const TrialAnalysis a = analysisOf(kHandWorkedTrial);
    const DataSetTexts data = trialDataSet(a, QLocale::c());
    // total is the number of traits as text, here 2 for yield and height.
    EXPECT_EQ(data.total, QStringLiteral("2"));
    EXPECT_EQ(data.traitNames, QStringList({"yield", "height"}));
    // P = 16/3, 64/9, 268/27; G = 85/18, 257/36, 17/2 in at most 15 digits.
    EXPECT_EQ(data.P,
              QList<QStringList>({{"5.33333333333333", "7.11111111111111"}, {"7.11111111111111", "9.92592592592593"}}));
    EXPECT_EQ(data.G, QList<QStringList>({{"4.72222222222222", "7.13888888888889"}, {"7.13888888888889", "8.5"}}));
    // The same analysis in the German locale writes 17/2 as "8,5". Only the decimal mark depends
    // on the locale passed in.
    const DataSetTexts german = trialDataSet(a, QLocale(QLocale::German));
    EXPECT_EQ(german.G[1][1], QStringLiteral("8,5"));
}

TEST(TrialImportTest, AFileIsReadWithItsBoundAndItsRefusals)
{
    TrialRefusal refusal;
    EXPECT_FALSE(readTrialFile(QStringLiteral("/nonexistent/trial.csv"), &refusal));
    EXPECT_TRUE(refusal.text.startsWith(QStringLiteral("/nonexistent/trial.csv cannot be opened: ")));
    // A directory that opens is still refused by its own message, not by the open failure above.
    EXPECT_FALSE(readTrialFile(QStringLiteral("/tmp"), &refusal));
    EXPECT_EQ(refusal.text, QStringLiteral("/tmp is not a file ZEV can read a table from."));
}

// A file is read record by record into the table: the same fields, lines
// and names as its text gives, whatever its encoding; fields beyond ASCII
// keep their text (blanks beyond ASCII around a plain field dropped).
TEST(TrialFileTest, AFileGivesTheTableItsTextGivesInEveryEncoding)
{
    // Semicolons with decimal commas. A note is wrapped in non-breaking spaces, and a quoted
    // genotype holds doubled quotes. Every character fits Latin-1, so toLatin1 loses nothing.
    const QString text = QStringLiteral("Sorte;Wdh;Ertrag;Bemerkung\r\n"
                                        "M\u00fcller;1;10,5;\u00a0fr\u00fch\u00a0\r\n"
                                        "\"Z\u00fcrich \"\"S\u00fcd\"\"\";1;12,5;\r\n"
                                        "M\u00fcller;2;11,5;sp\u00e4t\r\n"
                                        "\"Z\u00fcrich \"\"S\u00fcd\"\"\";2;14,5;\r\n");
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
    const struct {
        const char *name;
        QByteArray bytes;
    } files[] = {{"utf8", "\xEF\xBB\xBF" + text.toUtf8()}, {"cp1252", text.toLatin1()}, {"utf16", utf16.encode(text)}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The expected table comes from the text itself. Each file must decode back to exactly these
    // cells, whatever its bytes.
    const TrialTable expected = tableOf(text);
    for (const auto &file : files) {
        // Labels any failure inside the loop with the encoding that produced it.
        SCOPED_TRACE(file.name);
        const QString path = dir.filePath(QString::fromLatin1(file.name));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.bytes);
        out.close();
        TrialRefusal refusal;
        const std::optional<TrialTable> table = readTrialTableFile(path, QLocale::c(), &refusal);
        ASSERT_TRUE(table) << refusal.text.toStdString();
        const DelimitedTable &cells = table->cells();
        EXPECT_EQ(cells.columns, expected.cells().columns);
        ASSERT_EQ(cells.recordCount(), 4);
        EXPECT_EQ(cells.lines, expected.cells().lines);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(cells.record(k), expected.cells().record(k));
        // The non-breaking spaces around "früh" are dropped. The ü inside it is kept.
        EXPECT_EQ(cells.text(0, 3), QStringLiteral("fr\u00fch"));
        EXPECT_EQ(cells.text(1, 0), QStringLiteral("Z\u00fcrich \"S\u00fcd\""));
        const std::optional<TrialAnalysis> analysis =
            analyseTrial(*table, table->proposedChoice(), QStringLiteral("trial.csv"), QLocale::c(), &refusal);
        ASSERT_TRUE(analysis) << refusal.text.toStdString();
        EXPECT_EQ(analysis->genotypes,
                  QStringList({QStringLiteral("M\u00fcller"), QStringLiteral("Z\u00fcrich \"S\u00fcd\"")}));
        // (10.5 + 12.5 + 11.5 + 14.5) / 4 = 12.25. This holds only if the decimal commas survived
        // every encoding.
        EXPECT_EQ(analysis->means[0], 12.25);
    }
}

// The 16 MiB a trial file was once bounded by is about 37,000 plots of a
// breeding-database export; a file is bounded by the values its table
// holds, and read without holding its text.
TEST(TrialFileTest, AFileOfMoreThanSixteenMiBIsRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("export.csv"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Each line is about 210 bytes: the short numbers plus a quoted note of 200 characters.
    out.write("genotype,rep,yield,note\n");
    // A note of 200 characters on each of 2 × 42,000 plots: 17.5 MB.
    const QByteArray note(200, 'n');
    constexpr int kGenotypes = 42'000;
    for (int rep = 1; rep <= 2; ++rep)
        for (int g = 1; g <= kGenotypes; ++g)
            out.write(QByteArray::number(g) + ',' + QByteArray::number(rep) + ','
                      + QByteArray::number(g % 7 + rep * (g % 3)) + ",\"" + note + "\"\n");
    out.close();
    // Makes sure the file really exceeds 16 MiB (16,777,216 bytes) before the reading is checked.
    ASSERT_GT(QFileInfo(path).size(), 16 * 1024 * 1024);
    TrialRefusal refusal;
    const std::optional<TrialTable> table = readTrialTableFile(path, QLocale::c(), &refusal);
    ASSERT_TRUE(table) << refusal.text.toStdString();
    const DelimitedTable &cells = table->cells();
    ASSERT_EQ(cells.recordCount(), 2 * kGenotypes);
    EXPECT_EQ(cells.lines.back(), 2 * kGenotypes + 1);
    EXPECT_EQ(cells.record(2 * kGenotypes - 1),
              QStringList(
                  {QStringLiteral("42000"), QStringLiteral("2"), QStringLiteral("0"), QString(200, QLatin1Char('n'))}));
    const TrialChoice choice = table->proposedChoice();
    // The note column holds text, so yield is the only trait proposed.
    EXPECT_EQ(choice.traits, QStringList({QStringLiteral("yield")}));
    const std::optional<TrialAnalysis> analysis =
        analyseTrial(*table, choice, QStringLiteral("export.csv"), QLocale::c(), &refusal);
    ASSERT_TRUE(analysis) << refusal.text.toStdString();
    EXPECT_EQ(analysis->genotypeCount(), kGenotypes);
}

} // namespace

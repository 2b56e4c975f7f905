// zev-index's readers on what spreadsheets and databases really export:
// UTF-16 files of every kind, columns a trial analysis leaves out, and
// tables whose numbers cannot be read, refused by line and column.

#include "IndexCommandFixture.h"
#include "support/TextAssertions.h"

#include <QJsonArray>
#include <QStringEncoder>

using namespace zev;
using zev::test::IndexCommandTest;

namespace {

QByteArray utf16(const QByteArray &utf8, QStringConverter::Encoding encoding, bool mark)
{
    QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(QString::fromUtf8(utf8));
}

const QByteArray kTrial = "genotype,rep,yield,height\n"
                          "G1,1,10,20\nG1,2,12,23\nG1,3,11,21\n"
                          "G2,1,14,25\nG2,2,15,24\nG2,3,16,29\n"
                          "G3,1,9,18\nG3,2,10,22\nG3,3,14,20\n";
const QByteArray kParameters = "trait,sd,h2\nWeight,10,0.25\nHeight,2,0.36\nGirth,3,0.49\n"
                               "phenotypic correlations\n1\n0.5,1\n-0.2,0.3,1\n"
                               "genetic correlations\n1\n0.4,1\n-0.5,0.1,1\n";
const QByteArray kCandidates = "id,1,2,3\nA,10,20,30\nB,12,18,31\nC,8,25,29\nD,11,21,30\n";

class ReaderFindingsTest : public IndexCommandTest {
protected:
    QStringList indexRequest() const
    {
        return {"--p",         path("P.zev"), "--g",         path("G.zev"), "--weights", "1,1,1",
                "--criterion", "1,2,3",       "--objective", "1,2",         "--json"};
    }

    // The same run on a file as UTF-8, then in UTF-16 as a spreadsheet's
    // "Unicode text" writes it, with and without a byte-order mark.
    void expectUtf16ReadAsUtf8(const char *name, const QByteArray &utf8, const QStringList &before,
                               const QStringList &after)
    {
        // The UTF-8 run is the reference. It must succeed, and each of the four UTF-16 variants
        // must produce exactly its output.
        writeText(path(QLatin1String(name)), utf8);
        const IndexCommand::Outcome expected = run(before + QStringList{path(QLatin1String(name))} + after);
        ASSERT_EQ(expected.status, 0) << expected.errorOutput.toStdString();
        // Both byte orders are tried, with and without a byte-order mark. All four variants
        // overwrite one file named "unicode-" plus the name.
        for (const bool mark : {true, false})
            for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
                const QString file = path(QStringLiteral("unicode-") + QLatin1String(name));
                writeText(file, utf16(utf8, encoding, mark));
                const IndexCommand::Outcome outcome = run(before + QStringList{file} + after);
                EXPECT_EQ(outcome.status, 0) << name << ": " << outcome.errorOutput.toStdString();
                // The outputs must match byte for byte even though the two file names differ.
                EXPECT_EQ(outcome.output, expected.output) << name;
            }
    }
};

TEST_F(ReaderFindingsTest, Utf16FilesOfEveryKindAreReadAsTheirUtf8Twins)
{
    // The file path goes between the "before" and "after" options. In the candidate case "after"
    // is empty, because the path is the value of --score.
    expectUtf16ReadAsUtf8("trial.csv", kTrial, {"--trial"}, {"--kind", "trial", "--json"});
    expectUtf16ReadAsUtf8("parameters.csv", kParameters, {"--parameters"},
                          {"--weights", "1,-2,0.5", "--criterion", "1,2,3", "--objective", "1,2", "--json"});
    expectUtf16ReadAsUtf8("bulls.csv", kCandidates, indexRequest() + QStringList{"--score"}, {});

    // A data set saved from the parameter table is read back through --data, so the saved format
    // is checked in UTF-16 as well.
    writeText(path("parameters.csv"), kParameters);
    const IndexCommand::Outcome saved =
        run({"--parameters", path("parameters.csv"), "--weights", "1,-2,0.5", "--criterion", "1,2,3", "--objective",
             "1,2", "--save-data", path("set.zevset")});
    ASSERT_EQ(saved.status, 0) << saved.errorOutput.toStdString();
    QFile file(path("set.zevset"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    expectUtf16ReadAsUtf8("copy.zevset", file.readAll(), {"--data"}, {"--json"});
}

TEST_F(ReaderFindingsTest, FilesOfOtherEncodingsAreRefusedByName)
{
    // The 16 bytes are given with an explicit length because the array contains zero bytes.
    const QByteArray utf32("\xFF\xFE\0\0g\0\0\0,\0\0\0r\0\0\0", 16);
    writeText(path("utf32.csv"), utf32);
    const IndexCommand::Outcome parameters = run({"--parameters", path("utf32.csv")});
    // The three readers (parameters, data set and trial table) each refuse the file and name its
    // encoding in their own wording.
    EXPECT_EQ(parameters.status, IndexCommand::InputRefused);
    EXPECT_EQ(parameters.errorOutput,
              QStringLiteral("zev-index: utf32.csv cannot be read as text: it is in UTF-32, "
                             "which ZEV does not read; save it as UTF-8 or UTF-16 text.\n"));
    const IndexCommand::Outcome data = run({"--data", path("utf32.csv")});
    EXPECT_EQ(data.status, IndexCommand::InputRefused);
    EXPECT_CONTAINS(data.errorOutput, QStringLiteral("utf32.csv cannot be opened as a data set: it is in UTF-32"));
    const IndexCommand::Outcome trial = run({"--trial", path("utf32.csv")});
    EXPECT_CONTAINS(trial.errorOutput, QStringLiteral("cannot be read as a table: it is in UTF-32"));
}

TEST_F(ReaderFindingsTest, TheColumnsATrialAnalysisLeavesOutAreListed)
{
    writeText(path("trial.csv"),
              "genotype,rep,plot,yield,remark\nA,1,1,10,lodged\nA,2,2,12,\nB,1,3,14,late\n"
              "B,2,4,15,\n");
    const IndexCommand::Outcome outcome = run({"--trial", path("trial.csv"), "--kind", "trial", "--json"});
    ASSERT_EQ(outcome.status, 0) << outcome.errorOutput.toStdString();
    // "plot" is left out as a design column and "remark" as a text column.
    const QJsonArray left = json(outcome)["trial"].toObject()["columnsLeftOut"].toArray();
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left[0].toObject(), QJsonObject({{"column", "plot"}, {"reason", "design"}}));
    EXPECT_EQ(left[1].toObject(), QJsonObject({{"column", "remark"}, {"reason", "text"}}));
    // Only the text column appears in the note on standard error; the design column is listed only
    // in the JSON.
    EXPECT_CONTAINS(outcome.errorOutput,
                    QStringLiteral("Note: the trial analysis left out the columns \"remark\" (text).\n"));
}

TEST_F(ReaderFindingsTest, ADesignColumnNamedInTrialTraitsIsATrait)
{
    // The table is separated by semicolons. Without --trial-traits only "Ertrag" is proposed as a
    // trait.
    writeText(path("trial.csv"), "Sorte;Wdh;Reihe;Ertrag\nA;1;1;10\nA;2;2;12\nB;1;3;14\nB;2;5;15\n");
    const IndexCommand::Outcome proposed = run({"--trial", path("trial.csv"), "--kind", "trial", "--json"});
    ASSERT_EQ(proposed.status, 0) << proposed.errorOutput.toStdString();
    EXPECT_EQ(json(proposed)["trial"].toObject()["traits"].toArray(), QJsonArray({"Ertrag"}));
    const IndexCommand::Outcome chosen =
        run({"--trial", path("trial.csv"), "--kind", "trial", "--json", "--trial-traits", "Ertrag,reihe"});
    ASSERT_EQ(chosen.status, 0) << chosen.errorOutput.toStdString();
    const QJsonObject trial = json(chosen)["trial"].toObject();
    EXPECT_EQ(trial["traits"].toArray(), QJsonArray({"Ertrag", "Reihe"}));
    // The mean of Reihe is (1 + 2 + 3 + 5)/4 = 11/4.
    EXPECT_DOUBLE_EQ(trial["means"].toArray()[1].toDouble(), 11.0 / 4);
}

TEST_F(ReaderFindingsTest, UnreadableTablesAreRefusedByLineAndColumn)
{
    const struct {
        const char *name;
        QByteArray text;
        QStringList extra;
        const char *error;
    } cases[] = {
        {"trial.csv",
         "genotype;rep;yield\nA;1;947\nA;2;1.889\nB;1;1.200\nB;2;950\n",
         {"--kind", "trial"},
         "zev-index: trial.csv: Line 3, column \"yield\": \"1.889\" may be a decimal or a number in thousands"},
        {"trial.csv",
         "genotype,rep,yield\nA,1,\"5,2\"\nA,2,\"6,1\"\nB,1,\"4,9\"\nB,2,\"5,5\"\n",
         {"--kind", "trial"},
         "zev-index: trial.csv: Line 2, column \"yield\": \"5,2\" is not a number, and neither are most values of "
         "the column"},
        {"trial.csv",
         "plot,genotype,rep,trait,value\n1,A,1,BW,10\n1,A,1,bw,3\n2,A,2,BW,12\n2,A,2,bw,3\n3,B,1,BW,14\n"
         "3,B,1,bw,3\n4,B,2,BW,15\n4,B,2,bw,4\n",
         {"--kind", "trial", "--trial-traits", "BW"},
         "zev-index: trial.csv: Line 3, column \"trait\": the traits \"BW\" and \"bw\" differ only in letter case"},
    };
    for (const auto &c : cases) {
        writeText(path(QLatin1String(c.name)), c.text);
        const IndexCommand::Outcome outcome = run(QStringList{"--trial", path(QLatin1String(c.name))} + c.extra);
        // Every case must be refused with InputRefused, and the message must start with the file,
        // line and column.
        EXPECT_EQ(outcome.status, IndexCommand::InputRefused) << c.error;
        EXPECT_TRUE(outcome.errorOutput.startsWith(QString::fromUtf8(c.error))) << outcome.errorOutput.toStdString();
    }
}

TEST_F(ReaderFindingsTest, CandidateTablesReadTheirDecimalsAsTheyPlainlyAre)
{
    // TAB and decimal commas: read; a semicolon table with "947" and "1.889": refused.
    writeText(path("tab.txt"), "id\t1\t2\t3\nA\t10,0\t20\t30\nB\t12\t18\t31\nC\t8\t25\t29\nD\t11\t21\t30,5\n");
    writeText(path("dot.csv"), "id,1,2,3\nA,10.0,20,30\nB,12,18,31\nC,8,25,29\nD,11,21,30.5\n");
    const IndexCommand::Outcome tab = run(indexRequest() + QStringList{"--score", path("tab.txt")});
    const IndexCommand::Outcome dot = run(indexRequest() + QStringList{"--score", path("dot.csv")});
    ASSERT_EQ(tab.status, 0) << tab.errorOutput.toStdString();
    EXPECT_EQ(json(tab)["ranking"], json(dot)["ranking"]);

    // The same ambiguous "947" / "1.889" column as in the trial case, here in a candidate table.
    writeText(path("grouped.csv"), "id;1;2;3\nA;947;20;30\nB;1.889;18;31\nC;8;25;29\nD;11;21;30\n");
    const IndexCommand::Outcome grouped = run(indexRequest() + QStringList{"--score", path("grouped.csv")});
    // A refused candidate table gives status 1, and the reason appears inside the JSON output.
    // That is why its quotes are escaped as \" in the expected text.
    EXPECT_EQ(grouped.status, 1);
    EXPECT_CONTAINS(grouped.output,
                    QStringLiteral("Line 3, column \\\"1\\\": \\\"1.889\\\" may be a decimal or "
                                   "a number in thousands"));
}

} // namespace

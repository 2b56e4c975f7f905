// The second round of bad inputs: lost data, crashes and refusals that said
// nothing useful, each now refused with its place or done soundly.

#include "IndexCommandFixture.h"
#include "dataset/DataSetFile.h"
#include "scoring/CandidateRanking.h"
#include "scoring/RankingCsv.h"
#include "support/SmallFileSystem.h"
#include "support/TextAssertions.h"

#include <QJsonArray>
#include <QProcess>
#include <functional>

#include <cerrno>
#include <cstring>

using namespace zev;
using zev::test::IndexCommandTest;

namespace {

// Reads a whole file; a file that cannot be opened gives an empty array, which never equals the
// non-empty old contents the full-disk test compares against.
QByteArray bytesOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Exit code and standard error of a run through the shell; standard output is not kept.
struct ProcessRun {
    int status;
    QByteArray errorOutput;
};

// zev-index as a separate process through the shell, so arguments can be
// bytes that are not UTF-8 (printf in `script`).
ProcessRun runShell(const QString &script, const QString &folder)
{
    // The script runs with $0 set to the zev-index executable and $1 to the folder, so a script
    // refers to both without quoting them into its own text.
    QProcess process;
    process.start("/bin/sh", QStringList{"-c", script, QStringLiteral(ZEV_INDEX_PATH), folder});
    // Waits at most 30 seconds; a run that takes longer fails this expectation.
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), process.readAllStandardError()};
}

// The system's text for a full device, taken from strerror so the expectations match the
// platform's wording, and converted with the local encoding.
const QString kNoSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));

} // namespace

class SecondRoundFindings : public IndexCommandTest {
protected:
    // Criterion and objective both on traits 1 and 2, for tests that bring their own P and G or
    // parameters.
    QStringList both() const { return {"--criterion", "1,2", "--objective", "1,2"}; }
    // The worked example's P and G files in the fixture's folder with that criterion and
    // objective; each finding appends its own options after them.
    QStringList worked2() const { return QStringList{"--p", path("P.zev"), "--g", path("G.zev")} + both(); }

    // The worked example saved as a data set, its JSON for a test to spoil.
    QJsonObject savedSet()
    {
        // Saving goes through the command itself, so the JSON a test spoils starts from what
        // --save-data writes; if the save fails, the failure is recorded and the returned object
        // is empty.
        const auto saved = run(worked2() + QStringList{"--save-data", path("good.zevset")});
        EXPECT_EQ(saved.status, 0) << saved.errorOutput.toStdString();
        return QJsonDocument::fromJson(bytesOf(path("good.zevset"))).object();
    }

    // Writes the set as JSON into the fixture's folder and returns its path, ready for --data.
    QString writeSet(const QString &name, const QJsonObject &set)
    {
        writeText(path(name), QJsonDocument(set).toJson());
        return path(name);
    }

    // set is taken by value, so the caller's object stays unspoiled and can be reused for several
    // cases; only the one key inside data is replaced.
    static QJsonObject withData(QJsonObject set, const QString &key, const QJsonValue &value)
    {
        QJsonObject data = set["data"].toObject();
        data[key] = value;
        set["data"] = data;
        return set;
    }
};

// A save onto a full disk: every core writer fails with the system's reason
// and keeps the old file byte for byte; zev-index exits 74 naming it.
TEST_F(SecondRoundFindings, SavesOntoAFullDiskKeepTheOldFile)
{
    // The test is skipped where the small file system cannot be mounted.
    test::SmallFileSystem disk;
    ZEV_SKIP_UNLESS_MOUNTED(disk);
    const QByteArray old = "the old contents\n";
    // The four target files get their old contents before the disk is filled, so each save has an
    // existing file to overwrite and no room for new bytes.
    for (const char *name : {"set.zevset", "P.zev", "ranking.csv", "direct.zevset"})
        disk.put(QLatin1String(name), old);
    disk.fill();

    // The command's own save must fail with status 74 and give the system's reason after the path.
    const auto outcome = run(worked2() + QStringList{"--save-data", disk.path("set.zevset")});
    EXPECT_EQ(outcome.status, 74);
    EXPECT_EQ(outcome.errorOutput,
              "zev-index: the data set could not be saved to " + disk.path("set.zevset") + ": " + kNoSpace + "\n");

    // A table of 400 candidates with long names, one trait and every value 1.5, so the ranking CSV
    // written from it runs to several kilobytes.
    CandidateTable table;
    table.source = "bulls.csv";
    table.ids = QStringList(400, "a long candidate name");
    table.lines = std::vector<int>(400, 2);
    table.traits = {1};
    table.columns = {std::vector<double>(400, 1.5)};
    // An index with one criterion trait, trait 1, and a b of 1, enough to rank the table.
    IndexResult index;
    index.criterionTraits = {1};
    index.b = {1.0};
    QString refusal;
    // Ranking must succeed here, or the RankingCsv writer below would have nothing to save;
    // refusal says why it did not.
    const std::optional<CandidateRanking> ranking = CandidateRanking::rank(table, index, 1, {}, &refusal);
    ASSERT_TRUE(ranking) << refusal.toStdString();
    SavedDataSet set;
    set.data.total = "1";
    // A 9000-character trait name makes the directly written data set far larger than the old 17
    // bytes.
    set.data.traitNames = {QString(9000, 'n')};

    // Each entry pairs a writer's name with a call to it; the lambdas capture set, table and
    // ranking by reference, and all three outlive the loop.
    const struct {
        const char *writer;
        const char *file;
        std::function<bool(const QString &, QString *)> save;
    } writers[] = {
        {"DataSetFile", "direct.zevset",
         [&](const QString &file, QString *why) { return DataSetFile::write(file, set, QLocale::c(), why); }},
        {"MatrixDataFile", "P.zev",
         [](const QString &file, QString *why) { return MatrixDataFile::write(file, QString(9000, '1'), why); }},
        {"RankingCsv", "ranking.csv",
         [&](const QString &file, QString *why) { return RankingCsv::save(file, table, *ranking, {}, why); }},
    };
    for (const auto &w : writers) {
        SCOPED_TRACE(w.writer);
        QString why;
        // Each writer must report failure, and its reason must end with the system's full-disk
        // text.
        EXPECT_FALSE(w.save(disk.path(QLatin1String(w.file)), &why));
        EXPECT_TRUE(why.endsWith(kNoSpace)) << why.toStdString();
    }
    // All four files, set.zevset from the command included, must still hold exactly the old bytes,
    // neither truncated nor partly written.
    for (const char *name : {"set.zevset", "P.zev", "ranking.csv", "direct.zevset"})
        EXPECT_EQ(bytesOf(disk.path(QLatin1String(name))), old) << name;
}

TEST_F(SecondRoundFindings, EachFindingGivesTheSoundResult)
{
    // Each finding is a name and a check, run in turn below; the checks capture the fixture by
    // reference so they can call run, path and savedSet.
    const struct Finding {
        const char *name;
        std::function<void()> check;
    } findings[] = {
        {"3. --selected at an extreme is a usage error",
         [&] {
             // Values below the double's normal range (1e-320, 1e-311), at its top and negative,
             // each tried with and without --candidates 100, must all be usage errors naming
             // --selected.
             for (const QString &p : {"1e-320", "1e-311", "1e308", "-1e308"}) {
                 for (const QStringList &extra : {QStringList(), QStringList{"--candidates", "100"}}) {
                     const auto outcome = run(worked2() + QStringList{"--selected", p} + extra);
                     EXPECT_EQ(outcome.status, 64) << p.toStdString();
                     EXPECT_TRUE(outcome.errorOutput.startsWith("zev-index: --selected: "))
                         << outcome.errorOutput.toStdString();
                 }
             }
             const auto tiny = run(worked2() + QStringList{"--selected", "1e-320"});
             // 1e-320 is read as the nearest double below the normal range.
             EXPECT_TRUE(tiny.errorOutput.startsWith("zev-index: --selected: A proportion selected of 9.99988867182683E-321 "
                                                     "is too small: ZEV computes the intensity of proportions from "
                                                     "1E-300 on.\n"))
                 << tiny.errorOutput.toStdString();
             // 1e-300, the lowest proportion the message accepts, must run to completion.
             EXPECT_EQ(run(worked2() + QStringList{"--selected", "1e-300"}).status, 0);
         }},
        {"8. trait names that differ only in letter case are refused",
         [&] {
             writeText(path("case.csv"), "trait,sd,h2\nBW,10,0.25\nbw,2,0.36\n"
                                         "phenotypic correlations\n1\n0.5,1\ngenetic correlations\n1\n0.4,1\n");
             const auto parameters = run(QStringList{"--parameters", path("case.csv")} + both());
             EXPECT_EQ(parameters.status, 65);
             EXPECT_EQ(parameters.errorOutput,
                       "zev-index: case.csv: Line 3: the traits \"BW\" (line 2) and \"bw\" differ only in letter case; "
                       "give them names that differ in more than that.\n");
             // The same clash in a saved set, with another name between them, is refused by trait
             // numbers 1 and 3.
             const QString set = writeSet("case.zevset", withData(savedSet(), "traitNames", QJsonArray{"BW", "x", "bw"}));
             const auto data = run({"--data", set});
             EXPECT_EQ(data.status, 65);
             EXPECT_EQ(data.errorOutput, "zev-index: case.zevset cannot be opened as a data set: its trait names "
                                         "\"BW\" (trait 1) and \"bw\" (trait 3) differ only in letter case; give "
                                         "them names that differ in more than that.\n");
         }},
        {"11. a data set cell that is not a number names its key and place",
         [&] {
             const QJsonObject good = savedSet();
             // Builds a 3 × 3 matrix of number texts with the middle cell replaced, so each
             // spoiled P is wrong at row 2, column 2.
             const auto grid = [](const QString &cell) {
                 return QJsonArray{QJsonArray{"4", "1", "0"}, QJsonArray{"1", cell, "1"}, QJsonArray{"0", "1", "16"}};
             };
             QJsonObject request = good["request"].toObject();
             request["criterion"] = QJsonArray{"1", "two"};
             QJsonObject badRequest = good;
             badRequest["request"] = request;
             // Even with the set's locale given as de_DE, a cell with group separators is refused,
             // because cells are read with a decimal point and no grouping.
             QJsonObject german = withData(good, "P", grid("1.000.000"));
             german["locale"] = "de_DE";
             const struct {
                 QJsonObject set;
                 const char *place;
             } cases[] = {
                 {withData(good, "P", grid("nine")), "\"data.P\" row 2, column 2 holds \"nine\""},
                 {withData(good, "economicWeights", QJsonArray{"1", "heavy", "1"}),
                  "\"data.economicWeights\" entry 2 holds \"heavy\""},
                 {withData(good, "intensity", "high"), "\"data.intensity\" holds \"high\""},
                 {badRequest, "\"request.criterion\" entry 2 holds \"two\""},
                 {german, "\"data.P\" row 2, column 2 holds \"1.000.000\""},
             };
             // Each spoiled set must be refused with status 65, naming the JSON key, the position
             // within it and the text found there.
             for (const auto &c : cases) {
                 const auto outcome = run({"--data", writeSet("bad.zevset", c.set)});
                 EXPECT_EQ(outcome.status, 65) << c.place;
                 EXPECT_EQ(outcome.errorOutput, "zev-index: bad.zevset cannot be used: " + QString(c.place)
                                                    + ", which is not a number (a decimal point, no group "
                                                      "separator).\n");
             }
             // A value the command line replaces is not looked at.
             EXPECT_EQ(run({"--data", writeSet("w.zevset", cases[1].set), "--weights", "1,1,1"}).status, 0);
         }},
        {"12. candidate values of 1e308: refused by line and trait, or scored when the score is finite",
         [&] {
             writeText(path("huge.csv"), "id,1,2\nA,1.7e308,20\nB,-1.7e308,18\nC,1.7e308,25\n");
             const auto huge = run(worked2() + QStringList{"--score", path("huge.csv")});
             EXPECT_EQ(huge.status, 1);
             EXPECT_CONTAINS(huge.errorOutput,
                             "Line 2, trait 1 (Trait 1): the value 1.7E+308 of candidate A is "
                             "too large to be scored");
             // All three candidates share 1e308 on trait 1 and are expected to be scored and
             // ranked, in the JSON and in the plain report alike.
             writeText(path("equal.csv"), "id,1,2\nA,1e308,20\nB,1e308,18\nC,1e308,25\n");
             const auto equal = run(worked2() + QStringList{"--score", path("equal.csv"), "--json"});
             EXPECT_EQ(equal.status, 0) << equal.errorOutput.toStdString();
             EXPECT_EQ(json(equal)["ranking"].toArray().size(), 3);
             EXPECT_EQ(run(worked2() + QStringList{"--score", path("equal.csv")}).status, 0);
         }},
        {"13. a long list is cut short, and a usage error points to --help",
         [&] {
             // Four rows of a trial, two genotypes with two replicates each, over 25 traits named
             // trait1 to trait25.
             QByteArray header = "genotype,rep";
             QByteArray line1 = "g1,1", line2 = "g1,2", line3 = "g2,1", line4 = "g2,2";
             for (int k = 1; k <= 25; ++k) {
                 header += ",trait" + QByteArray::number(k);
                 // Each value is k plus the line's current length modulo 7, so values vary between
                 // lines and traits.
                 for (QByteArray *line : {&line1, &line2, &line3, &line4})
                     *line += "," + QByteArray::number(k + line->size() % 7);
             }
             writeText(path("wide.csv"), header + "\n" + line1 + "\n" + line2 + "\n" + line3 + "\n" + line4 + "\n");
             // The list in the error is cut after trait10: ten names shown plus 15 more makes the
             // 25, and trait25 itself never appears.
             const auto wide = run({"--trial", path("wide.csv"), "--kind", "trial"});
             EXPECT_EQ(wide.status, 64);
             EXPECT_CONTAINS(wide.errorOutput, "\"trait10\" … and 15 more");
             EXPECT_FALSE(wide.errorOutput.contains("trait25"));
             // The error is exactly two lines: the message, then the pointer to --help.
             EXPECT_EQ(wide.errorOutput.count('\n'), 2);
             EXPECT_TRUE(wide.errorOutput.endsWith("\nTry 'zev-index --help' for the options.\n"));
         }},
        {"14. the input limit names the kind of file; a name that is not UTF-8 is opened",
         [&] {
             // 2 MiB of the digit 1 passes the 1 MiB input limit; the refusal names the kind of
             // file it expected.
             writeText(path("big.csv"), QByteArray(2 * 1024 * 1024, '1'));
             const auto parameters = run(QStringList{"--parameters", path("big.csv")} + both());
             EXPECT_EQ(parameters.status, 66);
             EXPECT_TRUE(parameters.errorOutput.endsWith("larger than 1 MiB, far more than a parameters file holds\n"))
                 << parameters.errorOutput.toStdString();
             // The same file given as a data set gets the data set wording.
             const auto data = run({"--data", path("big.csv")});
             EXPECT_TRUE(data.errorOutput.endsWith("far more than a data set file holds\n"));
             // "Pé.zev" with its name in Latin-1: the byte E9 alone, which is
             // not UTF-8.
             const ProcessRun latin1 = runShell(
                 "name=$(printf '%s/P\\351.zev' \"$1\") && cp \"$1/P.zev\" \"$name\" && "
                 "\"$0\" --p \"$name\" --g \"$1/G.zev\" --criterion 1,2 --objective 1,2 --json >/dev/null",
                 m_dir.path());
             // The copy under the non-UTF-8 name must open and run to status 0; its output is
             // discarded.
             EXPECT_EQ(latin1.status, 0) << latin1.errorOutput.toStdString();
         }},
        {"15. an empty file name is a usage error",
         [&] {
             // Each option must refuse an empty name with status 64; for --p the empty name comes
             // after the one worked2 already gave.
             for (const char *option : {"--score", "--save-data", "--data", "--p"}) {
                 const auto outcome = run(worked2() + QStringList{option, ""});
                 EXPECT_EQ(outcome.status, 64) << option;
                 EXPECT_TRUE(outcome.errorOutput.startsWith(QStringLiteral("zev-index: %1 needs a file name, not an "
                                                                           "empty text\n")
                                                                .arg(QLatin1String(option))))
                     << outcome.errorOutput.toStdString();
             }
         }},
    };
    // SCOPED_TRACE adds the finding's name to every failure reported inside its check.
    for (const Finding &finding : findings) {
        SCOPED_TRACE(finding.name);
        finding.check();
    }
}

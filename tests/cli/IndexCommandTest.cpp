/*
 * Runs zev-index in-process through the fixture, on the worked example and on broken input, and
 * checks three things: the JSON values each index kind yields, the exit status chosen for each
 * failure, and the wording of every message. Most tests start from worked(kind) and append
 * options; expectValues and expectValue compare numbers with a relative tolerance that never drops
 * below 1e-12. One test starts the built program with QProcess to see its real output and exit
 * code. The statuses the tests expect are 0 on success, 1 on a failed check, 2 on a run-time
 * error, 3 when --strict stops on data checks, 64 on usage errors and 66 on unreadable input.
 */
#include "IndexCommandFixture.h"

#include "datafile/InputFile.h"
#include "support/TextAssertions.h"

#include <QDir>
#include <QJsonArray>
#include <QProcess>

using namespace zev;
using zev::test::IndexCommandTest;

namespace {

// Compares a JSON array with expected numbers item by item. The tolerance is relative but floored,
// so an expected 0 still gets 1e-12 and not an impossible 0. For example, 175/556 ≈ 0.3147 with
// relative 1e-13 allows about 3.1e-14.
void expectValues(const QJsonValue &actual, const std::vector<double> &expected, double relative)
{
    const QJsonArray values = actual.toArray();
    // An ASSERT inside a helper returns only from this function, not from the test. It still stops
    // the loop from indexing past the end of a short array.
    ASSERT_EQ(values.size(), static_cast<qsizetype>(expected.size()));
    for (size_t k = 0; k < expected.size(); ++k) {
        // The relative part wins whenever |expected| × relative exceeds 1e-12.
        const double tolerance = std::max(std::abs(expected[k]) * relative, 1e-12);
        EXPECT_NEAR(values[static_cast<qsizetype>(k)].toDouble(), expected[k], tolerance) << "item " << k;
    }
}

void expectValue(const QJsonValue &actual, double expected, double relative)
{
    ASSERT_TRUE(actual.isDouble());
    EXPECT_NEAR(actual.toDouble(), expected, std::max(std::abs(expected) * relative, 1e-12));
}

} // namespace

TEST_F(IndexCommandTest, GeneralWorkedExample)
{
    const auto outcome = run(worked("general"));
    ASSERT_EQ(outcome.status, 0) << outcome.errorOutput.toStdString();
    const QJsonObject general = json(outcome)["general"].toObject();
    // With weights 1,1 on objective traits 1 and 2, Ga is (1.5, 2.5, 0.5) over the criterion
    // traits. Multiplying P by (175, 134, 9)/556 gives back 834/556, 1390/556 and 278/556, which
    // is exactly that vector.
    expectValues(general["b"], {175.0 / 556, 67.0 / 278, 9.0 / 556}, 1e-13);
    // VI = b'Pb = b'Ga = (175·1.5 + 134·2.5 + 9·0.5)/556 = 602/556 = 301/278.
    expectValue(general["VI"], 301.0 / 278, 1e-13);
    // For the general index Pb = Ga, so CovIH = b'Ga equals VI.
    expectValue(general["CovIH"], 301.0 / 278, 1e-13);
    expectValue(general["SI"], 1.04054, 1e-5);
    // VH = a'Ga over the objective traits: G(1,1) + G(2,2) + 2·G(1,2) = 1 + 2 + 1 = 4, so SH = 2.
    expectValue(general["VH"], 4, 1e-15);
    expectValue(general["SH"], 2, 1e-15);
    // rIH = SI / SH = 1.04054 / 2. With intensity 1, DH = rIH · SH gives back SI.
    expectValue(general["rIH"], 0.520272, 1e-5);
    expectValue(general["DH"], 1.04054, 1e-5);
    // There are two Rsp items for the two objective traits, and one CorrRsp item for correlated
    // trait 3.
    expectValues(general["Rsp"], {0.418292, 0.622253}, 1e-5);
    expectValues(general["CorrRsp"], {0.178033}, 1e-5);
    expectValues(general["Cost"], {0.197347, 0.269282, 0.00192402}, 1e-5);
    expectValues(general["Contrb"], {0.401993, 0.422855}, 1e-5);
    // A successful run leaves one message, the completion notice. It keeps the \r\n line breaks of
    // the message text.
    QJsonArray messages = json(outcome)["messages"].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toObject()["title"].toString(), "Selection Index");
    EXPECT_EQ(messages[0].toObject()["text"].toString(),
              "Construction of General Selection Index completed\r\n\r\nCheck Result window to view the result");
}

TEST_F(IndexCommandTest, RestrictedWorkedExample)
{
    const auto outcome = run(worked("restricted") + QStringList{"--restricted", "2"});
    ASSERT_EQ(outcome.status, 0) << outcome.errorOutput.toStdString();
    const QJsonObject r = json(outcome)["restricted"].toObject();
    expectValues(r["b"], {25.0 / 116, -3.0 / 58, -1.0 / 116}, 1e-10);
    expectValues(r["multipliers"], {40.0 / 29}, 1e-10);
    expectValue(r["VI"], 11.0 / 58, 1e-10);
    expectValue(r["SI"], 0.435494, 1e-5);
    expectValue(r["rIH"], 0.217747, 1e-5);
    expectValue(r["DH"], 0.435494, 1e-5);
    ASSERT_EQ(r["Rsp"].toArray().size(), 2);
    EXPECT_NEAR(r["Rsp"][0].toDouble(), 0.435494, 1e-5);
    // These zeros are checked with absolute tolerances because a relative tolerance around 0 would
    // fall to the 1e-12 floor anyway.
    EXPECT_NEAR(r["Rsp"][1].toDouble(), 0.0, 1e-12);
    expectValues(r["CorrRsp"], {-0.138566}, 1e-5);
    expectValues(r["Cost"], {0.928382, 0.486545, 0.00315182}, 1e-5);
    EXPECT_NEAR(r["Contrb"][1].toDouble(), 0.0, 1e-12);
}

TEST_F(IndexCommandTest, PartiallyRestrictedWorkedExample)
{
    const auto outcome = run(worked("partial") + QStringList{"--restricted", "2", "--degrees", "0.5"});
    ASSERT_EQ(outcome.status, 0) << outcome.errorOutput.toStdString();
    const QJsonObject p = json(outcome)["partial"].toObject();
    // The tolerances here are looser (1e-8) than for the general index.
    expectValues(p["b"], {12025.0 / 48372, 1109.0 / 24186, -17.0 / 48372}, 1e-8);
    expectValue(p["VI"], 3929.0 / 8062, 1e-8);
    expectValue(p["SI"], 0.698103, 1e-5);
    expectValue(p["rIH"], 0.349052, 1e-5);
    expectValues(p["Rsp"], {0.388941, 0.309163}, 1e-5);
    expectValues(p["CorrRsp"], {0.0308274}, 1e-5);
    expectValues(p["Cost"], {0.298248, 0.0431084, 0.00000202782}, 1e-4);
    expectValues(p["Contrb"], {0.388941, 0.218611}, 1e-5);
    // With --kind partial, only that kind's object is in the JSON.
    EXPECT_FALSE(json(outcome).contains("general")) << "only the requested kind is listed";
}

TEST_F(IndexCommandTest, DesiredGainOneTraitExample)
{
    // Single-trait case: P = 4, G = 1, weight 1, desired gain 2.
    writeText(path("p1.txt"), "4\n");
    writeText(path("g1.txt"), "1\n");
    const auto outcome = run({"--p", path("p1.txt"), "--g", path("g1.txt"), "--weights", "1", "--intensity", "1",
                              "--criterion", "1", "--objective", "1", "--desired", "2", "--kind", "desired", "--json"});
    ASSERT_EQ(outcome.status, 0) << outcome.errorOutput.toStdString();
    const QJsonObject d = json(outcome)["desired"].toObject();
    // Traced: VI = b²·P = 4·4 = 16, so SI = 4. CovIH = b·G = 2 and rIH = 2/(4·1) = 0.5. Rsp =
    // b·G/SI = 0.5, so reaching the desired gain of 2 takes 2/0.5 = 4 generations.
    expectValues(d["b"], {2}, 1e-15);
    for (const auto &[name, value] : std::vector<std::pair<const char *, double>>{
             {"VI", 16}, {"SI", 4}, {"VH", 1}, {"SH", 1}, {"CovIH", 2}, {"rIH", 0.5}, {"DH", 4}, {"generations", 4}})
        expectValue(d[name], value, 1e-15);
    expectValues(d["Rsp"], {0.5}, 1e-15);
    // A relative tolerance of 0 on an expected 0 leaves only the 1e-12 floor.
    expectValues(d["Cost"], {0}, 0);
    expectValues(d["Contrb"], {0.125}, 1e-15);
}

TEST_F(IndexCommandTest, AllRunsTheFourKindsInOrder)
{
    // "all" needs the options of every kind, namely --restricted, --degrees and --desired; the
    // test then expects one object and one completion message per kind.
    const auto outcome = run(worked("all") + QStringList{"--restricted", "2", "--degrees", "0.5", "--desired", "1,2"});
    ASSERT_EQ(outcome.status, 0) << outcome.errorOutput.toStdString();
    const QJsonObject all = json(outcome);
    for (const char *kind : {"general", "restricted", "partial", "desired"})
        EXPECT_TRUE(all.contains(kind)) << kind;
    EXPECT_EQ(all["messages"].toArray().size(), 4);
}

TEST_F(IndexCommandTest, CheckFailureAndRunTimeError)
{
    // Criterion trait 0: the check message names it and stops the construction.
    auto outcome = run({"--p", path("P.zev"), "--g", path("G.zev"), "--traits", "3", "--criterion", "1,0",
                        "--objective", "1", "--json"});
    EXPECT_EQ(outcome.status, 1);
    QJsonArray messages = json(outcome)["messages"].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toObject()["title"].toString(), "ZEV");
    EXPECT_EQ(messages[0].toObject()["text"].toString(),
              "Trait Number 0 is not available in Matrix\r\n\r\nCheck your Matrix Data or INFO tab!");
    EXPECT_FALSE(json(outcome).contains("general"));

    // A letter in a weight box is a type mismatch at run time.
    outcome = run({"--p", path("P.zev"), "--g", path("G.zev"), "--traits", "3", "--weights", "1,x,1", "--criterion",
                   "1,2", "--objective", "1", "--json"});
    // A non-number in a weight box is not a usage error. It reaches the construction and fails
    // there with status 2 and a "Type mismatch" message.
    EXPECT_EQ(outcome.status, 2);
    messages = json(outcome)["messages"].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toObject()["text"].toString(),
              "An error has occurred. Please check your data.\r\n\r\nThe error description is given below:\r\n"
              "Type mismatch");
}

// The empty third box ends the trait count at two, but box 4 is still checked against n = 3 and
// fails. With box 4 replaced by 3 the run passes, and b has only the two counted traits.
TEST_F(IndexCommandTest, GapInAListStopsTheCountButIsStillChecked)
{
    // Criterion "1,2,,4" with n = 3: two traits are counted, box 4 still fails.
    const auto outcome = run({"--p", path("P.zev"), "--g", path("G.zev"), "--traits", "3", "--criterion", "1,2,,4",
                              "--objective", "1", "--json"});
    EXPECT_EQ(outcome.status, 1);
    QJsonArray messages = json(outcome)["messages"].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toObject()["title"].toString(), "Error Found");

    const auto counted = run({"--p", path("P.zev"), "--g", path("G.zev"), "--traits", "3", "--criterion", "1,2,,3",
                              "--objective", "1", "--json"});
    ASSERT_EQ(counted.status, 0);
    EXPECT_EQ(json(counted)["general"].toObject()["b"].toArray().size(), 2);
}

TEST_F(IndexCommandTest, PlainTextMatrixFilesMatchTheZevFiles)
{
    // The P file mixes commas, tabs, runs of spaces and CRLF line ends. All of them must separate
    // the numbers the same way.
    writeText(path("P.txt"), "4, 1, 0\r\n1\t9\t1\r\n0 1   16\r\n");
    writeText(path("G.txt"), "1 0.5 0\n0.5 2 0.5\n0 0.5 4\n");
    QStringList plain = worked("general");
    plain[1] = path("P.txt");
    plain[3] = path("G.txt");
    // The value is removed before the option because its index is taken from the option's
    // position. Removing "--traits" first would make indexOf+1 point at the wrong item.
    plain.removeAt(plain.indexOf("--traits") + 1);
    plain.removeAt(plain.indexOf("--traits"));
    const auto fromText = run(plain);
    const auto fromZev = run(worked("general"));
    ASSERT_EQ(fromText.status, 0) << fromText.errorOutput.toStdString();
    // The two runs must give an identical general object, not just close values.
    EXPECT_EQ(json(fromText)["general"], json(fromZev)["general"]);
}

TEST_F(IndexCommandTest, ReportTextOnStandardOutput)
{
    QStringList arguments = worked("general");
    // worked() always ends with "--json", so dropping the last item leaves the text report.
    arguments.removeLast(); // no --json
    const auto outcome = run(arguments);
    ASSERT_EQ(outcome.status, 0);
    // The report on standard output uses plain \n line ends, though message texts carry \r\n.
    EXPECT_FALSE(outcome.output.contains('\r'));
    EXPECT_CONTAINS(outcome.output, "GENERAL SELECTION INDEX\n");
    // 0.3147 is 175/556 shown to four decimals.
    EXPECT_CONTAINS(outcome.output, "b(1) = 0.3147\n");
    EXPECT_CONTAINS(outcome.output, "Corr. Response(3) = 0.1780\n");
}

TEST_F(IndexCommandTest, UsageErrors)
{
    // Each case must fail as a usage error. Among them: a short weight list for 3 traits, a comma
    // or a word as the intensity, a trait count of 11, and a missing --g.
    const QStringList cases[] = {
        {"--bogus", "1"},
        {"--p", path("P.zev")},
        {"--p", path("P.zev"), "--g", path("G.zev"), "--kind", "best"},
        {"--p", path("P.zev"), "--g", path("G.zev"), "--decimals", "11"},
        {"--p", path("P.zev"), "--g", path("G.zev"), "--traits", "11"},
        {"--p", path("P.zev"), "--g", path("G.zev"), "--show", "x"},
        {"--p", path("P.zev"), "--g", path("G.zev"), "--correlated", "1,2,3,4,5,6,7,8,9"},
        {"--p"},
        {"--p", path("P.zev"), "--g", path("G.zev"), "--traits", "3", "--weights", "1,1", "--criterion", "1",
         "--objective", "1"},
        {"--p", path("P.zev"), "--g", path("G.zev"), "--intensity", "1,4", "--criterion", "1", "--objective", "1"},
        {"--p", path("P.zev"), "--g", path("G.zev"), "--intensity", "high", "--criterion", "1", "--objective", "1"},
        {"--p", path("P.zev"), "--g", path("G.zev"), "--traits", "1,0", "--criterion", "1", "--objective", "1"},
    };
    for (const QStringList &arguments : cases) {
        const auto outcome = run(arguments);
        // Every case must give status 64, a single "zev-index: " error ending in the --help hint,
        // no full usage text, and nothing on standard output.
        EXPECT_EQ(outcome.status, 64) << arguments.join(' ').toStdString();
        EXPECT_TRUE(outcome.errorOutput.startsWith("zev-index: ")) << outcome.errorOutput.toStdString();
        EXPECT_TRUE(outcome.errorOutput.endsWith("\nTry 'zev-index --help' for the options.\n"));
        EXPECT_FALSE(outcome.errorOutput.contains("Usage: zev-index"));
        EXPECT_TRUE(outcome.output.isEmpty());
    }
}

TEST_F(IndexCommandTest, TheProgramPrintsAndExitsWithTheStatus)
{
    // One QProcess object is reused; each start waits for the previous run to finish first.
    QProcess process;
    process.start(QStringLiteral(ZEV_INDEX_PATH), worked("general"));
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    const QJsonObject result = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    // This runs the built executable, so it checks that the JSON reaches real standard output and
    // that the status becomes the process exit code.
    EXPECT_NEAR(result["general"].toObject()["b"].toArray()[0].toDouble(), 175.0 / 556, 1e-13);

    process.start(QStringLiteral(ZEV_INDEX_PATH), {"--nonsense"});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 64);
    EXPECT_TRUE(process.readAllStandardError().startsWith("zev-index: unknown option --nonsense\n"));

    process.start(QStringLiteral(ZEV_INDEX_PATH), {"--help"});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_CONTAINS(process.readAllStandardOutput(), "--json");
}

// Every JSON object has its data checks, an empty list when all pass.
TEST_F(IndexCommandTest, ValidDataPassEveryDataCheck)
{
    // --strict does not change a valid run: the status stays 0 and "dataChecks" is present as an
    // empty array.
    const auto outcome =
        run(worked("all") + QStringList{"--restricted", "2", "--degrees", "0.5", "--desired", "1,2", "--strict"});
    ASSERT_EQ(outcome.status, 0) << outcome.errorOutput.toStdString();
    const QJsonObject object = json(outcome);
    ASSERT_TRUE(object["dataChecks"].isArray());
    EXPECT_TRUE(object["dataChecks"].toArray().isEmpty());
    QStringList text = worked("general");
    text.removeLast();
    // Without --json, valid data writes nothing to standard error.
    EXPECT_TRUE(run(text).errorOutput.isEmpty());
}

// G(3,3) = 20 > P(3,3) = 16: the constructions still run; the problem is
// listed in the JSON, written to standard error and ends every report.
TEST_F(IndexCommandTest, FailedDataChecksAreReportedAndTheConstructionsStillRun)
{
    // With G(3,3) = 20 and P(3,3) = 16, the heritability of trait 3 is 20/16 = 1.25.
    writeZev(path("G.zev"), {{"1", "0.5", "0"}, {"0.5", "2", "0.5"}, {"0", "0.5", "20"}});
    const QString sentence = "Heritability of trait 3 is 1.25 (G(3,3) = 20 is larger than P(3,3) = 16)";

    const auto outcome = run(worked("all") + QStringList{"--restricted", "2", "--degrees", "0.5", "--desired", "1,2"});
    ASSERT_EQ(outcome.status, 0) << outcome.errorOutput.toStdString();
    const QJsonArray checks = json(outcome)["dataChecks"].toArray();
    ASSERT_EQ(checks.size(), 1);
    EXPECT_EQ(checks[0].toObject()["check"].toString(), "heritability");
    EXPECT_EQ(checks[0].toObject()["text"].toString(), sentence);
    EXPECT_TRUE(json(outcome).contains("desired"));

    QStringList arguments = worked("all") + QStringList{"--restricted", "2", "--degrees", "0.5", "--desired", "1,2"};
    // removeAll drops the only "--json" item and leaves the rest of the request as it was.
    arguments.removeAll("--json");
    const auto text = run(arguments);
    EXPECT_EQ(text.status, 0);
    // In text mode the warning appears once on standard error, and also at the end of each of the
    // four reports on standard output.
    EXPECT_EQ(text.errorOutput, "Warning: " + sentence + "\n");
    EXPECT_EQ(text.output.count("\n\nWarning: " + sentence + "\n"), 4) << "one at the end of each report";
    EXPECT_TRUE(text.output.endsWith("\n\nWarning: " + sentence + "\n"));

    // --strict: status 3 before anything is constructed.
    const auto strict = run(worked("all") + QStringList{"--strict"});
    EXPECT_EQ(strict.status, 3);
    // Strict mode reports the same checks as the non-strict run. It gives no construction messages
    // and no results.
    EXPECT_EQ(json(strict)["dataChecks"].toArray(), checks);
    EXPECT_EQ(json(strict)["messages"].toArray(), QJsonArray());
    EXPECT_FALSE(json(strict).contains("general"));
    arguments.append("--strict");
    const auto strictText = run(arguments);
    EXPECT_EQ(strictText.status, 3);
    // With --strict in text mode, nothing reaches standard output; only the warning goes to
    // standard error.
    EXPECT_TRUE(strictText.output.isEmpty());
    EXPECT_TRUE(strictText.errorOutput.startsWith("Warning: " + sentence + "\n"));
}

TEST_F(IndexCommandTest, UnreadableInputIsStatus66)
{
    QDir(m_dir.path()).mkdir("folder");
    writeText(path("large.txt"), QByteArray(InputFile::kMaxBytes + 1, '1'));
    // The file is one digit, kMaxBytes − 2 spaces and a newline, exactly kMaxBytes bytes in total.
    // It is a valid 1 × 1 matrix, one byte under the file that is refused.
    writeText(path("limit.txt"), "4" + QByteArray(InputFile::kMaxBytes - 2, ' ') + "\n");
    const struct {
        QString file;
        QString reason;
    } cases[] = {
        {path("missing.zev"), "no such file"},
        {path("folder"), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {path("large.txt"), "larger than 1 MiB, far more than a P matrix file holds"},
    };
    for (const auto &c : cases) {
        const auto outcome = run({"--p", c.file, "--g", path("G.zev"), "--criterion", "1", "--objective", "1"});
        EXPECT_EQ(outcome.status, 66) << c.file.toStdString();
        // The whole error line is compared, so the reason wording must match exactly.
        EXPECT_EQ(outcome.errorOutput, "zev-index: the P matrix file " + c.file + " cannot be read: " + c.reason + "\n");
        EXPECT_TRUE(outcome.output.isEmpty());
    }
    // Exactly 1 MiB is still read.
    writeText(path("g1.txt"), "1\n");
    const auto atTheLimit =
        run({"--p", path("limit.txt"), "--g", path("g1.txt"), "--criterion", "1", "--objective", "1", "--json"});
    EXPECT_EQ(atTheLimit.status, 0) << atTheLimit.errorOutput.toStdString();
}

// A plain-text matrix holds n numbers on each of its n lines, or the file
// and line are named.
TEST_F(IndexCommandTest, PlainTextMatricesMustBeSquareMatricesOfNumbers)
{
    const struct {
        const char *text;
        const char *error;
    } cases[] = {
        {"4,5 1 0\n1 9,2 1\n0 1 16\n", "line 1: 4 numbers where a 3 × 3 matrix needs 3"},
        {"4 1 0 7\n1 9 1 7\n0 1 16 7\n", "line 1: 4 numbers where a 3 × 3 matrix needs 3"},
        {"4 1 0\n\n1 9\n0 1 16\n", "line 3: 2 numbers where a 3 × 3 matrix needs 3"},
        {"4 1\n1 abc\n", "line 2: \"abc\" is not a number (decimal point, no group separator)"},
        {"1 2 3 4 5 6 7 8 9 10 11\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n",
         "line 11: more than 10 rows, and a data set has at most 10 traits"},
        {"\n  \n", nullptr},
    };
    // The same file name is rewritten for each case. Every error must name the file and the line,
    // and the test expects status 64.
    for (const auto &c : cases) {
        writeText(path("bad.txt"), c.text);
        const auto outcome =
            run({"--p", path("bad.txt"), "--g", path("G.zev"), "--criterion", "1", "--objective", "1"});
        EXPECT_EQ(outcome.status, 64) << c.text;
        // A null error marks the whitespace-only file, which has no line to name and is reported
        // as holding no matrix.
        const QString expected =
            c.error ? path("bad.txt") + ", " + QString::fromUtf8(c.error) : path("bad.txt") + " holds no matrix";
        EXPECT_TRUE(outcome.errorOutput.startsWith("zev-index: " + expected + "\n"))
            << outcome.errorOutput.toStdString();
    }
}

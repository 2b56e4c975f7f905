// The eight faults found when ZEV was tried as a new user would, with
// fuzzers and sanitizers, each now giving the sound result: one test each,
// numbered as they were found.

#include "IndexCommandFixture.h"
#include "datafile/MatrixDataFile.h"
#include "datafile/SafeSave.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>

#include <sys/stat.h>

using namespace zev;
using zev::test::IndexCommandTest;

namespace {

QStringList checkIds(const QJsonObject &object)
{
    QStringList ids;
    for (const QJsonValue &check : object["dataChecks"].toArray())
        ids.append(check.toObject()["check"].toString());
    return ids;
}

QByteArray rows(const std::vector<std::vector<double>> &matrix)
{
    QByteArray text;
    for (const auto &row : matrix) {
        for (double x : row)
            text += QByteArray::number(x, 'g', 17) + ' ';
        text += '\n';
    }
    return text;
}

bool isFifo(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

struct ProcessRun {
    int status;
    QByteArray errorOutput;
};

// zev-index as a separate process, its standard output sent where `shell`
// redirects it.
ProcessRun runProgram(const QStringList &arguments, const QString &redirect)
{
    QProcess process;
    process.start("/bin/sh",
                  QStringList{"-c", "\"$0\" \"$@\" " + redirect, QStringLiteral(ZEV_INDEX_PATH)} + arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardError()};
}

// The criterion and objective of every finding's run.
class FindingsTest : public IndexCommandTest {
protected:
    const QStringList both = {"--criterion", "1,2", "--objective", "1,2"};
};

} // namespace

// 1. Impossible data gave confident results: they are now flagged.
TEST_F(FindingsTest, ImpossibleDataIsFlaggedByTheDataChecks)
{
    writeText(path("I.txt"), "1 0\n0 1\n");
    writeText(path("2I.txt"), "2 0\n0 2\n");
    const auto outcome = run(QStringList{"--p", path("I.txt"), "--g", path("2I.txt"), "--json"} + both);
    EXPECT_EQ(checkIds(json(outcome)), (QStringList{"heritability", "heritability"}));
    const auto strict = run(QStringList{"--p", path("I.txt"), "--g", path("2I.txt"), "--strict"} + both);
    EXPECT_EQ(strict.status, 3);
    EXPECT_TRUE(strict.errorOutput.startsWith(
        "Warning: Heritability of trait 1 is 2 (G(1,1) = 2 is larger than P(1,1) = 1)\n"));
    writeText(path("P999.txt"), "1 0.999\n0.999 1\n");
    writeText(path("G.txt"), "0.3 0.1\n0.1 0.4\n");
    const auto environment = run(QStringList{"--p", path("P999.txt"), "--g", path("G.txt"), "--json"} + both);
    EXPECT_EQ(checkIds(json(environment)), QStringList{"E-semidefinite"});
}

// 2. Group separators were read as numbers: "1,400" is now no number.
TEST_F(FindingsTest, GroupSeparatorsAreNotReadAsNumbers)
{
    const auto option = run(QStringList{"--p", path("P.zev"), "--g", path("G.zev"), "--intensity", "1,400"} + both);
    EXPECT_EQ(option.status, 64);
    EXPECT_TRUE(option.errorOutput.startsWith("zev-index: --intensity takes one number"));
    writeZev(path("P4000.zev"), {{"4,000", "1", "0"}, {"1", "9", "1"}, {"0", "1", "16"}});
    const auto cell = run(QStringList{"--p", path("P4000.zev"), "--g", path("G.zev"), "--json"} + both);
    EXPECT_EQ(cell.status, 2);
    EXPECT_TRUE(json(cell)["messages"][0].toObject()["text"].toString().endsWith("Type mismatch"));
}

// 3. Ill-conditioning was silent: it is now a data check.
TEST_F(FindingsTest, IllConditioningIsReported)
{
    const double r = 0.9999999999999999;
    writeText(path("Pr.txt"), rows({{1, r}, {r, 1}}));
    writeText(path("Gr.txt"), rows({{0.3, 0.3 * r}, {0.3 * r, 0.3}}));
    const auto nearlyOne = run(QStringList{"--p", path("Pr.txt"), "--g", path("Gr.txt"), "--json"} + both);
    EXPECT_EQ(checkIds(json(nearlyOne)), QStringList{"P-definite"});
    std::vector<std::vector<double>> hilbert(10, std::vector<double>(10));
    std::vector<std::vector<double>> genetic = hilbert;
    for (int j = 0; j < 10; ++j)
        for (int k = 0; k < 10; ++k) {
            hilbert[j][k] = 1.0 / (j + k + 1);
            genetic[j][k] = 0.3 / (j + k + 1);
        }
    writeText(path("H.txt"), rows(hilbert));
    writeText(path("GH.txt"), rows(genetic));
    const auto outcome = run({"--p", path("H.txt"), "--g", path("GH.txt"), "--criterion", "1,2,3,4,5,6,7,8,9,10",
                              "--objective", "1", "--json"});
    EXPECT_EQ(checkIds(json(outcome)), QStringList{"P11-condition"});
}

// 4. The plain-text matrix reader reshaped data: a row of the wrong length is now refused.
TEST_F(FindingsTest, APlainTextMatrixOfTheWrongShapeIsRefused)
{
    writeText(path("reshaped.txt"), "4,5 1 0\n1 9,2 1\n0 1 16\n");
    const auto outcome = run(QStringList{"--p", path("reshaped.txt"), "--g", path("G.zev")} + both);
    EXPECT_EQ(outcome.status, 64);
    EXPECT_TRUE(outcome.errorOutput.startsWith("zev-index: " + path("reshaped.txt")
                                               + ", line 1: 4 numbers where a 3 × 3 matrix needs 3\n"));
}

// 5. A failed write of the report exited 0: it now exits 74.
TEST_F(FindingsTest, AFailedWriteOfTheReportIsAnError)
{
    QStringList arguments = worked("general");
    for (const QStringList &form : {arguments, arguments.mid(0, arguments.size() - 1)}) {
        for (const QString &redirect : {QString(">/dev/full"), QString(">&-")}) {
            const ProcessRun failed = runProgram(form, redirect);
            EXPECT_EQ(failed.status, 74) << redirect.toStdString();
            EXPECT_TRUE(failed.errorOutput.startsWith("zev-index: the output could not be written: "))
                << failed.errorOutput.toStdString();
        }
    }
    EXPECT_EQ(runProgram(arguments, ">/dev/null").status, 0);
}

// 6. A short --weights list was padded: it is now refused.
TEST_F(FindingsTest, AShortWeightsListIsRefused)
{
    const auto outcome = run({"--p", path("P.zev"), "--g", path("G.zev"), "--traits", "3", "--weights", "0",
                              "--criterion", "1", "--objective", "1"});
    EXPECT_EQ(outcome.status, 64);
    EXPECT_TRUE(outcome.errorOutput.startsWith("zev-index: --weights gives 1 weight for 3 traits"));
}

// 7. Saving onto a special file replaced it: it is now refused.
TEST_F(FindingsTest, SavingOntoASpecialFileLeavesIt)
{
    const QString fifo = path("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile::link(fifo, path("link-to-fifo"));
    QString error;
    EXPECT_FALSE(MatrixDataFile::write(fifo, "1", &error));
    EXPECT_EQ(error, fifo + " is not a regular file");
    EXPECT_FALSE(MatrixDataFile::write(path("link-to-fifo"), "1"));
    EXPECT_TRUE(isFifo(fifo));
    QDir(m_dir.path()).mkdir("folder");
    EXPECT_FALSE(SafeSave::write(path("folder"), "1"));
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    EXPECT_TRUE(MatrixDataFile::write(path("new.zev"), "1"));
    EXPECT_TRUE(MatrixDataFile::write(path("new.zev"), "2"));
}

// 8. Input size was unbounded: a device, a FIFO or a huge file is now refused.
TEST_F(FindingsTest, InputSizeIsBounded)
{
    const QString fifo = path("input-fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    writeText(path("ten-megabytes.txt"), QByteArray(10 * 1024 * 1024, '1'));
    for (const QString &file : {QString("/dev/zero"), fifo, path("ten-megabytes.txt")}) {
        const auto outcome = run(QStringList{"--p", file, "--g", path("G.zev")} + both);
        EXPECT_EQ(outcome.status, 66) << file.toStdString();
        EXPECT_TRUE(outcome.errorOutput.startsWith("zev-index: the P matrix file " + file + " cannot be read: "));
    }
}

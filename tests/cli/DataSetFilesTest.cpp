// zev-index with published parameters (--parameters) and data set files
// (--data, --save-data).

#include "cli/IndexCommand.h"
#include "dataset/DataSetFile.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zev;

namespace {

// The hand-worked parameters of the core tests (σ = 10, 2, 3; h² = 0.25,
// 0.36, 0.49) as a lower-triangle file, and the P and G worked from them.
const QByteArray kParameters = "trait,sd,h2\n"
                               "Weight,10,0.25\n"
                               "Height,2,0.36\n"
                               "Girth,3,0.49\n"
                               "phenotypic correlations\n"
                               "1\n0.5,1\n-0.2,0.3,1\n"
                               "genetic correlations\n"
                               "1\n0.4,1\n-0.5,0.1,1\n";
// Each phenotypic covariance is r·σj·σk. For example, P(1,2) = 0.5·10·2 = 10 and P(1,3) =
// −0.2·10·3 = −6.
const QByteArray kP = "100 10 -6\n10 4 1.8\n-6 1.8 9\n";
// The genetic deviations are σ·√h² = 5, 1.2 and 2.1. So G(1,2) = 0.4·5·1.2 = 2.4 and G(2,3) =
// 0.1·1.2·2.1 = 0.252.
const QByteArray kG = "25 2.4 -5.25\n2.4 1.44 0.252\n-5.25 0.252 4.41\n";

// Each test gets its own temporary folder. Input files are written there, and the command runs
// in-process with its output captured in an Outcome.
class DataSetFilesTest : public ::testing::Test {
protected:
    // If the folder could not be made, the test stops before any file is written.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Writes the bytes under the given name and returns the file's path, ready to pass as an
    // option value.
    QString write(const char *name, const QByteArray &bytes) const { return m_dir.write(name, bytes); }

    // Gives a path inside the folder without creating the file, for outputs the command itself
    // must write.
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    // Prepends the program name the way argv[0] carries it. A new IndexCommand is made for each
    // run, so no state passes between runs.
    static IndexCommand::Outcome run(QStringList arguments)
    {
        arguments.prepend(QStringLiteral("zev-index"));
        return IndexCommand().execute(arguments);
    }

    // If standard output is not valid JSON, this yields an empty object, so the checks on its keys
    // fail instead of crashing.
    static QJsonObject json(const IndexCommand::Outcome &outcome)
    {
        return QJsonDocument::fromJson(outcome.output.toUtf8()).object();
    }

    // A request over the three traits: weights, an intensity of 1.4, the criterion, objective and
    // correlated traits, and JSON output.
    static QStringList request()
    {
        return {"--weights",   "1,-2,0.5", "--intensity",  "1.4", "--criterion", "1,2,3",
                "--objective", "1,2",      "--correlated", "3",   "--json"};
    }

    test::TestFolder m_dir;
};

TEST_F(DataSetFilesTest, ParametersBuildTheIndexOfTheCovariancesWorkedFromThem)
{
    const IndexCommand::Outcome fromParameters =
        run(QStringList{"--parameters", write("parameters.csv", kParameters)} + request());
    const IndexCommand::Outcome fromMatrices =
        run(QStringList{"--p", write("P.txt", kP), "--g", write("G.txt", kG)} + request());
    ASSERT_EQ(fromParameters.status, IndexCommand::Completed) << fromParameters.errorOutput.toStdString();
    EXPECT_TRUE(json(fromParameters).contains(QStringLiteral("general")));
    // Identical output shows that parameters are turned into exactly the matrices worked by hand.
    EXPECT_EQ(fromParameters.output, fromMatrices.output);
}

TEST_F(DataSetFilesTest, SavedDataAloneRepeatsTheRun)
{
    // Only a path. The --save-data option must create the file.
    const QString saved = path("set.zevset");
    const IndexCommand::Outcome first =
        run(QStringList{"--parameters", write("parameters.csv", kParameters), "--save-data", saved, "--kind",
                        "restricted", "--restricted", "2", "--decimals", "6", "--show", "p,w"}
            + request());
    ASSERT_EQ(first.status, IndexCommand::Completed) << first.errorOutput.toStdString();
    // Only the file and --json are given. The kind, restricted trait, decimals and shown sections
    // must come from the file for the output to match.
    const IndexCommand::Outcome again = run({"--data", saved, "--json"});
    EXPECT_EQ(again.status, IndexCommand::Completed) << again.errorOutput.toStdString();
    EXPECT_EQ(again.output, first.output);

    // The file holds the names, the request and the data as the run had them.
    QString error;
    const std::optional<SavedDataSet> set = DataSetFile::read(saved, QLocale::c(), &error);
    ASSERT_TRUE(set) << error.toStdString();
    EXPECT_EQ(set->data.traitNames, (QStringList{"Weight", "Height", "Girth"}));
    // Cells are kept as text in 0-based rows, so [1][2] is P(2,3) = 1.8 as worked from the
    // parameters.
    EXPECT_EQ(set->data.P[1][2], QStringLiteral("1.8"));
    EXPECT_EQ(set->data.weights.mid(0, 3), (QStringList{"1", "-2", "0.5"}));
    // "--kind restricted" is stored as IndexKind::CompletelyRestricted.
    EXPECT_EQ(set->request.kind, IndexKind::CompletelyRestricted);
    EXPECT_EQ(set->request.restricted, QStringList{"2"});
    EXPECT_EQ(set->request.decimals, 6);
    // "--show p,w" is stored as one flag per report section.
    EXPECT_EQ(set->request.sections, (std::array<bool, kReportSections>{true, false, true, false}));
}

TEST_F(DataSetFilesTest, OptionsOnTheCommandLineTakePrecedenceOverTheRequestItHolds)
{
    const QString saved = path("set.zevset");
    ASSERT_EQ(
        run(QStringList{"--parameters", write("parameters.csv", kParameters), "--save-data", saved} + request()).status,
        IndexCommand::Completed);
    // The kind, restricted trait and intensity come from the command line, and everything else
    // comes from the file.
    const IndexCommand::Outcome changed =
        run({"--data", saved, "--kind", "restricted", "--restricted", "2", "--intensity", "2", "--json"});
    EXPECT_EQ(changed.status, IndexCommand::Completed) << changed.errorOutput.toStdString();
    const QJsonObject result = json(changed);
    EXPECT_FALSE(result.contains(QStringLiteral("general")));
    ASSERT_TRUE(result.contains(QStringLiteral("restricted")));
    // The response of the restricted trait 2 is held at zero.
    EXPECT_NEAR(result.value("restricted").toObject().value("Rsp").toArray()[1].toDouble(), 0.0, 1e-12);

    const IndexCommand::Outcome general = run({"--data", saved, "--json"});
    // 2.8 is twice the saved 1.4, and the expected DH doubles with it, so the command-line
    // intensity must replace the saved one.
    const IndexCommand::Outcome twice = run({"--data", saved, "--intensity", "2.8", "--json"});
    EXPECT_NEAR(json(twice).value("general").toObject().value("DH").toDouble(),
                2 * json(general).value("general").toObject().value("DH").toDouble(), 1e-12);
}

struct StatusCase {
    const char *name;
    // Each placeholder is replaced with the path of a file written by the test, before the run.
    QStringList arguments; ///< PARAMETERS, BAD, SET, LATER and CUT stand for files of the fixture
    int status;
    QString firstLine; ///< of standard error; DIR stands for the fixture's folder
};

// Runs each table row as its own test, using the same folder helpers as the fixture.
class DataSetFilesStatusTest : public DataSetFilesTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(DataSetFilesStatusTest, ExitsWithTheStatusAndSaysWhy)
{
    // Starts from a default SavedDataSet. The replacements below match the exact "key": value
    // spacing that toJson writes, and a replace that finds no match leaves the bytes unchanged.
    QByteArray set = DataSetFile::toJson(SavedDataSet(), QLocale::c());
    set.replace("\"totalTraits\": \"\"", "\"totalTraits\": \"1\"");
    QStringList arguments = GetParam().arguments;
    // Every file is written for every row, whether or not that row's arguments use it.
    arguments.replaceInStrings("PARAMETERS", write("parameters.csv", kParameters));
    // Replacing "0.36" with "36" makes Height's heritability 36, outside 0 to 1.
    arguments.replaceInStrings("BAD", write("bad.csv", QByteArray(kParameters).replace("0.36", "36")));
    arguments.replaceInStrings("SET", write("set.zevset", set));
    // Same contents as SET, but with the format version raised from 1 to 7.
    arguments.replaceInStrings("LATER",
                               write("later.zevset", QByteArray(set).replace("\"version\": 1", "\"version\": 7")));
    // Keeps only the first 40 bytes, so the JSON ends inside an object.
    arguments.replaceInStrings("CUT", write("cut.zevset", set.left(40)));
    arguments.replaceInStrings("DIR", m_dir.path());
    // A folder named like a data set file, so that opening it must fail as not a regular file.
    QDir(m_dir.path()).mkdir(QStringLiteral("folder.zevset"));
    const IndexCommand::Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, GetParam().status);
    // Only the first line of standard error is compared. DIR in the expected line becomes the
    // folder's path, as it did in the arguments.
    EXPECT_EQ(outcome.errorOutput.section(QLatin1Char('\n'), 0, 0),
              QString(GetParam().firstLine).replace("DIR", m_dir.path()));
    // Every row is a failure, and standard output must stay empty for each one.
    EXPECT_EQ(outcome.output, QString());
}

// The last argument names each test after its row, so every name must be unique and usable as a
// test name.
INSTANTIATE_TEST_SUITE_P(
    Table, DataSetFilesStatusTest,
    ::testing::Values(
        StatusCase{"ParametersRefused",
                   {"--parameters", "BAD"},
                   IndexCommand::InputRefused,
                   "zev-index: bad.csv: Line 3: the heritability of \"Height\" is 36; a heritability lies between 0 "
                   "and 1."},
        StatusCase{"ParametersUnreadable",
                   {"--parameters", "DIR/none.csv"},
                   IndexCommand::InputUnreadable,
                   "zev-index: the parameters file DIR/none.csv cannot be read: no such file"},
        StatusCase{"DataOfALaterVersion",
                   {"--data", "LATER"},
                   IndexCommand::InputRefused,
                   "zev-index: later.zevset cannot be opened as a data set: it was written by a later version of ZEV "
                   "(data set format 7; this version of ZEV reads format 1)."},
        StatusCase{"DataCutShort",
                   {"--data", "CUT"},
                   IndexCommand::InputRefused,
                   "zev-index: cut.zevset cannot be opened as a data set: it is damaged or cut short (unterminated "
                   "object at character 40)."},
        StatusCase{"DataUnreadable",
                   {"--data", "DIR/folder.zevset"},
                   IndexCommand::InputUnreadable,
                   "zev-index: the data set file DIR/folder.zevset cannot be read: not a regular file"},
        StatusCase{"TwoSources",
                   {"--data", "SET", "--parameters", "PARAMETERS"},
                   IndexCommand::UsageError,
                   "zev-index: give the data set one way: --p and --g, --trial, --parameters or --data"},
        StatusCase{"NoSource",
                   {"--criterion", "1"},
                   IndexCommand::UsageError,
                   "zev-index: --p and --g are required (or --trial, --parameters or --data)"},
        StatusCase{"SaveOntoAFolder",
                   {"--data", "SET", "--save-data", "DIR"},
                   IndexCommand::OutputError,
                   "zev-index: the data set could not be saved to DIR: DIR is not a regular file"}),
    [](const ::testing::TestParamInfo<StatusCase> &info) { return info.param.name; });

} // namespace

// zev-index --trial: a field trial in place of --p and --g.

#include "cli/IndexCommand.h"
#include "support/TestFolder.h"
#include "support/TextAssertions.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace zev;

namespace {

// The hand-worked trial of the trial tests (sums shown there): P = MPG/3 =
// 16/3, 64/9, 268/27, G = 85/18, 257/36, 17/2, E = 11/6, −1/12, 77/18.
const QByteArray kTrial = "genotype,rep,yield,height\n"
                          "G1,1,10,20\nG1,2,12,23\nG1,3,11,21\n"
                          "G2,1,14,25\nG2,2,15,24\nG2,3,16,29\n"
                          "G3,1,9,18\nG3,2,10,22\nG3,3,14,20\n";

// Tests write their CSV files through m_dir and run the command in process; SetUp stops a test
// before its body runs if the folder is not valid.
class TrialCommandTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Returns the path of the written file, which the tests hand to --trial.
    QString write(const char *name, const QByteArray &bytes) { return m_dir.write(name, bytes); }

    IndexCommand::Outcome run(QStringList arguments) const
    {
        // The program name goes first, so the tests' lists hold only options.
        arguments.prepend(QStringLiteral("zev-index"));
        return IndexCommand().execute(arguments);
    }

    // A parse error is reported with the raw output but does not stop the test; a failed parse
    // leaves an empty object.
    static QJsonObject json(const IndexCommand::Outcome &outcome)
    {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(outcome.output.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << outcome.output.toStdString();
        return doc.object();
    }

    // Compares a JSON array of rows with expected numbers to 1e-12 after asserting the row count;
    // the column count of each row is taken from expected.
    static void expectRows(const QJsonValue &rows, const std::vector<std::vector<double>> &expected)
    {
        const QJsonArray array = rows.toArray();
        ASSERT_EQ(array.size(), static_cast<qsizetype>(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i)
            for (size_t j = 0; j < expected[i].size(); ++j)
                EXPECT_NEAR(array[i].toArray()[j].toDouble(), expected[i][j], 1e-12) << i << "," << j;
    }

    test::TestFolder m_dir;
};

TEST_F(TrialCommandTest, KindTrialPrintsTheAnalysisAsJson)
{
    // Only the analysis: --kind trial with no criterion or objective.
    const IndexCommand::Outcome outcome = run({"--trial", write("trial.csv", kTrial), "--kind", "trial", "--json"});
    ASSERT_EQ(outcome.status, IndexCommand::Completed) << outcome.errorOutput.toStdString();
    const QJsonObject root = json(outcome);
    // QJsonObject keeps its keys sorted, so both lists are alphabetical with capitals first.
    EXPECT_EQ(root.keys(), QStringList({"dataChecks", "messages", "trial"}));
    const QJsonObject trial = root.value("trial").toObject();
    EXPECT_EQ(trial.keys(),
              QStringList({"B",
                           "E",
                           "F",
                           "G",
                           "GE",
                           "P",
                           "basis",
                           "blups",
                           "converged",
                           "cv",
                           "duplicatedPlots",
                           "environments",
                           "flags",
                           "genotypeMeans",
                           "genotypes",
                           "h2",
                           "iterations",
                           "logLikelihood",
                           "lsd",
                           "means",
                           "method",
                           "missingPlots",
                           "missingValues",
                           "model",
                           "notes",
                           "p",
                           "replications",
                           "sem",
                           "traits"}));
    EXPECT_EQ(trial.value("method").toString(), QStringLiteral("anova"));
    EXPECT_EQ(trial.value("duplicatedPlots").toInt(), 0);
    // GE and blups are null here: the trial has one environment and the method is anova; the joint
    // and REML tests below show them as arrays.
    EXPECT_TRUE(trial.value("GE").isNull());
    EXPECT_TRUE(trial.value("blups").isNull());
    // Without --trial-traits the traits keep the file's column order.
    EXPECT_EQ(trial.value("traits").toVariant().toStringList(), QStringList({"yield", "height"}));
    EXPECT_EQ(trial.value("genotypes").toVariant().toStringList(), QStringList({"G1", "G2", "G3"}));
    // Replications are labels, kept as the file's strings.
    EXPECT_EQ(trial.value("replications").toVariant().toStringList(), QStringList({"1", "2", "3"}));
    EXPECT_EQ(trial.value("basis").toString(), QStringLiteral("mean"));
    // Yield: SSG = 3 · (2 · 16/9 + 64/9) = 32 so MSG = 16, SSE = 50 − 32 − 32/3 = 22/3 on 4
    // degrees of freedom so E = 11/6, G = (16 − 11/6)/3 = 85/18 and P = G + E/3 = 16/3 on the mean
    // basis.
    expectRows(trial.value("P"), {{16.0 / 3, 64.0 / 9}, {64.0 / 9, 268.0 / 27}});
    expectRows(trial.value("G"), {{85.0 / 18, 257.0 / 36}, {257.0 / 36, 17.0 / 2}});
    expectRows(trial.value("E"), {{11.0 / 6, -1.0 / 12}, {-1.0 / 12, 77.0 / 18}});
    expectRows(trial.value("genotypeMeans"), {{11, 64.0 / 3}, {15, 26}, {11, 20}});
    // F = MSG/MSE = 96/11; for 2 and 4 degrees of freedom p = (1 + F/2)^−2 = (59/11)^−2 =
    // 121/3481; h2 = G/P = (85/18)/(16/3) = 85/96.
    expectRows(
        QJsonArray{trial.value("means"), trial.value("F"), trial.value("p"), trial.value("h2")},
        {{37.0 / 3, 202.0 / 9}, {96.0 / 11, 536.0 / 77}, {121.0 / 3481, 5929.0 / 119025}, {85.0 / 96, 459.0 / 536}});
    // sem = √(MSE/3) = √(11/18), the standard error of a genotype mean over three replications.
    EXPECT_NEAR(trial.value("sem").toArray()[0].toDouble(), std::sqrt(11.0 / 18), 1e-12);
    // The estimated genotypic correlation is 1.1268: a flag and a data check.
    const QJsonArray flags = trial.value("flags").toArray();
    // The one excess is reported twice, as a trial flag and as a data check, under the same id.
    ASSERT_EQ(flags.size(), 1);
    EXPECT_EQ(flags[0].toObject().value("flag").toString(), QStringLiteral("G-correlation"));
    const QJsonArray checks = root.value("dataChecks").toArray();
    ASSERT_EQ(checks.size(), 1);
    EXPECT_EQ(checks[0].toObject().value("check").toString(), QStringLiteral("G-correlation"));
}

TEST_F(TrialCommandTest, KindTrialPrintsTheAnalysisAloneAsText)
{
    const IndexCommand::Outcome outcome = run({"--trial", write("trial.csv", kTrial), "--kind", "trial"});
    ASSERT_EQ(outcome.status, IndexCommand::Completed);
    // The text report opens with three blank lines and a rule of 119 asterisks before the title;
    // trait headings name each trait by number and name.
    EXPECT_TRUE(outcome.output.startsWith(QStringLiteral("\n\n\n") + QString(119, QLatin1Char('*'))
                                          + QStringLiteral("\nField Trial Analysis : Randomised Complete Blocks\n")));
    EXPECT_CONTAINS(outcome.output, QStringLiteral("\nTrait 2 : height\n"));
    EXPECT_FALSE(outcome.output.contains(QLatin1Char('\r')));
    // The analysis alone: no index report follows.
    EXPECT_FALSE(outcome.output.contains(QStringLiteral("Selection Criterion")));
    // The only text on standard error is the correlation warning; G(1,2) = 257/36 is printed to 15
    // significant digits, the square root to 6.
    EXPECT_EQ(outcome.errorOutput,
              QStringLiteral("Warning: Genetic correlation of traits 1 (yield) and 2 (height) is 1.1268 (|G(1,2)| = "
                             "7.13888888888889 is larger than \u221a(G(1,1)\u00b7G(2,2)) = 6.33553).\n"));
}

TEST_F(TrialCommandTest, TheTrialsPAndGBuildTheIndexAsTheirGridTextsWould)
{
    const QString trial = write("trial.csv", kTrial);
    // The same data set typed into the grids: the general number text.
    const QString p = write("P.txt", "5.33333333333333 7.11111111111111\n7.11111111111111 9.92592592592593\n");
    const QString g = write("G.txt", "4.72222222222222 7.13888888888889\n7.13888888888889 8.5\n");
    const QStringList request = {"--weights", "1,2", "--criterion", "1,2", "--objective", "1,2", "--json"};

    // The same request runs once from the trial and once from the grid texts.
    const IndexCommand::Outcome fromTrial = run(QStringList{"--trial", trial} + request);
    const IndexCommand::Outcome fromGrids = run(QStringList{"--p", p, "--g", g} + request);
    ASSERT_EQ(fromTrial.status, IndexCommand::Completed) << fromTrial.errorOutput.toStdString();
    // Apart from the trial member and the data checks, both documents must match exactly, so the
    // index from the trial's matrices must be the one built from these texts.
    QJsonObject withTrial = json(fromTrial);
    QJsonObject withGrids = json(fromGrids);
    EXPECT_TRUE(withTrial.contains("trial"));
    withTrial.remove("trial");
    // The same data check fails (a genotypic correlation of 1.1268); the
    // trial's sentence also names its traits.
    ASSERT_EQ(withTrial.value("dataChecks").toArray().size(), 1);
    ASSERT_EQ(withGrids.value("dataChecks").toArray().size(), 1);
    // Only the check id is compared, since the sentences differ.
    EXPECT_EQ(withTrial.value("dataChecks")[0].toObject().value("check"),
              withGrids.value("dataChecks")[0].toObject().value("check"));
    withTrial.remove("dataChecks");
    withGrids.remove("dataChecks");
    EXPECT_EQ(withTrial, withGrids);

    const IndexCommand::Outcome text =
        run({"--trial", trial, "--weights", "1,2", "--criterion", "1,2", "--objective", "1,2"});
    // The text report puts the trial's analysis before the index report.
    const qsizetype analysis = text.output.indexOf(QStringLiteral("Field Trial Analysis"));
    const qsizetype report = text.output.indexOf(QStringLiteral("Traits in the Selection Criterion"));
    EXPECT_GE(analysis, 0);
    EXPECT_GT(report, analysis);
}

TEST_F(TrialCommandTest, ColumnsTraitsEnvironmentAndBasisAreChosenByName)
{
    // Header names differ in case from the options, and the yield column carries "|CO_1:1" after
    // its name; Location holds environments A and B.
    QByteArray two = "Location,Variety,Block,Yield|CO_1:1,Height\n";
    two += "A,v1,1,1,5\nA,v1,2,2,6\nA,v2,1,3,5\nA,v2,2,5,7\n";
    two += "B,v1,1,1,1\nB,v1,2,2,2\nB,v2,1,3,4\nB,v2,2,4,5\n";
    const QString file = write("two.csv", two);
    // Column options and trait names match ignoring case; traits come out in the order of
    // --trial-traits, under the names before "|".
    const IndexCommand::Outcome outcome =
        run({"--trial", file, "--genotype", "variety", "--replication", "BLOCK", "--trial-traits", "height,yield",
             "--environment", "B", "--basis", "plot", "--kind", "trial", "--json"});
    ASSERT_EQ(outcome.status, IndexCommand::Completed) << outcome.errorOutput.toStdString();
    const QJsonObject trial = json(outcome).value("trial").toObject();
    EXPECT_EQ(trial.value("traits").toVariant().toStringList(), QStringList({"Height", "Yield"}));
    EXPECT_EQ(trial.value("environment").toString(), QStringLiteral("B"));
    EXPECT_EQ(trial.value("basis").toString(), QStringLiteral("plot"));
    // Environment B's yields 1, 2, 3, 4 and heights 1, 2, 4, 5.
    EXPECT_DOUBLE_EQ(trial.value("means").toArray()[0].toDouble(), 3.0);
    // means follow the trait order: Height's mean 3 first, Yield's 2.5 second.
    EXPECT_DOUBLE_EQ(trial.value("means").toArray()[1].toDouble(), 2.5);
}

TEST_F(TrialCommandTest, NegativeGenotypicVarianceIsFlaggedInJsonAndOnStandardError)
{
    // Means 12, 11.5, 12 give MSG = 1/6; with replication means 35/3 and 12, SSE = 65/6 − 1/3 −
    // 1/6 = 31/3 on 2 degrees of freedom, so G = (1/6 − 31/6)/2 = −2.5.
    const QString file = write("neg.csv", "entry,rep,weight\nA,1,10\nA,2,14\nB,1,12\nB,2,11\nC,1,13\nC,2,11\n");
    const IndexCommand::Outcome outcome = run({"--trial", file, "--kind", "trial", "--json"});
    ASSERT_EQ(outcome.status, IndexCommand::Completed);
    const QJsonArray flags = json(outcome).value("trial").toObject().value("flags").toArray();
    ASSERT_EQ(flags.size(), 1);
    EXPECT_EQ(flags[0].toObject().value("flag").toString(), QStringLiteral("negative-genotypic-variance"));
    EXPECT_EQ(flags[0].toObject().value("trait").toString(), QStringLiteral("weight"));
    // The warning names the trait by number and quoted name.
    EXPECT_TRUE(outcome.errorOutput.startsWith(QStringLiteral("Warning: The genotypic variance of trait 1 "
                                                              "(\"weight\") is negative (-2.5)")));
}

TEST_F(TrialCommandTest, UndefinedNumbersAreNullInJson)
{
    // Grand mean 0 leaves cv undefined; SSE = SST − SSG − SSR = 8 − 4 − 4 = 0 makes MSE 0, so F
    // and p are undefined too, and each is written as null.
    const QString file = write("flat.csv", "geno,rep,a\nG1,1,-2\nG1,2,0\nG2,1,0\nG2,2,2\n");
    const QJsonObject trial = json(run({"--trial", file, "--kind", "trial", "--json"})).value("trial").toObject();
    EXPECT_TRUE(trial.value("F").toArray()[0].isNull());
    EXPECT_TRUE(trial.value("p").toArray()[0].isNull());
    EXPECT_TRUE(trial.value("cv").toArray()[0].isNull());
}

// One row of the table below; name becomes the test's name, so it must be a valid identifier.
struct StatusCase {
    const char *name;
    QStringList arguments; ///< "TRIAL" stands for the hand-worked trial file, "BAD" for one refused
    int status;
    QString firstLine; ///< the first line of standard error
};

class TrialCommandStatusTest : public TrialCommandTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(TrialCommandStatusTest, ExitsWithTheStatusAndSaysWhy)
{
    // The refused file loses G3's height in replication 2 and writes NA for it in replication 3.
    QByteArray bad = kTrial;
    bad.replace("G3,2,10,22", "G3,2,10");
    bad.replace("G3,3,14,20", "G3,3,14,NA");
    const QString trial = write("trial.csv", kTrial);
    const QString refused = write("bad.csv", bad);
    QStringList arguments = GetParam().arguments;
    // Placeholders become paths only here, since the files are written inside the test.
    arguments.replaceInStrings(QStringLiteral("TRIAL"), trial);
    arguments.replaceInStrings(QStringLiteral("BAD"), refused);
    const IndexCommand::Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, GetParam().status);
    EXPECT_EQ(outcome.errorOutput.section(QLatin1Char('\n'), 0, 0), GetParam().firstLine);
    // No case writes anything to standard output.
    EXPECT_EQ(outcome.output, QString());
}

INSTANTIATE_TEST_SUITE_P(
    Table, TrialCommandStatusTest,
    ::testing::Values(
        StatusCase{"Refused",
                   {"--trial", "BAD", "--method", "anova", "--kind", "trial"},
                   IndexCommand::InputRefused,
                   "zev-index: bad.csv: Line 9, column \"height\": the value of genotype \"G3\" in replication \"2\" "
                   "is missing."},
        StatusCase{"Unreadable",
                   {"--trial", "/nonexistent/t.csv", "--kind", "trial"},
                   IndexCommand::InputUnreadable,
                   "zev-index: /nonexistent/t.csv cannot be opened: No such file or directory."},
        StatusCase{"UnknownColumn",
                   {"--trial", "TRIAL", "--genotype", "line", "--kind", "trial"},
                   IndexCommand::UsageError,
                   "zev-index: --genotype: the trial has no column \"line\"; its columns are \"genotype\", \"rep\", "
                   "\"yield\", \"height\""},
        StatusCase{"UnknownTrait",
                   {"--trial", "TRIAL", "--trial-traits", "yield,weight", "--kind", "trial"},
                   IndexCommand::UsageError,
                   "zev-index: --trial-traits: the trial has no trait \"weight\"; it offers \"yield\", \"height\""},
        StatusCase{"NoEnvironmentToChoose",
                   {"--trial", "TRIAL", "--environment", "A", "--kind", "trial"},
                   IndexCommand::UsageError,
                   "zev-index: --environment: the trial holds a single environment"},
        StatusCase{"TrialBesideP",
                   {"--trial", "TRIAL", "--p", "P.zev", "--criterion", "1", "--objective", "1"},
                   IndexCommand::UsageError,
                   "zev-index: --trial takes the place of --p and --g; give one or the other"},
        StatusCase{"KindTrialWithoutTrial",
                   {"--p", "P", "--g", "G", "--kind", "trial"},
                   IndexCommand::UsageError,
                   "zev-index: --kind trial needs --trial FILE"},
        StatusCase{"TrialOptionWithoutTrial",
                   {"--p", "P", "--g", "G", "--basis", "plot"},
                   IndexCommand::UsageError,
                   "zev-index: --basis needs --trial FILE"},
        StatusCase{"BadMethod",
                   {"--trial", "TRIAL", "--method", "blup"},
                   IndexCommand::UsageError,
                   "zev-index: --method takes auto, anova or reml, not \"blup\""},
        StatusCase{"MethodWithoutTrial",
                   {"--p", "P", "--g", "G", "--method", "reml"},
                   IndexCommand::UsageError,
                   "zev-index: --method needs --trial FILE"},
        StatusCase{"ByEnvironmentBuildsNoIndex",
                   {"--trial", "TRIAL", "--by-environment", "--criterion", "1", "--objective", "1"},
                   IndexCommand::UsageError,
                   "zev-index: --by-environment gives one analysis per environment, not an index: use it with "
                   "--kind trial"},
        StatusCase{"ByEnvironmentOrOne",
                   {"--trial", "TRIAL", "--by-environment", "--environment", "1", "--kind", "trial"},
                   IndexCommand::UsageError,
                   "zev-index: --by-environment analyses every environment; --environment chooses one: give one or "
                   "the other"},
        StatusCase{"UnknownBlockColumn",
                   {"--trial", "TRIAL", "--block", "iblock", "--kind", "trial"},
                   IndexCommand::UsageError,
                   "zev-index: --block: the trial has no column \"iblock\"; its columns are \"genotype\", \"rep\", "
                   "\"yield\", \"height\""},
        StatusCase{"UnknownEnvironmentColumn",
                   {"--trial", "TRIAL", "--environment-column", "site", "--kind", "trial"},
                   IndexCommand::UsageError,
                   "zev-index: --environment-column: the trial has no column \"site\"; its columns are "
                   "\"genotype\", \"rep\", \"yield\", \"height\""},
        StatusCase{"BadBasis",
                   {"--trial", "TRIAL", "--basis", "plots"},
                   IndexCommand::UsageError,
                   "zev-index: --basis takes mean or plot, not \"plots\""}),
    [](const ::testing::TestParamInfo<StatusCase> &info) { return info.param.name; });

TEST_F(TrialCommandTest, MoreThanTenTraitsOnOfferNeedAChoice)
{
    // Eleven traits t1 to t11 on four plots, every value 1.
    QByteArray wide = "geno,rep";
    for (int k = 1; k <= 11; ++k)
        wide += ",t" + QByteArray::number(k);
    wide += '\n';
    for (const char *plot : {"A,1", "A,2", "B,1", "B,2"})
        wide += QByteArray(plot) + QByteArray(",1").repeated(11) + '\n';
    const QString file = write("wide.csv", wide);
    // With more than ten traits on offer, running without --trial-traits is a usage error listing
    // them all.
    const IndexCommand::Outcome all = run({"--trial", file, "--kind", "trial"});
    EXPECT_EQ(all.status, IndexCommand::UsageError);
    EXPECT_TRUE(
        all.errorOutput.startsWith(QStringLiteral("zev-index: the trial offers 11 traits (\"t1\", \"t2\", "
                                                  "\"t3\", \"t4\", \"t5\", \"t6\", \"t7\", \"t8\", \"t9\", "
                                                  "\"t10\", \"t11\"); choose at most 10 with --trial-traits\n")))
        << all.errorOutput.toStdString();
    // Choosing two, named in any case and order, lets the run complete.
    EXPECT_EQ(run({"--trial", file, "--trial-traits", "t11,T1", "--kind", "trial"}).status, IndexCommand::Completed);
}

// Two years of the hand-worked trial, the second with every yield 2 higher.
QByteArray twoYears(const QByteArray &environmentHeader, const QByteArray &first, const QByteArray &second)
{
    // The environment header comes first, then kTrial's own header; each data line follows the
    // year's text, which may hold several fields, as "Mead,7" does.
    QByteArray text = environmentHeader + "," + kTrial.left(kTrial.indexOf('\n') + 1);
    // kTrial's trailing newline leaves an empty last element, skipped below.
    const QList<QByteArray> lines = kTrial.split('\n').mid(1);
    for (const QByteArray &year : {first, second})
        for (const QByteArray &line : lines) {
            if (line.isEmpty())
                continue;
            QList<QByteArray> fields = line.split(',');
            // fields[2] is yield, the third column of kTrial.
            if (year == second)
                fields[2] = QByteArray::number(fields[2].toInt() + 2);
            text += year + "," + fields.join(',') + "\n";
        }
    return text;
}

TEST_F(TrialCommandTest, AYearColumnIsAnalysedPerYear)
{
    const QString file = write("years.csv", twoYears("year", "1990", "1991"));
    // --by-environment gives a trials array, one analysis per year, beside a refused member.
    const IndexCommand::Outcome outcome = run({"--trial", file, "--by-environment", "--kind", "trial", "--json"});
    ASSERT_EQ(outcome.status, IndexCommand::Completed) << outcome.errorOutput.toStdString();
    const QJsonObject root = json(outcome);
    EXPECT_EQ(root.keys(), QStringList({"refused", "trials"}));
    const QJsonArray trials = root.value("trials").toArray();
    ASSERT_EQ(trials.size(), 2);
    for (int k = 0; k < 2; ++k) {
        const QJsonObject trial = trials[k].toObject();
        EXPECT_EQ(trial.value("environment").toString(), k == 0 ? QStringLiteral("1990") : QStringLiteral("1991"));
        EXPECT_EQ(trial.value("method").toString(), QStringLiteral("anova")); // each year balanced and complete
        // Adding 2 to every yield moves the means and nothing else.
        expectRows(trial.value("G"), {{85.0 / 18, 257.0 / 36}, {257.0 / 36, 17.0 / 2}});
        EXPECT_NEAR(trial.value("means").toArray()[0].toDouble(), 37.0 / 3 + 2 * k, 1e-12);
    }
    // One year alone, by its value.
    const QJsonObject one = json(run({"--trial", file, "--environment", "1991", "--kind", "trial", "--json"}));
    EXPECT_EQ(one.value("trial").toObject().value("environments").toVariant().toStringList(),
              QStringList{QStringLiteral("1991")});
    // The report: one section per year.
    const IndexCommand::Outcome text = run({"--trial", file, "--by-environment", "--kind", "trial"});
    // One report section per year, each headed with its column and value.
    EXPECT_EQ(text.output.count(QStringLiteral("Field Trial Analysis : Randomised Complete Blocks")), 2);
    EXPECT_CONTAINS(text.output, QStringLiteral("Environment : year = 1991\n"));
}

TEST_F(TrialCommandTest, TrialsNumberedInEidAreTheEnvironmentsNotTheirLocations)
{
    // Both years lie at location Mead and are numbered 7 and 8 in eid.
    QByteArray text = twoYears("loc,eid", "Mead,7", "Mead,8");
    const QString file = write("eid.csv", text);
    const QJsonObject trial =
        json(run({"--trial", file, "--environment", "8", "--kind", "trial", "--json"})).value("trial").toObject();
    // Environment 8 is the second year, whose yields are 2 higher: mean 37/3 + 2.
    EXPECT_NEAR(trial.value("means").toArray()[0].toDouble(), 37.0 / 3 + 2, 1e-12);
    const IndexCommand::Outcome byLocation =
        run({"--trial", file, "--environment-column", "LOC", "--environment", "8", "--kind", "trial"});
    EXPECT_EQ(byLocation.status, IndexCommand::UsageError);
    EXPECT_TRUE(byLocation.errorOutput.startsWith(QStringLiteral("zev-index: --environment: the trial holds a single "
                                                                 "environment\n")))
        << byLocation.errorOutput.toStdString();
}

TEST_F(TrialCommandTest, AMistypedLocationIsNamedAndWhatZevDidIsSaid)
{
    const QString file =
        write("mead.csv", "location,genotype,rep,yield\nMead,A,1,10\nMead,A,2,12\nMead,B,1,14\nmead,B,2,15\n");
    const IndexCommand::Outcome outcome = run({"--trial", file, "--kind", "trial", "--json"});
    ASSERT_EQ(outcome.status, IndexCommand::Completed) << outcome.errorOutput.toStdString();
    const QString note = QStringLiteral("Column \"location\" writes \"mead\" on 1 plot (line 5) and \"Mead\" on 3 "
                                        "plots: likely a typing error. ZEV took both as the environment \"Mead\".");
    EXPECT_CONTAINS(outcome.errorOutput, QStringLiteral("Warning: ") + note);
    EXPECT_EQ(json(outcome).value("trial").toObject().value("notes").toVariant().toStringList(), QStringList{note});
}

TEST_F(TrialCommandTest, RemlGivesTheAnalysisOfVarianceOnABalancedCompleteTrial)
{
    const QString file = write("trial.csv", kTrial);
    // Yield alone, so each matrix is 1 × 1.
    const QStringList yield = {"--trial", file, "--trial-traits", "yield", "--kind", "trial", "--json"};
    const QJsonObject reml = json(run(yield + QStringList{"--method", "reml"})).value("trial").toObject();
    EXPECT_EQ(reml.value("method").toString(), QStringLiteral("reml"));
    EXPECT_TRUE(reml.value("converged").toBool());
    EXPECT_GT(reml.value("iterations").toInt(), 0);
    EXPECT_TRUE(reml.value("logLikelihood").isDouble());
    // G = 85/18, E = 11/6, P = 16/3, means 11, 15, 11: the hand-worked analysis of variance.
    for (const QString &method : {QStringLiteral("reml"), QStringLiteral("anova"), QStringLiteral("auto")}) {
        const QJsonObject trial = json(run(yield + QStringList{"--method", method})).value("trial").toObject();
        SCOPED_TRACE(method.toStdString());
        // auto chooses anova for this balanced complete trial; each method reproduces the
        // hand-worked estimates to 1e-9.
        EXPECT_EQ(trial.value("method").toString(), method == QLatin1String("reml") ? method : QStringLiteral("anova"));
        const QJsonValue G = trial.value("G"), E = trial.value("E"), P = trial.value("P");
        EXPECT_NEAR(G.toArray()[0].toArray()[0].toDouble(), 85.0 / 18, 1e-9);
        EXPECT_NEAR(E.toArray()[0].toArray()[0].toDouble(), 11.0 / 6, 1e-9);
        EXPECT_NEAR(P.toArray()[0].toArray()[0].toDouble(), 16.0 / 3, 1e-9);
        const QJsonArray means = trial.value("genotypeMeans").toArray();
        ASSERT_EQ(means.size(), 3);
        EXPECT_NEAR(means[1].toArray()[0].toDouble(), 15, 1e-9);
    }
    // REML also gives one BLUP per genotype, which anova leaves null.
    ASSERT_EQ(reml.value("blups").toArray().size(), 3);
}

TEST_F(TrialCommandTest, MissingPlotsDuplicatedPlotsAndBlocksAreAnalysedByReml)
{
    QByteArray missing = kTrial;
    // Dropping G3's third plot makes the trial incomplete, so auto turns to REML and reports the
    // plot as missing.
    missing.replace("G3,3,14,20\n", "");
    const QJsonObject lost =
        json(run({"--trial", write("lost.csv", missing), "--kind", "trial", "--json"})).value("trial").toObject();
    EXPECT_EQ(lost.value("method").toString(), QStringLiteral("reml"));
    EXPECT_EQ(lost.value("missingPlots").toArray(), QJsonArray({1}));
    EXPECT_EQ(lost.value("missingValues").toArray(), QJsonArray({QJsonArray({0, 0})}));

    // A second row for G1 in replication 1 is counted as one duplicated plot.
    const QJsonObject twice =
        json(run({"--trial", write("twice.csv", kTrial + "G1,1,12,21\n"), "--kind", "trial", "--json"}))
            .value("trial")
            .toObject();
    EXPECT_EQ(twice.value("duplicatedPlots").toInt(), 1);

    // Blocks of two genotypes... in each replication, named by --block.
    QByteArray blocks = "genotype,rep,iblk,yield\n";
    // Yields of G1 to G4 in replications 1 and 2.
    const int yields[4][2] = {{10, 12}, {14, 15}, {9, 11}, {13, 16}};
    for (int rep = 0; rep < 2; ++rep)
        for (int g = 0; g < 4; ++g)
            blocks += QByteArray("G") + QByteArray::number(g + 1) + "," + QByteArray::number(rep + 1) + ","
                + QByteArray::number((g + rep) % 4 / 2 + 1) + "," + QByteArray::number(yields[g][rep]) + "\n";
    const QString file = write("blocks.csv", blocks);
    const IndexCommand::Outcome withBlocks = run({"--trial", file, "--block", "iblk", "--kind", "trial", "--json"});
    ASSERT_EQ(withBlocks.status, IndexCommand::Completed) << withBlocks.errorOutput.toStdString();
    const QJsonObject trial = json(withBlocks).value("trial").toObject();
    EXPECT_EQ(trial.value("method").toString(), QStringLiteral("reml"));
    // Blocks are analysed by REML: the run writes a B array, and --method anova with blocks is
    // refused.
    EXPECT_TRUE(trial.value("B").isArray());
    EXPECT_EQ(run({"--trial", file, "--block", "iblk", "--method", "anova", "--kind", "trial"}).status,
              IndexCommand::InputRefused);
}

TEST_F(TrialCommandTest, SeveralEnvironmentsAreAnalysedJointlyByDefault)
{
    const QString file = write("years.csv", twoYears("year", "1990", "1991"));
    // Two years and no --environment: one joint analysis, by REML.
    const QJsonObject trial =
        json(run({"--trial", file, "--trial-traits", "yield", "--kind", "trial", "--json"})).value("trial").toObject();
    EXPECT_EQ(trial.value("method").toString(), QStringLiteral("reml"));
    EXPECT_EQ(trial.value("environments").toVariant().toStringList(), QStringList({"1990", "1991"}));
    // GE, null for a single environment, is an array here.
    EXPECT_TRUE(trial.value("GE").isArray());
    // The second year is the first plus 2: the interaction sum of squares is
    // 0, so GE lies on its boundary and REML pools it with the error:
    // R = (SSGE + SSE)/(dfGE + dfE) = (0 + 2 · 22/3)/(2 + 8) = 22/15,
    // MSG = 6 · (16 + 64 + 16)/9 / 2 = 32, G = (MSG − R)/6 = 229/45.
    EXPECT_NEAR(trial.value("G").toArray()[0].toArray()[0].toDouble(), 229.0 / 45, 1e-6);
    EXPECT_NEAR(trial.value("E").toArray()[0].toArray()[0].toDouble(), 22.0 / 15, 1e-6);
    EXPECT_NEAR(trial.value("GE").toArray()[0].toArray()[0].toDouble(), 0.0, 1e-6);
}

TEST_F(TrialCommandTest, SeveralEnvironmentsUnderTheAnalysisOfVarianceNeedAChoice)
{
    // No column is named by an option; TRIAL_INSTANCE holds environments 1 and 2.
    QByteArray two = "TRIAL_INSTANCE,GID,REP_NO,GY\n1,1,1,1\n1,1,2,2\n1,2,1,3\n1,2,2,5\n"
                     "2,1,1,1\n2,1,2,2\n2,2,1,3\n2,2,2,4\n";
    const IndexCommand::Outcome outcome =
        run({"--trial", write("two.csv", two), "--method", "anova", "--kind", "trial"});
    EXPECT_EQ(outcome.status, IndexCommand::InputRefused);
    // ANOVA takes one environment, so the run is refused with the file's name, the column and its
    // values.
    EXPECT_EQ(outcome.errorOutput,
              QStringLiteral("zev-index: two.csv: The table holds 2 environments in column \"TRIAL_INSTANCE\" "
                             "(\"1\", \"2\"); ZEV analyses one at a time. Choose one.\n"));
}

} // namespace

// The data set file: what it holds, the round trip, and every refusal.

#include "dataset/DataSetFile.h"

#include "common/NumberText.h"
#include "support/TextAssertions.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zev;

namespace {

SavedDataSet sample()
{
    // Two traits, with every value held as text. The empty middle entries in objective and
    // desiredGains must survive because a later entry is filled. In the written JSON,
    // "economicWeights" is false and "correlated" is an empty list; the refusal cases below search
    // for both.
    SavedDataSet set;
    set.data.total = QStringLiteral("2");
    set.data.P = {{QStringLiteral("4"), QStringLiteral("1.50")}, {QStringLiteral("1.50"), QStringLiteral("9")}};
    set.data.G = {{QStringLiteral("1"), QStringLiteral("0.5")}, {QStringLiteral("0.5"), QStringLiteral("2")}};
    set.data.weights = QStringList{QStringLiteral("1"), QStringLiteral("-0.8")};
    set.data.intensity = QStringLiteral("1.755");
    set.data.traitNames = QStringList{QStringLiteral("Weight"), QStringLiteral("Fat")};
    set.request.criterion = QStringList{QStringLiteral("1"), QStringLiteral("2")};
    set.request.objective = QStringList{QStringLiteral("1"), QString(), QStringLiteral("2")};
    set.request.desiredGains = QStringList{QStringLiteral("1"), QString(), QStringLiteral("0.25")};
    set.request.kind = IndexKind::DesiredGain;
    set.request.sections = {true, true, false, false};
    set.request.decimals = 3;
    return set;
}

void expectSame(const SavedDataSet &a, const SavedDataSet &b)
{
    // The data is compared member by member, and the request as one value with its own equality.
    EXPECT_EQ(a.data.total, b.data.total);
    EXPECT_EQ(a.data.P, b.data.P);
    EXPECT_EQ(a.data.G, b.data.G);
    EXPECT_EQ(a.data.weights, b.data.weights);
    EXPECT_EQ(a.data.intensity, b.data.intensity);
    EXPECT_EQ(a.data.traitNames, b.data.traitNames);
    EXPECT_EQ(a.request, b.request);
}

// Puts the reader's locale in front of the error pointer and defaults it to C, so most tests read
// with a decimal point.
std::optional<SavedDataSet> fromJson(const QByteArray &json, QString *error, const QLocale &locale = QLocale::c())
{
    return DataSetFile::fromJson(json, locale, error);
}

TEST(DataSetFile, HoldsTheDataAndTheRequestAsTextsUnderNamedKeys)
{
    // The JSON is parsed independently here, so the test checks the keys on disk rather than
    // trusting fromJson.
    const QJsonObject root = QJsonDocument::fromJson(DataSetFile::toJson(sample(), QLocale::c())).object();
    EXPECT_EQ(root.value(QStringLiteral("format")).toString(), QStringLiteral("ZEV data set"));
    EXPECT_EQ(root.value(QStringLiteral("version")).toInt(), 1);
    EXPECT_EQ(root.value(QStringLiteral("locale")).toString(), QStringLiteral("C"));
    const QJsonObject data = root.value(QStringLiteral("data")).toObject();
    EXPECT_EQ(data.value(QStringLiteral("totalTraits")).toString(), QStringLiteral("2"));
    // "1.50" keeps its trailing zero because cells are written as texts, not as JSON numbers.
    EXPECT_EQ(data.value(QStringLiteral("P")).toArray()[0].toArray()[1].toString(), QStringLiteral("1.50"));
    EXPECT_EQ(data.value(QStringLiteral("intensity")).toString(), QStringLiteral("1.755"));
    const QJsonObject request = root.value(QStringLiteral("request")).toObject();
    EXPECT_EQ(request.value(QStringLiteral("index")).toString(), QStringLiteral("desired"));
    EXPECT_EQ(request.value(QStringLiteral("decimals")).toInt(), 3);
    EXPECT_TRUE(
        request.value(QStringLiteral("reportSections")).toObject().value(QStringLiteral("geneticMatrix")).toBool());
    // The empty middle entry still counts, so the objective list keeps all 3 entries.
    EXPECT_EQ(request.value(QStringLiteral("objective")).toArray().size(), 3);
}

TEST(DataSetFile, ReadBackUnchangedAndWrittenAgainByteForByte)
{
    QString error;
    const QByteArray first = DataSetFile::toJson(sample(), QLocale::c());
    const std::optional<SavedDataSet> read = fromJson(first, &error);
    ASSERT_TRUE(read) << error.toStdString();
    expectSame(*read, sample());
    // Writing the read-back set again must give identical bytes, so the write side is
    // deterministic and the round trip loses nothing.
    EXPECT_EQ(DataSetFile::toJson(*read, QLocale::c()), first);
}

TEST(DataSetFile, GridsWeightsAndListsAreKeptUpToTheirLastFilledEntry)
{
    SavedDataSet set = sample();
    // As the windows hold them: ten rows of ten cells, ten weight boxes.
    for (QList<QStringList> *grid : {&set.data.P, &set.data.G}) {
        // The sample is padded to the window sizes: every row gets 8 more empty cells, making 10,
        // and the grids get 10 rows.
        for (QStringList &row : *grid)
            row += QStringList(8, QString());
        while (grid->size() < 10)
            grid->append(QStringList(10, QString()));
    }
    (*(&set.data.P))[4][6] = QStringLiteral("left over");
    // The one filled cell is at row 5, column 7 (index 4, 6). When written, P keeps 5 rows and
    // that row keeps 7 cells, while each other row is cut back to its last filled cell. G holds
    // only empty padding, so it returns to the sample's 2×2.
    set.data.weights += QStringList(8, QString());
    set.request.criterion += QStringList(8, QString());
    QString error;
    const std::optional<SavedDataSet> read = fromJson(DataSetFile::toJson(set, QLocale::c()), &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->data.P.size(), 5);
    EXPECT_EQ(read->data.P[4].size(), 7);
    EXPECT_EQ(read->data.P[4][6], QStringLiteral("left over"));
    EXPECT_EQ(read->data.P[0], sample().data.P[0]);
    EXPECT_EQ(read->data.G, sample().data.G);
    EXPECT_EQ(read->data.weights, sample().data.weights);
    EXPECT_EQ(read->request.criterion, sample().request.criterion);
}

TEST(DataSetFile, NumbersWrittenWithADecimalCommaAreRewrittenForAReaderWithAPoint)
{
    SavedDataSet set = sample();
    // The set is written under a German locale, so its numbers carry decimal commas and the file
    // records that locale.
    set.data.P[0][1] = set.data.P[1][0] = QStringLiteral("1,50");
    set.data.intensity = QStringLiteral("1,755");
    set.request.desiredGains[2] = QStringLiteral("0,25");
    set.data.traitNames[1] = QStringLiteral("Fat, %");
    QString error;
    const QByteArray german = DataSetFile::toJson(set, QLocale(QLocale::German, QLocale::Germany));
    const std::optional<SavedDataSet> read = fromJson(german, &error);
    ASSERT_TRUE(read) << error.toStdString();
    // The number is read as a value and written again for the C reader, not given a swapped
    // character: "1,50" becomes "1.5", losing the trailing zero.
    EXPECT_EQ(read->data.P[0][1], QStringLiteral("1.5"));
    EXPECT_EQ(read->data.intensity, QStringLiteral("1.755"));
    EXPECT_EQ(read->request.desiredGains[2], QStringLiteral("0.25"));
    // Trait names are free text, so the comma in "Fat, %" must not be taken as a decimal
    // separator.
    EXPECT_EQ(read->data.traitNames[1], QStringLiteral("Fat, %")); // names are not numbers
    EXPECT_EQ(read->data.P[0][0], QStringLiteral("4"));

    // The reverse direction: the set is written with the C locale and read by a German reader, so
    // points become commas.
    const std::optional<SavedDataSet> back =
        fromJson(DataSetFile::toJson(*read, QLocale::c()), &error, QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->data.intensity, QStringLiteral("1,755"));
}

// The general form has 15 significant digits, but a breeder may paste 17
// from a spreadsheet: 0.1 + 0.2 is 0.30000000000000004 there, a double
// other than 0.3, and 1 + 2^-52 is 1.0000000000000002. Rewritten for a
// reader with decimal commas, each keeps its value to the last bit.
TEST(DataSetFile, NumbersWithMoreThanFifteenDigitsKeepTheirValueWhenRewritten)
{
    SavedDataSet set = sample();
    set.data.P[0][1] = set.data.P[1][0] = QStringLiteral("0.30000000000000004");
    set.data.weights[1] = QStringLiteral("1.0000000000000002");
    const QLocale german(QLocale::German, QLocale::Germany);
    QString error;
    const std::optional<SavedDataSet> read = fromJson(DataSetFile::toJson(set, QLocale::c()), &error, german);
    ASSERT_TRUE(read) << error.toStdString();
    const NumberText numbers(german);
    // Exact equality is meant: the text must parse back to the very same double, not just a close
    // one.
    EXPECT_EQ(numbers.toReal(read->data.P[0][1]), 0.1 + 0.2);
    EXPECT_EQ(numbers.toReal(read->data.P[1][0]), 0.1 + 0.2);
    EXPECT_EQ(numbers.toReal(read->data.weights[1]), 1.0 + 0x1p-52);
    EXPECT_EQ(read->data.intensity, QStringLiteral("1,755")); // 15 digits hold it: the general form
}

TEST(DataSetFile, TheRequestAndTheOptionalDataMayBeLeftOut)
{
    QString error;
    // The smallest accepted file holds only format, version and data with totalTraits, P and G. A
    // missing request yields a default IndexRequest.
    const std::optional<SavedDataSet> read = fromJson(R"({"format": "ZEV data set", "version": 1,
        "data": {"totalTraits": "1", "P": [["4"]], "G": [["1"]]}})",
                                                      &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_TRUE(read->data.traitNames.isEmpty());
    EXPECT_TRUE(read->data.weights.isEmpty());
    EXPECT_EQ(read->data.intensity, QString());
    EXPECT_EQ(read->request, IndexRequest());
}

TEST(DataSetFile, WritesAtomicallyAndReadsAFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.zevset"));
    QString error;
    ASSERT_TRUE(DataSetFile::write(path, sample(), QLocale::c(), &error)) << error.toStdString();
    const std::optional<SavedDataSet> read = DataSetFile::read(path, QLocale::c(), &error);
    ASSERT_TRUE(read) << error.toStdString();
    expectSame(*read, sample());

    // A directory given as the target path is refused with this exact reason, which carries the
    // full path.
    EXPECT_FALSE(DataSetFile::write(dir.path(), sample(), QLocale::c(), &error));
    EXPECT_EQ(error, dir.path() + QStringLiteral(" is not a regular file"));
    EXPECT_FALSE(
        DataSetFile::write(dir.filePath(QStringLiteral("no/such/folder.zevset")), sample(), QLocale::c(), &error));
    // Only the presence of an error is checked for a missing folder, because its wording depends
    // on the system.
    EXPECT_FALSE(error.isEmpty());
}

TEST(DataSetFile, ALaterVersionOrACutShortFileIsRefusedNamingTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.zevset"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray whole = DataSetFile::toJson(sample(), QLocale::c());
    // Half of a valid file is no longer valid JSON.
    file.write(whole.left(whole.size() / 2));
    file.close();
    QString error;
    EXPECT_FALSE(DataSetFile::read(path, QLocale::c(), &error));
    // Only the prefix is compared because the text in brackets comes from the JSON parser. The
    // message begins with the file's name, without its folder.
    EXPECT_TRUE(
        error.startsWith(QStringLiteral("set.zevset cannot be opened as a data set: it is damaged or cut short (")))
        << error.toStdString();

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // This relies on toJson writing "version" with one space after the colon; otherwise nothing
    // would be replaced and the file would be read without error.
    file.write(QByteArray(whole).replace("\"version\": 1", "\"version\": 2"));
    file.close();
    EXPECT_FALSE(DataSetFile::read(path, QLocale::c(), &error));
    EXPECT_EQ(error,
              QStringLiteral("set.zevset cannot be opened as a data set: it was written by a later version of "
                             "ZEV (data set format 2; this version of ZEV reads format 1)."));
}

// The error holds only the reason, because fromJson is not given a file name to put in front of
// it.
struct Refused {
    const char *name;
    QByteArray json;
    QString error;
};

// The sample's JSON with one piece replaced.
QByteArray sampleWith(const char *from, const char *to)
{
    QByteArray json = DataSetFile::toJson(sample(), QLocale::c());
    // If the piece is not in the JSON, the test fails, so a case cannot quietly run on the
    // unchanged sample. Every occurrence of the piece is replaced.
    EXPECT_CONTAINS(json, from) << from;
    return json.replace(from, to);
}

std::vector<Refused> refusedCases()
{
    // The total must be a text from 1 to 10, and the written number 2 is refused as not a text.
    // The lone "9" is P's second row, the row named in its error. Replacing the one "-0.8" with
    // ten entries gives 11 weights in all. The empty "correlated" list is written over two lines
    // with this indentation.
    return {
        {"NotJson", "P,G\n1,2\n", QStringLiteral("it is damaged or cut short (illegal value at character 1)")},
        {"NotAnObject", "[1, 2]", QStringLiteral("it is not a ZEV data set (not a JSON object)")},
        {"OtherFormat", sampleWith("ZEV data set", "something else"),
         QStringLiteral("it is not a ZEV data set (its \"format\" is not \"ZEV data set\")")},
        {"VersionNotANumber", sampleWith("\"version\": 1", "\"version\": \"1\""),
         QStringLiteral("it is damaged: its \"version\" is not a whole number from 1")},
        {"DataMissing", R"({"format": "ZEV data set", "version": 1})",
         QStringLiteral("it is damaged: \"data\" is missing")},
        {"TotalNotANumber", sampleWith("\"totalTraits\": \"2\"", "\"totalTraits\": \"two\""),
         QStringLiteral("it is damaged: its total number of traits \"two\" is not a number from 1 to 10")},
        {"TotalTooLarge", sampleWith("\"totalTraits\": \"2\"", "\"totalTraits\": \"11\""),
         QStringLiteral("it is damaged: its total number of traits \"11\" is not a number from 1 to 10")},
        {"TotalAsNumber", sampleWith("\"totalTraits\": \"2\"", "\"totalTraits\": 2"),
         QStringLiteral("it is damaged: \"data.totalTraits\" is not a text")},
        {"CellNotAText", sampleWith("\"9\"", "9"),
         QStringLiteral("it is damaged: \"data.P row 2\" holds something other than texts")},
        {"GridMissing", sampleWith("\"G\":", "\"H\":"), QStringLiteral("it is damaged: \"data.G\" is missing")},
        {"TooManyWeights",
         sampleWith("\"-0.8\"", "\"2\", \"3\", \"4\", \"5\", \"6\", \"7\", \"8\", \"9\", \"10\", \"11\""),
         QStringLiteral("it is damaged: \"data.economicWeights\" holds 11 entries; there are 10 weight boxes")},
        {"TooManyCorrelated",
         sampleWith("\"correlated\": [\n        ]",
                    "\"correlated\": [\"1\", \"1\", \"1\", \"1\", \"1\", \"1\", \"1\", \"1\", \"1\"]"),
         QStringLiteral("it is damaged: \"request.correlated\" holds 9 entries; there are 8 boxes in its row")},
        {"UnknownIndex", sampleWith("\"desired\"", "\"best\""),
         QStringLiteral("it is damaged: \"request.index\" is not one of general, restricted, partial, desired, all")},
        {"DecimalsOutOfRange", sampleWith("\"decimals\": 3", "\"decimals\": 12"),
         QStringLiteral("it is damaged: \"request.decimals\" is not a whole number from 1 to 10")},
        {"SectionNotABoolean", sampleWith("\"economicWeights\": false", "\"economicWeights\": 0"),
         QStringLiteral("it is damaged: \"request.reportSections.economicWeights\" is neither true nor false")},
    };
}

class DataSetFileRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(DataSetFileRefusal, SaysWhy)
{
    QString error;
    EXPECT_FALSE(fromJson(GetParam().json, &error));
    EXPECT_EQ(error, GetParam().error);
}

// Each case's name is used as its test name.
INSTANTIATE_TEST_SUITE_P(Cases, DataSetFileRefusal, ::testing::ValuesIn(refusedCases()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

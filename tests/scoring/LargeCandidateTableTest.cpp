// Candidate tables far beyond a field trial: read from a file record by
// record (more than 16 MiB of text), the window's section kept readable
// for a long ranking, and a file that turns out not to be UTF-8 only after
// its first megabyte.

#include "common/InMemoryResultDocument.h"
#include "engine/EngineTestSupport.h"
#include "construction/IndexConstructions.h"
#include "scoring/CandidateTableReader.h"
#include "scoring/ScoreCandidates.h"
#include "support/TextAssertions.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Candidate k's value of trait t: a decimal with an exact binary value.
double valueOf(int k, int t)
{
    return (k % 1000) / 8.0 + t;
}

QByteArray candidates(int count)
{
    QByteArray text = "id,1,2,3\n";
    for (int k = 0; k < count; ++k) {
        text += "candidate-" + QByteArray::number(k);
        for (int t = 1; t <= 3; ++t)
            text += ',' + QByteArray::number(valueOf(k, t), 'f', 3);
        text += '\n';
    }
    return text;
}

TEST(LargeCandidateTable, MoreThanSixteenMebibytesIsReadRecordByRecord)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("export.csv");
    const int count = 600'000;
    const QByteArray text = candidates(count);
    ASSERT_GT(text.size(), 16 * 1024 * 1024);
    writeFile(path, text);

    QString error;
    const std::unique_ptr<TableFile> file = TableFile::open(path, &error);
    ASSERT_TRUE(file) << error.toStdString();
    const std::optional<CandidateTable> table =
        CandidateTableReader::read(*file, {}, "export.csv", QLocale::c(), &error);
    ASSERT_TRUE(table) << error.toStdString();
    ASSERT_EQ(table->size(), count);
    EXPECT_EQ(table->ids.back(), QStringLiteral("candidate-599999"));
    EXPECT_EQ(table->lines.back(), count + 1);
    for (int t = 1; t <= 3; ++t) {
        const std::vector<double> &column = *table->column(t);
        for (int k : {0, 1, 999, 1000, 424242, count - 1})
            EXPECT_EQ(column[static_cast<size_t>(k)], valueOf(k, t)) << "candidate " << k << ", trait " << t;
    }
}

TEST(LargeCandidateTable, NotUtf8AfterTheFirstMebibyteIsReadAsWindows1252)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("latin.csv");
    QByteArray text = candidates(60'000);
    ASSERT_GT(text.size(), 1024 * 1024);
    text += "Ren\xe9,1,2,3\n"; // "René" in Windows-1252
    writeFile(path, text);

    QString error;
    const std::unique_ptr<TableFile> file = TableFile::open(path, &error);
    ASSERT_TRUE(file);
    const std::optional<CandidateTable> table =
        CandidateTableReader::read(*file, {}, "latin.csv", QLocale::c(), &error);
    ASSERT_TRUE(table) << error.toStdString();
    EXPECT_EQ(table->size(), 60'001);
    EXPECT_EQ(table->ids.back(), QStringLiteral("Ren\u00e9"));
}

std::optional<CandidateTable> readFile(const QString &path, QString *error)
{
    const std::unique_ptr<TableFile> file = TableFile::open(path, error);
    if (!file)
        return std::nullopt;
    return CandidateTableReader::read(*file, {}, "export.csv", QLocale::c(), error);
}

// A large table is read in pieces on two threads while its lines are plain,
// and record by record when one is not (here a quoted identifier near its
// end): both readings give the same table, with lines counted across CR LF
// endings, an empty line and the pieces' seams.
TEST(LargeCandidateTable, PlainLinesAreReadAsEveryRecordIs)
{
    QTemporaryDir dir;
    const int count = 700'000;
    QByteArray plain = "id,1,2,3\r\n";
    QByteArray quoted = plain;
    for (int k = 0; k < count; ++k) {
        QByteArray line = k == 400'000 ? QByteArray("Sorte \xc3\x96land") : "candidate-" + QByteArray::number(k);
        for (int t = 1; t <= 3; ++t)
            line += ',' + QByteArray::number(valueOf(k, t), 'f', 3);
        line += "\r\n";
        plain += line;
        quoted += k == 650'000 ? "\"candidate-650000\"" + line.mid(line.indexOf(',')) : line;
        if (k == 300'000) {
            plain += "\r\n";
            quoted += "\r\n";
        }
    }
    ASSERT_GT(plain.size(), 16 * 1024 * 1024);
    writeFile(dir.filePath("plain.csv"), plain);
    writeFile(dir.filePath("quoted.csv"), quoted);

    QString error;
    const std::optional<CandidateTable> fast = readFile(dir.filePath("plain.csv"), &error);
    ASSERT_TRUE(fast) << error.toStdString();
    const std::optional<CandidateTable> slow = readFile(dir.filePath("quoted.csv"), &error);
    ASSERT_TRUE(slow) << error.toStdString();
    ASSERT_EQ(fast->size(), count);
    EXPECT_TRUE(fast->ids == slow->ids);
    EXPECT_EQ(fast->lines, slow->lines);
    EXPECT_EQ(fast->columns, slow->columns);
    EXPECT_EQ(fast->ids[400'000], QStringLiteral("Sorte \u00d6land"));
    EXPECT_EQ(fast->lines[300'000], 300'002);
    EXPECT_EQ(fast->lines[300'001], 300'004); // after the empty line
    EXPECT_EQ(fast->lines.back(), count + 2);
    EXPECT_EQ((*fast->column(2))[654'321], valueOf(654'321, 2));
}

// An identifier used twice far down a plain table is refused with both lines.
TEST(LargeCandidateTable, AnIdentifierUsedTwiceIsNamedWithBothLines)
{
    QTemporaryDir dir;
    QByteArray text = candidates(500'000);
    text += "candidate-17,1,2,3\n";
    writeFile(dir.filePath("twice.csv"), text);
    QString error;
    EXPECT_FALSE(readFile(dir.filePath("twice.csv"), &error));
    EXPECT_EQ(error, QStringLiteral("Line 500002: the identifier \"candidate-17\" was already used on line 19."));
}

class LongRankingTest : public ::testing::Test {
protected:
    // 1,500 candidates scored with the worked example's General index, the
    // best 10 kept.
    ScoringOutcome score()
    {
        loadThreeTraitExample(m_window);
        const ConstructionOutcome outcome = ConstructGeneralIndex(m_window, false);
        EXPECT_TRUE(outcome.completed());
        const ConstructedIndex index{outcome.result, m_window.traitNames()};
        return scoreCandidates(m_window, index,
                               CandidateSource::fromText(QString::fromLatin1(candidates(1500)), "long.csv"),
                               KeepRule::count(10));
    }

    InMemoryIndexWindowModel m_window;
};

TEST_F(LongRankingTest, TheWindowListsTheSelectedAndSaysHowManyAreNot)
{
    ASSERT_TRUE(score().completed());
    const QString text = m_window.firstResultDocument().text();
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\r\\n *\\d+  candidate-\\d+ "))), 10);
    EXPECT_CONTAINS(text,
                    QStringLiteral("1490 candidates that were not selected are not listed here (the "
                                   "section lists every candidate up to 1000 of them); Export Ranking "
                                   "writes the whole ranking."))
        << text.right(2000).toStdString();
}

TEST_F(LongRankingTest, AStreamedDocumentGetsEveryCandidate)
{
    QString streamed;
    m_window.documents().document()->forwardAppendsTo([&streamed](const QString &piece) { streamed += piece; });
    ASSERT_TRUE(score().completed());
    EXPECT_EQ(streamed.count(QRegularExpression(QStringLiteral("\\r\\n *\\d+  candidate-\\d+ "))), 1500);
    EXPECT_FALSE(streamed.contains(QStringLiteral("not listed here")));
}

TEST_F(LongRankingTest, ADocumentThatWantsNoTextGetsNone)
{
    InMemoryResultDocument &document = *m_window.documents().document();
    document.discardAppends();
    const QString before = document.text();
    ASSERT_TRUE(score().completed());
    EXPECT_EQ(document.text(), before);
}

} // namespace

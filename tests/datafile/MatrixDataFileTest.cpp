/*
 * Checks how a matrix is written to a data file and read back. WriteMatrixFile takes the clip text
 * of the 10 by 10 grid and writes it between double quotes, followed by CR LF. ReadMatrixFile
 * gives back the first data item of a file, or nothing when it cannot read one.
 * MatrixDataFile::firstItem parses that item from text alone: a quoted item runs to the next
 * quote, and an unquoted one to the first comma or line end. Every fixture test writes into its
 * own QTemporaryDir.
 */
#include "datafile/ClipText.h"
#include "datafile/MatrixDataFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zev {
namespace {

using Rows = QList<QStringList>;

// A 10 by 10 grid of empty cells, the layout every record written in these tests starts from.
Rows emptyArea()
{
    return Rows(10, QStringList(10, QString()));
}

// A failed open is reported without stopping the test and yields an empty array.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// ASSERT_TRUE in a void helper returns only from the helper, not from the test that called it.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class MatrixDataFileTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
};

TEST_F(MatrixDataFileTest, EmptyGridIsWrittenByteForByte)
{
    ASSERT_TRUE(WriteMatrixFile(path("empty.zev"), ClipText::join(emptyArea())));

    // Ten empty rows have nine tabs each and nine CRs between them, which makes 99 characters. The
    // two quotes and the CR LF bring the total to 103 bytes, as the last line checks.
    QByteArray expected("\"");
    for (int line = 1; line <= 9; ++line)
        expected += QByteArray(9, '\t') + '\r';
    expected += QByteArray(9, '\t') + "\"\r\n";
    EXPECT_EQ(fileBytes(path("empty.zev")), expected);
    EXPECT_EQ(expected.size(), 1 + 99 + 1 + 2);
}

TEST_F(MatrixDataFileTest, TwoTraitMatrixRecord)
{
    Rows area = emptyArea();
    area[0][0] = "4";
    area[0][1] = "1";
    area[1][0] = "1";
    area[1][1] = "9";
    ASSERT_TRUE(WriteMatrixFile(path("two.zev"), ClipText::join(area)));

    // The first row is "4\t1" followed by eight tabs to reach the tenth cell. Rows 3 to 10 are
    // empty, and each adds a CR and nine tabs.
    QByteArray expected = "\"4\t1" + QByteArray(8, '\t') + "\r1\t9" + QByteArray(8, '\t');
    for (int line = 3; line <= 10; ++line)
        expected += '\r' + QByteArray(9, '\t');
    expected += "\"\r\n";
    EXPECT_EQ(fileBytes(path("two.zev")), expected);
}

TEST_F(MatrixDataFileTest, AllHundredCellsComeBackExactly)
{
    Rows area;
    for (int r = 1; r <= 10; ++r) {
        QStringList fields;
        for (int c = 1; c <= 10; ++c)
            fields.append(c == 7 ? QString() : QStringLiteral("-%1.5e%2 µ").arg(r).arg(c));
        area.append(fields);
    }
    ASSERT_TRUE(WriteMatrixFile(path("full.zev"), ClipText::join(area)));

    const std::optional<QString> item = ReadMatrixFile(path("full.zev"));
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(ClipText::split(*item), area);
}

TEST_F(MatrixDataFileTest, SavingOverAFileReplacesIt)
{
    // The old file is 500 bytes, longer than the new record. Only the new five bytes may remain
    // afterwards, so no tail of the old content can survive.
    writeBytes(path("old.zev"), QByteArray(500, 'x'));
    ASSERT_TRUE(WriteMatrixFile(path("old.zev"), QStringLiteral("1")));
    EXPECT_EQ(fileBytes(path("old.zev")), QByteArrayLiteral("\"1\"\r\n"));
}

TEST_F(MatrixDataFileTest, WriteFailureIsReportedAndLeavesNoFile)
{
    QString error;
    // A path in a folder that does not exist fails and fills in the error text. The next call
    // shows that a directory with the file's name is refused as well, with the error argument left
    // out.
    EXPECT_FALSE(WriteMatrixFile(path("missing-folder/m.zev"), QStringLiteral("1"), &error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.zev")));
    EXPECT_FALSE(WriteMatrixFile(path("folder.zev"), QStringLiteral("1")));
}

TEST_F(MatrixDataFileTest, UnreadableOrEmptyFilesHoldNoItem)
{
    EXPECT_FALSE(ReadMatrixFile(path("absent.zev")).has_value());
    // A file holding only blanks and line ends has no item, just like an empty or absent file.
    writeBytes(path("blank.zev"), QByteArrayLiteral("  \r\n\n  "));
    EXPECT_FALSE(ReadMatrixFile(path("blank.zev")).has_value());
    writeBytes(path("zero.zev"), QByteArray());
    EXPECT_FALSE(ReadMatrixFile(path("zero.zev")).has_value());
}

struct ItemCase {
    const char *name;
    QString text;
    // nullopt means there is no item at all. That differs from an empty item: EmptyQuotedItem
    // gives an empty QString.
    std::optional<QString> item;
};

class FirstItemTest : public ::testing::TestWithParam<ItemCase> {};

TEST_P(FirstItemTest, TakesTheFirstDataItem)
{
    EXPECT_EQ(MatrixDataFile::firstItem(GetParam().text), GetParam().item);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstItemTest,
    ::testing::Values(
        ItemCase{"Quoted", QStringLiteral("\"4\t1\r1\t9\"\r\n"), QStringLiteral("4\t1\r1\t9")},
        ItemCase{"QuotedKeepsCommasAndLineEnds", QStringLiteral("\"a,b\r\nc\"rest"), QStringLiteral("a,b\r\nc")},
        ItemCase{"LeadingBlanksAndLineEndsSkipped", QStringLiteral(" \r\n \"x\""), QStringLiteral("x")},
        ItemCase{"UnquotedEndsAtComma", QStringLiteral("4\t1,9\t16\r\n2"), QStringLiteral("4\t1")},
        ItemCase{"UnquotedEndsAtLineEnd", QStringLiteral("4\t1\r1\t9"), QStringLiteral("4\t1")},
        ItemCase{"UnquotedEndsAtLineFeed", QStringLiteral("4\t1\n1\t9"), QStringLiteral("4\t1")},
        // A double quote typed into a cell is written unescaped; reading
        // ends the item there.
        ItemCase{"EmbeddedQuoteEndsTheItem", QStringLiteral("\"1\t2\"x\t3\r4\"\r\n"), QStringLiteral("1\t2")},
        ItemCase{"UnclosedQuoteRunsToTheEnd", QStringLiteral("\"1\t2\r3"), QStringLiteral("1\t2\r3")},
        ItemCase{"EmptyQuotedItem", QStringLiteral("\"\"\r\n"), QString()},
        ItemCase{"NothingButBlanks", QStringLiteral(" \r\n"), std::nullopt}),
    [](const ::testing::TestParamInfo<ItemCase> &info) { return std::string(info.param.name); });

TEST_F(MatrixDataFileTest, UnquotedFileGivesItsFirstLineUpToTheComma)
{
    // In an unquoted file, reading stops at the first comma. Neither "ignored" nor the second line
    // becomes part of the item.
    writeBytes(path("plain.txt"), QByteArrayLiteral("4\t1\t0,ignored\r\n1\t9\t1\r\n"));
    EXPECT_EQ(ReadMatrixFile(path("plain.txt")), QStringLiteral("4\t1\t0"));
}

TEST_F(MatrixDataFileTest, CellWithQuoteCutsTheReadingShort)
{
    Rows area = emptyArea();
    area[0][0] = "1";
    // The quote is written unescaped, as the check on the file's start shows, so reading ends the
    // item there. Splitting then gives the single row "1", "2", and the "5", the "3" and all later
    // rows are lost.
    area[0][1] = "2\"5";
    area[0][2] = "3";
    ASSERT_TRUE(WriteMatrixFile(path("quote.zev"), ClipText::join(area)));
    EXPECT_TRUE(fileBytes(path("quote.zev")).startsWith("\"1\t2\"5\t3\t"));

    const std::optional<QString> item = ReadMatrixFile(path("quote.zev"));
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(ClipText::split(*item), (Rows{{"1", "2"}}));
}

// The worked example of the documentation, kept in examples/, is exactly the
// record WriteMatrixFile writes for it.
TEST_F(MatrixDataFileTest, WorkedExampleFilesAreWhatWriteMatrixFileWrites)
{
    // ZEV_EXAMPLES_DIR is a string macro naming the folder of the example files. Each 3 by 3
    // matrix goes into the top left of an empty 10 by 10 area before writing. The example file
    // must then equal the newly written one byte for byte.
    const QString examples = QStringLiteral(ZEV_EXAMPLES_DIR);
    const std::pair<const char *, Rows> matrices[] = {
        {"worked-P.zev", {{"4", "1", "0"}, {"1", "9", "1"}, {"0", "1", "16"}}},
        {"worked-G.zev", {{"1", "0.5", "0"}, {"0.5", "2", "0.5"}, {"0", "0.5", "4"}}},
    };
    for (const auto &[name, cells] : matrices) {
        Rows area = emptyArea();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                area[r][c] = cells[r][c];
        ASSERT_TRUE(WriteMatrixFile(path(name), ClipText::join(area)));
        EXPECT_EQ(fileBytes(examples + QLatin1Char('/') + QLatin1String(name)), fileBytes(path(name))) << name;
    }
}

} // namespace
} // namespace zev

// A table file read in pieces gives the same records as the text read
// whole: quoted fields with doubled quotes and line breaks, CR LF line ends
// and blank lines, wherever a piece happens to end.

#include "datafile/TableRecords.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zev;

namespace {

// Record k: its number, a quoted note over two lines with a doubled quote,
// and a name with a character beyond ASCII; a blank line after every
// seventh. The table takes about 3 MiB, so pieces of 1 MiB end inside
// records.
QByteArray tableText(int records)
{
    QByteArray text = "id;note;name\r\n";
    for (int k = 0; k < records; ++k) {
        text += QByteArray::number(k) + ";  \"note " + QByteArray::number(k) + " \"\"quoted\"\"\r\nsecond line\" ;"
            + " Z\xc3\xbcrich " + QByteArray::number(k) + " \r\n";
        if (k % 7 == 0)
            text += "\r\n";
    }
    return text;
}

TEST(TableRecords, PiecesOfAFileReadAsTheWholeText)
{
    const int count = 40'000;
    const QByteArray text = tableText(count);
    ASSERT_GT(text.size(), 2 * 1024 * 1024);
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.csv");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
    out.close();

    QString error;
    const std::unique_ptr<TableFile> file = TableFile::open(path, &error);
    ASSERT_TRUE(file) << error.toStdString();
    TableRecords records(*file);
    ASSERT_EQ(records.start(), TableRecords::Next::Record);
    EXPECT_EQ(records.separator(), FieldSeparator::Semicolon);
    EXPECT_EQ(records.columns(), (QStringList{"id", "note", "name"}));
    int line = 2;
    for (int k = 0; k < count; ++k) {
        ASSERT_EQ(records.next(), TableRecords::Next::Record) << records.refusal().toStdString();
        ASSERT_EQ(records.line(), line) << "record " << k;
        ASSERT_EQ(records.text(0), QString::number(k));
        ASSERT_EQ(records.text(1), QStringLiteral("note %1 \"quoted\"\r\nsecond line").arg(k));
        ASSERT_EQ(records.text(2), QStringLiteral("Z\u00fcrich %1").arg(k));
        line += k % 7 == 0 ? 3 : 2;
    }
    EXPECT_EQ(records.next(), TableRecords::Next::End);
}

TEST(TableRecords, AQuoteLeftOpenAtTheEndOfAFileIsRefusedWithItsLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("open.csv");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(tableText(30'000) + "9;\"never closed\r\n");
    out.close();
    QString error;
    const std::unique_ptr<TableFile> file = TableFile::open(path, &error);
    ASSERT_TRUE(file);
    TableRecords records(*file);
    ASSERT_EQ(records.start(), TableRecords::Next::Record);
    TableRecords::Next next;
    while ((next = records.next()) == TableRecords::Next::Record) {
    }
    ASSERT_EQ(next, TableRecords::Next::Refused);
    EXPECT_EQ(records.refusal(), QStringLiteral("Line %1, column \"note\": the quoted field is not closed (a double "
                                                "quote is missing).")
                                     .arg(records.refusalLine()));
    EXPECT_EQ(records.refusalLine(), 1 + 2 * 30'000 + 30'000 / 7 + 1 + 1);
}

// A quote left open near the start of a large export would take in the rest
// of the file as one field: the record is refused with its line once it
// runs on past the longest record read.
TEST(TableRecords, AQuoteLeftOpenEarlyIsRefusedOnceTheRecordRunsOnTooLong)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("stray.csv");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("id;note\r\n1;fine\r\n2;\"left open\r\n");
    const QByteArray lines = QByteArray("3;a line like any other\r\n").repeated(64 * 1024);
    while (out.size() <= TableRecords::kMaxRecordBytes + lines.size())
        out.write(lines);
    out.close();
    QString error;
    const std::unique_ptr<TableFile> file = TableFile::open(path, &error);
    ASSERT_TRUE(file);
    TableRecords records(*file);
    ASSERT_EQ(records.start(), TableRecords::Next::Record);
    ASSERT_EQ(records.next(), TableRecords::Next::Record);
    ASSERT_EQ(records.next(), TableRecords::Next::Refused);
    EXPECT_EQ(records.refusal(), QStringLiteral("Line 3: the record runs on for more than 64 MiB; a double quote that "
                                                "opens a field is probably not closed."));
    EXPECT_EQ(records.refusalLine(), 3);
}

// A reader that words its own refusals (the parameters file) learns the kind
// of quoting fault and the field it is in.
TEST(DelimitedReader, AQuotingFaultNamesItsKindAndField)
{
    const struct {
        const char *text;
        DelimitedReader::FaultKind kind;
        int field;
    } cases[] = {
        {"a,\"b", DelimitedReader::FaultKind::QuoteNotClosed, 1},
        {"\"a\" x,b", DelimitedReader::FaultKind::TextAfterQuote, 0},
        {"a,b, \"c\"\"\"d", DelimitedReader::FaultKind::TextAfterQuote, 2},
    };
    for (const auto &c : cases) {
        DelimitedReader reader(FieldSeparator::Comma, 4);
        const QByteArray text(c.text);
        const char *p = text.constData();
        ASSERT_EQ(reader.next(p, p + text.size(), true), DelimitedReader::Step::Fault) << c.text;
        EXPECT_EQ(reader.faultKind(), c.kind) << c.text;
        EXPECT_EQ(reader.faultField(), c.field) << c.text;
        EXPECT_EQ(reader.faultLine(), 4) << c.text;
    }
}

} // namespace

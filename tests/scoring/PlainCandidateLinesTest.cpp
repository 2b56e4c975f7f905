// A candidate table is read as plain lines on two threads for as long as its
// lines are plain, and record by record otherwise. The two ways must give the
// same candidates, lines and values, or the same refusal, for every form a
// table comes in: separators, decimal marks in two languages, line endings,
// blank lines, blanks around fields, left-out columns, short lines, quotes.

#include "scoring/CandidateTableReader.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cstring>

using namespace zev;

namespace {

struct Case {
    const char *name;
    const char *text;
};

void expectSameReading(const QString &text, const QLocale &locale)
{
    QString plainError;
    const std::optional<CandidateTable> plain =
        CandidateTableReader::read(text, {}, "t.csv", locale, &plainError);
    QString recordError;
    const std::optional<CandidateTable> byRecord = CandidateTableReader::read(
        text, {}, "t.csv", locale, &recordError, CandidateTableReader::Way::RecordByRecord);
    ASSERT_EQ(plain.has_value(), byRecord.has_value()) << plainError.toStdString() << " / " << recordError.toStdString();
    if (!plain) {
        EXPECT_EQ(plainError, recordError);
        return;
    }
    EXPECT_TRUE(plain->ids == byRecord->ids);
    EXPECT_EQ(plain->lines, byRecord->lines);
    EXPECT_EQ(plain->traits, byRecord->traits);
    EXPECT_EQ(plain->unusedColumns, byRecord->unusedColumns);
    ASSERT_EQ(plain->columns.size(), byRecord->columns.size());
    for (size_t v = 0; v < plain->columns.size(); ++v) {
        ASSERT_EQ(plain->columns[v].size(), byRecord->columns[v].size());
        EXPECT_EQ(std::memcmp(plain->columns[v].data(), byRecord->columns[v].data(),
                              plain->columns[v].size() * sizeof(double)),
                  0)
            << "column " << v;
    }
}

TEST(PlainCandidateLinesTest, BothWaysReadEveryFormAlike)
{
    const Case cases[] = {
        {"comma, points", "id,1,2\nA,1.5,-2\nB,0.25,3\n"},
        {"CR LF and CR endings", "id,1,2\r\nA,1.5,2\rB,2,3\r\n\r\nC,4,5"},
        {"blank lines and blanks around fields", "id,1,2\n\nA , 1.5 ,2\n   \n\tB,2, 3\n\n"},
        {"a column left out, text in it", "id,notes,1\nA,fine,1\nB,\"quoted, note\",2\n"},
        {"a short line padded", "id,1,notes\nA,1\nB,2,x\n"},
        {"semicolon, decimal commas", "id;1;2\nA;1,5;2\nB;0,25;3\n"},
        {"semicolon, points that may be thousands", "id;1\nA;947\nB;1.889\n"},
        {"semicolon, both marks", "id;1\nA;1,5\nB;1.5\n"},
        {"TAB, points", "id\t1\t2\nA\t1.5\t2\nB\t0.25\t3\n"},
        {"TAB, commas", "id\t1\nA\t1,5\nB\t2,25\n"},
        {"long and odd numbers", "id,1\nA,1234567890.1234567\nB,00012.5000\nC,-0\nD,1e5\n"},
        {"an identifier used twice", "id,1\nA,1\nB,2\nA,3\n"},
        {"a missing value", "id,1,2\nA,1,\nB,2,3\n"},
        {"a missing identifier", "id,1\nA,1\n,2\n"},
        {"more fields than columns", "id,1\nA,1,\nB,2,7\n"},
        {"identifiers beyond ASCII", "id,1\nZ\xc3\xbcrich,1\n\xc3\x96land,2\nx\xe2\x80\x83,3\n"},
        {"a quoted identifier", "id,1\n\"A\",1\n\"B \"\"2\"\"\",2\n"},
        {"no candidates", "id,1\n\n"},
    };
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + locale.name().toStdString());
            expectSameReading(QString::fromUtf8(c.text), locale);
        }
    }
}

} // namespace

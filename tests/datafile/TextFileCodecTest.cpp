/*
 * Checks TextFileCodec's encode, decode and toUtf8: text is written as UTF-8, and bytes are read
 * as UTF-8, as UTF-16 in either byte order with or without a byte-order mark, or else as
 * Windows-1252. Two parameterized suites feed tables of byte strings. In the first, every input
 * must decode to the same short tab-separated table. In the second, every input must be refused
 * with an exact reason that names its encoding. decode has two forms: given a reason pointer it
 * returns an optional, and without one it returns a QString; the tests check that the two agree.
 * toUtf8 converts UTF-16 to UTF-8 and leaves UTF-8 and Windows-1252 bytes as they were.
 */
#include "datafile/TextFileCodec.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(TextFileCodecTest, WritesUtf8AndReadsItBack)
{
    const QString text = QStringLiteral("µ = 0,5 € \"x\"\t\r\n");
    EXPECT_EQ(TextFileCodec::encode(text), text.toUtf8());
    // A round trip through encode and decode must give back every character, including the tab,
    // the CR LF and the two characters outside ASCII.
    EXPECT_EQ(TextFileCodec::decode(TextFileCodec::encode(text)), text);
}

TEST(TextFileCodecTest, ReadsSingleByteFilesAsWindows1252)
{
    // 0x80 is the euro sign in Windows-1252, 0xB5 the micro sign; neither
    // byte alone is valid UTF-8.
    const QByteArray bytes("\x80 \xb5 12.5\t3", 10);
    // Bytes that are not valid UTF-8 fall back to Windows-1252 rather than being refused, so each
    // byte becomes exactly one character.
    EXPECT_EQ(TextFileCodec::decode(bytes), QStringLiteral("€ µ 12.5\t3"));
}

TEST(TextFileCodecTest, PlainAsciiIsTheSameEitherWay)
{
    EXPECT_EQ(TextFileCodec::decode(QByteArrayLiteral("\"4\t1\r1\t9\"\r\n")), QStringLiteral("\"4\t1\r1\t9\"\r\n"));
    // Empty input decodes to an empty string and is not refused.
    EXPECT_EQ(TextFileCodec::decode(QByteArray()), QString());
}

// A spreadsheet's "Unicode text" export: UTF-16, with or without a
// byte-order mark, little- or big-endian.
struct Utf16Case {
    const char *name;
    QByteArray bytes;
};

class TextFileCodecUtf16Test : public ::testing::TestWithParam<Utf16Case> {};

// Every UTF-16 form must give the same text, and both decode overloads and toUtf8 must agree on
// it.
TEST_P(TextFileCodecUtf16Test, IsReadAsTheTextItHolds)
{
    QString why;
    const std::optional<QString> text = TextFileCodec::decode(GetParam().bytes, &why);
    ASSERT_TRUE(text) << why.toStdString();
    EXPECT_EQ(*text, QStringLiteral("id\tHöhe\r\nA\t1,5\r\n"));
    EXPECT_EQ(TextFileCodec::decode(GetParam().bytes), *text);
    // For UTF-16 input, toUtf8 must return the UTF-8 of the decoded text, with any byte-order mark
    // dropped because the expected text has none.
    EXPECT_EQ(TextFileCodec::toUtf8(GetParam().bytes, &why), text->toUtf8());
}

// The size is passed explicitly because the UTF-16 literals hold zero bytes, and a plain char
// pointer would end at the first of them.
QByteArray bytes(const char *text, qsizetype size)
{
    return QByteArray(text, size);
}

// Each case's name becomes the suffix of its test name, so a failure shows which byte order and
// marking broke.
INSTANTIATE_TEST_SUITE_P(Table, TextFileCodecUtf16Test,
                         ::testing::Values(Utf16Case{"LittleEndianMarked",
                                                     bytes("\xFF\xFEi\0d\0\t\0H\0\xF6\0h\0e\0\r\0\n\0A\0\t\x00"
                                                           "1\0,\0"
                                                           "5\0\r\0\n\0",
                                                           34)},
                                           Utf16Case{"LittleEndian",
                                                     bytes("i\0d\0\t\0H\0\xF6\0h\0e\0\r\0\n\0A\0\t\x00"
                                                           "1\0,\0"
                                                           "5\0\r\0\n\0",
                                                           32)},
                                           Utf16Case{"BigEndianMarked",
                                                     bytes("\xFE\xFF\0i\0d\0\t\0H\0\xF6\0h\0e\0\r\0\n\0A\0\t\0"
                                                           "1\0,\0"
                                                           "5\0\r\0\n",
                                                           34)},
                                           Utf16Case{"BigEndian",
                                                     bytes("\0i\0d\0\t\0H\0\xF6\0h\0e\0\r\0\n\0A\0\t\0"
                                                           "1\0,\0"
                                                           "5\0\r\0\n",
                                                           32)}),
                         [](const ::testing::TestParamInfo<Utf16Case> &info) { return info.param.name; });

// What cannot be read is refused by the name of its encoding.
struct RefusedBytesCase {
    const char *name;
    QByteArray bytes;
    const char *why;
};

class TextFileCodecRefusalTest : public ::testing::TestWithParam<RefusedBytesCase> {};

// A refused input yields no value from decode and an exact reason, and toUtf8 refuses it as well.
TEST_P(TextFileCodecRefusalTest, NamesTheEncoding)
{
    QString why;
    EXPECT_FALSE(TextFileCodec::decode(GetParam().bytes, &why));
    EXPECT_EQ(why, QString::fromUtf8(GetParam().why));
    EXPECT_FALSE(TextFileCodec::toUtf8(GetParam().bytes, &why));
}

// The wording differs between a marked file ("is marked as") and an unmarked one that only matches
// the UTF-16 pattern ("looks like"). Zero bytes that fit no UTF-16 pattern are refused outright
// rather than read as Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Table, TextFileCodecRefusalTest,
    ::testing::Values(
        RefusedBytesCase{"Utf32", bytes("\xFF\xFE\0\0i\0\0\0d\0\0\0", 12),
                         "it is in UTF-32, which ZEV does not read; save it as UTF-8 or UTF-16 text"},
        RefusedBytesCase{"Utf16CutInHalf", bytes("\xFF\xFEi\0d", 5),
                         "it is marked as UTF-16 (little-endian) text but is not valid UTF-16; save it again as "
                         "UTF-8 or UTF-16 text"},
        RefusedBytesCase{"Utf16WithALoneSurrogate", bytes("i\0d\0\x00\xD8x\0y\0", 10),
                         "it looks like UTF-16 (little-endian) text but is not valid UTF-16; save it again as UTF-8 "
                         "or UTF-16 text"},
        RefusedBytesCase{"ZeroBytesOfNoTextEncoding", bytes("\0\0\0\x01\x02\0\0\x03", 8),
                         "it holds zero bytes, so it is not text in UTF-8, UTF-16 or Windows-1252; save it as UTF-8 "
                         "text"}),
    [](const ::testing::TestParamInfo<RefusedBytesCase> &info) { return info.param.name; });

TEST(TextFileCodecTest, Utf8AndWindows1252AreLeftAsTheyWere)
{
    QString why;
    // The UTF-8 byte-order mark is part of the input here, and toUtf8 must keep it rather than
    // strip it.
    const QByteArray utf8 = QStringLiteral("\uFEFFid;Höhe\n").toUtf8();
    EXPECT_EQ(TextFileCodec::toUtf8(utf8, &why), utf8);
    EXPECT_EQ(TextFileCodec::decode(utf8, &why), TextFileCodec::decode(utf8));
    const QByteArray cp1252("\x80 \xb5", 3);
    // Windows-1252 bytes are not converted to UTF-8 by toUtf8: they come back byte for byte.
    EXPECT_EQ(TextFileCodec::toUtf8(cp1252, &why), cp1252);
}

} // namespace
} // namespace zev

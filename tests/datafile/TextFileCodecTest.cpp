#include "datafile/TextFileCodec.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(TextFileCodecTest, WritesUtf8AndReadsItBack)
{
    const QString text = QStringLiteral("µ = 0,5 € \"x\"\t\r\n");
    EXPECT_EQ(TextFileCodec::encode(text), text.toUtf8());
    EXPECT_EQ(TextFileCodec::decode(TextFileCodec::encode(text)), text);
}

TEST(TextFileCodecTest, ReadsSingleByteFilesAsWindows1252)
{
    // 0x80 is the euro sign in Windows-1252, 0xB5 the micro sign; neither
    // byte alone is valid UTF-8.
    const QByteArray bytes("\x80 \xb5 12.5\t3", 10);
    EXPECT_EQ(TextFileCodec::decode(bytes), QStringLiteral("€ µ 12.5\t3"));
}

TEST(TextFileCodecTest, PlainAsciiIsTheSameEitherWay)
{
    EXPECT_EQ(TextFileCodec::decode(QByteArrayLiteral("\"4\t1\r1\t9\"\r\n")), QStringLiteral("\"4\t1\r1\t9\"\r\n"));
    EXPECT_EQ(TextFileCodec::decode(QByteArray()), QString());
}

} // namespace
} // namespace zev

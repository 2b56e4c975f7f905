/*
 * Checks NumberText, which reads whole numbers and reals from text in a given locale and writes
 * reals back as text, with failures read through errorOf as ZevError kinds. Whole numbers round
 * half to even and must fit in -32768..32767, or they give Overflow. Text that is not a number
 * gives TypeMismatch, and that includes text with a group separator. Written text keeps at most
 * fifteen significant digits and switches to exponent form below 0.0001 and from 1E+15 up. asShown
 * gives back the value that such text stands for.
 */
#include "common/NumberText.h"
#include "matrix/ZevError.h"
#include "support/ZevErrorCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zev;
using zev::test::errorOf;

namespace {

// english uses the C locale, whose decimal mark is '.', and german uses ','. Both are shared by
// every test below.
const NumberText english(QLocale::c());
const NumberText german(QLocale(QLocale::German, QLocale::Germany));

} // namespace

// The half cases go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. 2.51 is
// past the half and gives 3. Surrounding blanks and a leading zero are ignored, and exponent text
// such as "1E2" gives 100.
TEST(NumberText, WholeNumbersRoundHalfToEven)
{
    const struct {
        const char *text;
        int value;
    } cases[] = {{"3", 3},  {" 7 ", 7},         {"2.5", 2},       {"3.5", 4},   {"-2.5", -2},      {"2.51", 3},
                 {"03", 3}, {"-32768", -32768}, {"32767", 32767}, {"1E2", 100}, {"32767.4", 32767}};
    for (const auto &c : cases)
        EXPECT_EQ(english.toWhole(QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_EQ(german.toWhole(QStringLiteral("2,5")), 2);
    EXPECT_EQ(german.toWhole(QStringLiteral("3,5")), 4);
}

// Empty or blank text, letters and a second decimal mark are TypeMismatch. A value outside
// -32768..32767 after rounding is Overflow: 32767.4 rounds to 32767 and passes, but 32767.5 rounds
// to 32768 and fails, as does 1E400.
TEST(NumberText, WholeNumberErrors)
{
    for (const char *text : {"", "  ", "a", "1a", "1.2.3"})
        EXPECT_EQ(errorOf([&] { english.toWhole(QString::fromLatin1(text)); }), ErrorKind::TypeMismatch) << text;
    for (const char *text : {"32768", "-32769", "32767.5", "1E400"})
        EXPECT_EQ(errorOf([&] { english.toWhole(QString::fromLatin1(text)); }), ErrorKind::Overflow) << text;
}

// "nan" is refused as text rather than read as a number. A value beyond the double range, such as
// 1E999, gives Overflow rather than infinity. isNumeric skips surrounding blanks the same way the
// readers do.
TEST(NumberText, RealsInTheLocale)
{
    EXPECT_EQ(english.toReal(QStringLiteral("1.40")), 1.4);
    EXPECT_EQ(german.toReal(QStringLiteral("1,40")), 1.4);
    EXPECT_EQ(english.toReal(QStringLiteral("-1.5E-3")), -0.0015);
    EXPECT_EQ(errorOf([] { english.toReal(QString()); }), ErrorKind::TypeMismatch);
    EXPECT_EQ(errorOf([] { english.toReal(QStringLiteral("x")); }), ErrorKind::TypeMismatch);
    EXPECT_EQ(errorOf([] { english.toReal(QStringLiteral("nan")); }), ErrorKind::TypeMismatch);
    EXPECT_EQ(errorOf([] { english.toReal(QStringLiteral("1E999")); }), ErrorKind::Overflow);
    EXPECT_TRUE(english.isNumeric(QStringLiteral(" 12.5 ")));
    EXPECT_FALSE(english.isNumeric(QString()));
    EXPECT_FALSE(english.isNumeric(QStringLiteral("abc")));
}

// Each value is written in both locales, which differ only in the decimal mark. 175/556 shows the
// fifteen-digit cut: "0.314748201438849" has fifteen significant digits. 0.0001 is still written
// plainly, but 0.00001 becomes "1E-05". Fifteen nines stay plain, while 1E15 turns to exponent
// form. Minus zero is written "0".
TEST(NumberText, GeneralTextForm)
{
    const struct {
        double value;
        const char *english;
        const char *german;
    } cases[] = {
        {0.0, "0", "0"},
        {-0.0, "0", "0"},
        {1.0, "1", "1"},
        {0.5, "0.5", "0,5"},
        {12.75, "12.75", "12,75"},
        {175.0 / 556.0, "0.314748201438849", "0,314748201438849"},
        {-1.0 / 3.0, "-0.333333333333333", "-0,333333333333333"},
        {123456.0, "123456", "123456"},
        {0.0001, "0.0001", "0,0001"},
        {0.00001, "1E-05", "1E-05"},
        {1.5e-7, "1.5E-07", "1,5E-07"},
        {999999999999999.0, "999999999999999", "999999999999999"},
        {1e15, "1E+15", "1E+15"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(english.toText(c.value), QString::fromLatin1(c.english)) << c.english;
        EXPECT_EQ(german.toText(c.value), QString::fromLatin1(c.german)) << c.german;
    }
    // Neither infinity nor NaN can be written as text, and both give Overflow.
    EXPECT_EQ(errorOf([] { english.toText(std::numeric_limits<double>::infinity()); }), ErrorKind::Overflow);
    EXPECT_EQ(errorOf([] { english.toText(std::nan("")); }), ErrorKind::Overflow);
}

// asShown returns the number that the fifteen-digit text stands for, so 2/3 comes back as
// 0.666666666666667 and not the full double. A value that is already short, such as 1.5e-7, is
// unchanged.
TEST(NumberText, AsShownRoundsToFifteenDigits)
{
    const double value = 2.0 / 3.0;
    EXPECT_EQ(english.asShown(value), 0.666666666666667);
    EXPECT_EQ(german.asShown(value), 0.666666666666667);
    EXPECT_EQ(english.asShown(1.5e-7), 1.5e-7);
}

// A group separator would make "1,400" 1400 to one breeder and 1.4 to
// another: it is not a number in any locale, while the decimal separator of
// the locale still reads.
TEST(NumberText, GroupSeparatorsAreNotNumbers)
{
    for (const char *text : {"1,400", "1,400.5", "-12,345", "1,000,000", "4,000"}) {
        EXPECT_FALSE(english.isNumeric(QString::fromLatin1(text))) << text;
        EXPECT_EQ(errorOf([&] { english.toReal(QString::fromLatin1(text)); }), ErrorKind::TypeMismatch) << text;
        EXPECT_EQ(errorOf([&] { english.toWhole(QString::fromLatin1(text)); }), ErrorKind::TypeMismatch) << text;
    }
    for (const char *text : {"1.400", "1.400,5", "0.250", "1.000.000"}) {
        EXPECT_FALSE(german.isNumeric(QString::fromLatin1(text))) << text;
        EXPECT_EQ(errorOf([&] { german.toReal(QString::fromLatin1(text)); }), ErrorKind::TypeMismatch) << text;
    }
    // In the German locale a comma is the decimal mark, so "1,400" reads as 1.4 here although the
    // English rows above refused it. In the same way, "1.400" is 1.4 in English.
    EXPECT_EQ(german.toReal(QStringLiteral("1,4")), 1.4);
    EXPECT_EQ(german.toReal(QStringLiteral("1,400")), 1.4);
    EXPECT_EQ(german.toReal(QStringLiteral("-0,25")), -0.25);
    EXPECT_EQ(english.toReal(QStringLiteral("1.400")), 1.4);
    // Other locales' separators: a blank (French) or an apostrophe (Swiss).
    const NumberText french(QLocale(QLocale::French, QLocale::France));
    EXPECT_FALSE(french.isNumeric(QStringLiteral("1\u202f400")));
    EXPECT_FALSE(french.isNumeric(QStringLiteral("1 400")));
    EXPECT_EQ(french.toReal(QStringLiteral("1,4")), 1.4);
    const NumberText swiss(QLocale(QLocale::German, QLocale::Switzerland));
    EXPECT_FALSE(swiss.isNumeric(QStringLiteral("1\u2019400")));
    EXPECT_FALSE(swiss.isNumeric(QStringLiteral("1'400")));
    EXPECT_EQ(swiss.toReal(QStringLiteral("1.4")), 1.4);
}

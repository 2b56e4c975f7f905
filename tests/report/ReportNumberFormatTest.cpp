/*
 * Tests ReportNumberFormat, which turns a double or a box's text into a string with a fixed number
 * of decimals in a given locale. format first reduces the double to the 15 significant digits its
 * general text form shows, then rounds the last shown decimal half away from zero, so each
 * expected string is what a reader of that box would work out by hand. formatText reads the text
 * in the locale and copies anything it cannot read unchanged. Counts of 0 and 11 decimals are
 * refused while 1 and 10 are accepted, and infinity and NaN fail in format; errorOf reports the
 * ErrorKind thrown.
 */
#include "report/ReportNumberFormat.h"
#include "common/NumberText.h"
#include "matrix/ZevError.h"
#include "support/ZevErrorCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace zev;
using zev::test::errorOf;

namespace {

// The C locale writes a decimal point and, as the cases show, no group separators.
const QLocale english = QLocale::c();
// Writes and reads a decimal comma.
const QLocale german(QLocale::German, QLocale::Germany);

} // namespace

// The cases marked "likewise" hold doubles stored just below the half they stand for, yet they
// still round up, because rounding works on the 15-digit shown text: 2.675 shows as 2.675, so two
// decimals give 2.68.
TEST(ReportNumberFormat, RoundsTheShownDecimalHalfAwayFromZero)
{
    const struct {
        double value;
        int decimals;
        const char *text;
    } cases[] = {
        {0.25, 1, "0.3"},
        {-0.25, 1, "-0.3"},
        {0.35, 1, "0.4"},   // the double lies just below the half it stands for
        {2.675, 2, "2.68"}, // likewise
        {1.005, 2, "1.01"}, // likewise
        {0.25, 10, "0.2500000000"},
        {0.2, 4, "0.2000"},
        {0.0, 4, "0.0000"},
        {-0.0, 4, "0.0000"},
        {-0.00004, 4, "0.0000"}, // rounds to zero: no minus sign
        {-1.19500346552972E-17, 4, "0.0000"},
        {-0.00005, 4, "-0.0001"},
        {0.00005, 4, "0.0001"}, // the half is the first significant digit
        {0.000005, 4, "0.0000"},
        {0.99995, 4, "1.0000"}, // the carry runs into the integer part
        {-9.99995, 4, "-10.0000"},
        {123.456, 1, "123.5"},
        {100.0, 4, "100.0000"},
        {1.0 / 3.0, 10, "0.3333333333"},
        {2.0 / 3.0, 10, "0.6666666667"},
        {1.5e20, 2, "150000000000000000000.00"},
        {123456789012345678.0, 1, "123456789012346000.0"}, // digits beyond 15 are zeros
        {1e-300, 10, "0.0000000000"},
    };
    // The streamed message names the value and decimals, since one test covers many cases.
    for (const auto &c : cases)
        EXPECT_EQ(ReportNumberFormat(c.decimals, english).format(c.value), QString::fromLatin1(c.text))
            << c.value << " with " << c.decimals << " decimals";
}

TEST(ReportNumberFormat, RoundsLikeTheGeneralTextForm)
{
    // The 15th digit decides as the box text does: an exact binary tie goes
    // up, and a carry can run through all fifteen digits.
    EXPECT_EQ(ReportNumberFormat(1, english).format(1125899906842625.0), QStringLiteral("1125899906842630.0"));
    // This literal has more than 15 significant digits; shown to 15, it carries to 10, so ten
    // decimals give 10.0000000000.
    EXPECT_EQ(ReportNumberFormat(10, english).format(9.9999999999999995), QStringLiteral("10.0000000000"));
    // The sum is stored a little above 0.3 but shows as 0.3 at 15 digits.
    EXPECT_EQ(ReportNumberFormat(10, english).format(0.1 + 0.2), QStringLiteral("0.3000000000"));

    // Whatever the double, the report prints what its box text would give.
    const NumberText numbers(english);
    // A fixed seed makes the draws repeat from run to run, so any failure can be reproduced.
    std::mt19937_64 random(20240305);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> scale(-14, 18);
    std::uniform_int_distribution<long long> fifteenDigits(100000000000000LL, 999999999999999LL);
    for (int k = 0; k < 20000; ++k) {
        // A mantissa in ±10 scaled by 10^-14 to 10^18 spreads the values over about 33 orders of
        // magnitude.
        double value = mantissa(random) * std::pow(10.0, scale(random));
        if (k % 2 == 1) // a decimal half at the 16th digit, which no double holds exactly
            value = (static_cast<double>(fifteenDigits(random)) + 0.5) * std::pow(10.0, scale(random) - 15);
        // The count of decimals cycles through 1 to 10 as k grows.
        const ReportNumberFormat format(1 + k % 10, english);
        // ASSERT stops at the first mismatch rather than logging thousands of them; the right side
        // formats the value after a round trip through its shown text.
        ASSERT_EQ(format.format(value), format.format(numbers.asShown(value)))
            << QByteArray::number(value, 'g', 17).constData() << " with " << format.decimals() << " decimals";
    }
}

TEST(ReportNumberFormat, LargestDoublePrintsEveryDigit)
{
    const QString text = ReportNumberFormat(1, english).format(std::numeric_limits<double>::max());
    // The largest double shows as 15 digits, and 294 zeros make up its 309 integer digits.
    EXPECT_EQ(text, QStringLiteral("179769313486232") + QString(294, QLatin1Char('0')) + QStringLiteral(".0"));
}

TEST(ReportNumberFormat, BoxTextsAreReadInTheLocale)
{
    const struct {
        const char *text;
        int decimals;
        const char *english;
    } cases[] = {
        {"1.5E-07", 4, "0.0000"},
        {"1.5E-07", 7, "0.0000002"},
        {"1.5E-07", 8, "0.00000015"},
        {"-1.5E-07", 7, "-0.0000002"},
        {"-1.5E-07", 6, "0.000000"},
        {"2E+15", 2, "2000000000000000.00"},
        {"0.35", 1, "0.4"},
        {" 0.35 ", 1, "0.4"},
        {"1.40", 4, "1.4000"},
        {"", 4, ""}, // not a number: copied unchanged
        {"abc", 4, "abc"},
        {"1E400", 4, "1E400"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReportNumberFormat(c.decimals, english).formatText(QString::fromLatin1(c.text)),
                  QString::fromLatin1(c.english))
            << c.text << " with " << c.decimals << " decimals";
}

TEST(ReportNumberFormat, GermanDecimalComma)
{
    const ReportNumberFormat oneDecimal(1, german);
    EXPECT_EQ(oneDecimal.format(0.35), QStringLiteral("0,4"));
    EXPECT_EQ(oneDecimal.format(-0.25), QStringLiteral("-0,3"));
    EXPECT_EQ(oneDecimal.format(123456.75), QStringLiteral("123456,8")); // no grouping
    EXPECT_EQ(oneDecimal.formatText(QStringLiteral("0,35")), QStringLiteral("0,4"));
    EXPECT_EQ(ReportNumberFormat(7, german).formatText(QStringLiteral("1,5E-07")), QStringLiteral("0,0000002"));
}

TEST(ReportNumberFormat, Failures)
{
    // errorOf runs the lambda and returns the kind of the ZevError it throws.
    EXPECT_EQ(errorOf([] { ReportNumberFormat(0, english); }), ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([] { ReportNumberFormat(11, english); }), ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([] { ReportNumberFormat(4, english).format(std::numeric_limits<double>::infinity()); }),
              ErrorKind::Overflow);
    EXPECT_EQ(errorOf([] { ReportNumberFormat(4, english).format(std::numeric_limits<double>::quiet_NaN()); }),
              ErrorKind::Overflow);
}

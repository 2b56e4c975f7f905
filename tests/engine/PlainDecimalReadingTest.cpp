// Plain decimal texts take a short path past the locale's number parser;
// it must give exactly the double that QLocale gives, in both separators.

#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace zev;

// Each value is written by a locale without group separators, then read back by both readers,
// which must give the same double with no tolerance. This is done for the C and German locales.
TEST(PlainDecimalReading, SameDoubleAsTheLocaleParser)
{
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> scale(-6, 12);
    std::uniform_int_distribution<int> decimals(0, 20);
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        const NumberText numbers(locale);
        QLocale plain = locale;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        for (int k = 0; k < 20000; ++k) {
            const double value = mantissa(random) * std::pow(10.0, scale(random));
            // Scaling by 10^(−3·s), with s from −6 to 12, moves values from about 1e30 down to
            // below 1e−40, so short and long exponents both occur.
            const double tiny = value * std::pow(10.0, -3 * scale(random));
            // Fixed form uses 0 to 20 decimals, general form uses 1 to 17 significant digits, and
            // exponent form uses 0 to 20 decimals.
            for (const QString &text :
                 {plain.toString(value, 'f', decimals(random)), plain.toString(tiny, 'G', decimals(random) % 17 + 1),
                  plain.toString(tiny, 'E', decimals(random))}) {
                bool ok = false;
                const double expected = plain.toDouble(text, &ok);
                // ASSERT stops at the first text that the locale itself cannot read or that reads
                // differently, and prints that text.
                ASSERT_TRUE(ok) << text.toStdString();
                ASSERT_EQ(numbers.toReal(text), expected) << text.toStdString();
            }
        }
    }
}

TEST(PlainDecimalReading, OddFormsStillGoToTheLocale)
{
    const NumberText english(QLocale::c());
    // Leading zeros, surrounding spaces and an explicit exponent sign are unusual forms, yet they
    // must still read as numbers.
    EXPECT_EQ(english.toReal(QStringLiteral("007")), 7.0);
    EXPECT_EQ(english.toReal(QStringLiteral(" -0.25 ")), -0.25);
    EXPECT_EQ(english.toReal(QStringLiteral("2.5E+3")), 2500.0);
    // Repeated points, doubled or trailing signs and an empty or doubly signed exponent are all
    // rejected.
    EXPECT_FALSE(english.isNumeric(QStringLiteral("1.2.3")));
    EXPECT_FALSE(english.isNumeric(QStringLiteral("--1")));
    EXPECT_FALSE(english.isNumeric(QStringLiteral("1-")));
    EXPECT_FALSE(english.isNumeric(QStringLiteral("1E+-5")));
    EXPECT_FALSE(english.isNumeric(QStringLiteral("1E++5")));
    EXPECT_FALSE(english.isNumeric(QStringLiteral("1E")));
    EXPECT_EQ(english.toReal(QStringLiteral("1e2")), 100.0);
    EXPECT_EQ(english.toReal(QStringLiteral("-2E+01")), -20.0);
    const NumberText german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(german.toReal(QStringLiteral("-1,75")), -1.75);
}

// Numbers are written without the locale's writer, in plain digits between
// 1E-4 and 1E+15 and with an exponent outside; the text must be the one
// QLocale writes, exact halves, the edges of the ranges, the largest and the
// subnormal doubles included.
TEST(PlainDecimalReading, WritesTheLocaleGeneralForm)
{
    // The fixed values include ties at the 15th digit, the edges 1e−4 and 1e15 on both sides, the
    // largest double and the smallest normal and subnormal doubles.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> scale(-6, 17);
    std::uniform_int_distribution<int> farScale(-320, 300);
    std::vector<double> values = {123456789012344.5,
                                  123456789012345.5,
                                  0.5,
                                  2.5,
                                  1e-4,
                                  999999999999999.9,
                                  99999999999999.95,
                                  0.00012345678901234567,
                                  1.0 / 3.0,
                                  1e-5,
                                  1e15,
                                  1e16,
                                  9.99999999999999999e-5,
                                  9.9999999999999e-5,
                                  0.99999999999999995e-4,
                                  999999999999999.5,
                                  1e300,
                                  1.7976931348623157e308,
                                  4.9e-324,
                                  2.2250738585072014e-308,
                                  -1.234567890123455e-17,
                                  1.5e-7,
                                  -2e15,
                                  1e100};
    for (int k = 0; k < 20000; ++k)
        values.push_back(mantissa(random) * std::pow(10.0, scale(random)));
    for (int k = 0; k < 20000; ++k)
        values.push_back(mantissa(random) * std::pow(10.0, farScale(random)));
    // Short decimals, as typed, and 16-digit numbers ending in 5, the
    // nearest a double comes to an exact half at the 15th digit.
    std::uniform_int_distribution<long long> digits(1, 999999999999999);
    for (int k = 0; k < 5000; ++k) {
        values.push_back(std::round(mantissa(random) * 1e6) / 100.0);
        // digits·10 + 5 is a 16-digit integer ending in 5; scaling it by 10^(s−16) puts that 5
        // just past the 15 digits that are shown.
        values.push_back((digits(random) * 10 + 5) * std::pow(10.0, scale(random) - 16));
        values.push_back((digits(random) * 10 + 5) * std::pow(10.0, farScale(random) - 16));
    }
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        const NumberText numbers(locale);
        QLocale plain = locale;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        for (double value : values)
            ASSERT_EQ(numbers.toText(value).toStdString(), plain.toString(value, 'G', 15).toStdString()) << value;
    }
}

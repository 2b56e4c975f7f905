// The one way ZEV writes the numbers it works out for people to read: the
// locale's decimal mark, never a group separator, "not defined" for NaN.

#include "common/EstimateNumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace zev;

namespace {

// Both locales are built once at namespace scope and each row picks one. English writes '.' and
// German writes ',', so each pair of rows checks that only the decimal mark changes.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

using Writer = std::function<QString(const EstimateNumberFormat &, double)>;

// The two plain writers are free functions so they fit the Writer std::function alongside the
// lambdas in the table. Called without a digit count, significant gives six digits, as the first
// row shows: 12.345678 becomes "12.3457".
QString significant(const EstimateNumberFormat &format, double value)
{
    return format.significant(value);
}

// Rounds to two decimals: 0.8125 gives "0.81". -0.004 rounds to zero and is written "0.00",
// without a minus sign.
QString twoDecimals(const EstimateNumberFormat &format, double value)
{
    return format.fixed(value, 2);
}

// Both locales group thousands when asked to ("12,345.6", "12.345,6"): no
// row of 1,000 or more may show a separator.
TEST(EstimateNumberFormat, WritesTheLocalesDecimalMarkAndNeverGroupsThousands)
{
    // Each row holds a writer, a value, a locale and the exact text expected, and its name is
    // streamed into any failure. The rows show where exponent form starts. With six digits,
    // 123456.7 still fits as "123457", but 1e6 needs seven and becomes "1E+06". With four digits,
    // 1234.4 fits as "1234", while 12345.6 becomes "1.235E+04". probability writes 0.03456 as
    // "0.0346" and anything below 0.0001 as "< 0.0001".
    const struct {
        const char *name;
        Writer write;
        double value;
        QLocale locale;
        const char *text;
    } cases[] = {
        {"six digits", significant, 12.345678, kEnglish, "12.3457"},
        {"six digits, German", significant, 12.345678, kGerman, "12,3457"},
        {"small", significant, 0.000123456789, kEnglish, "0.000123457"},
        {"a thousand and more", significant, 1234.5, kEnglish, "1234.5"},
        {"a thousand and more, German", significant, 1234.5, kGerman, "1234,5"},
        {"ten thousand and more", significant, 12345.6, kEnglish, "12345.6"},
        {"ten thousand and more, German", significant, 12345.6, kGerman, "12345,6"},
        {"rounded to six digits", significant, 123456.7, kEnglish, "123457"},
        {"negative", significant, -12345.6, kEnglish, "-12345.6"},
        {"negative, German", significant, -12345.6, kGerman, "-12345,6"},
        {"a million", significant, 1e6, kEnglish, "1E+06"},
        {"beyond six digits", significant, 123456789.0, kGerman, "1,23457E+08"},
        {"not a number", significant, std::nan(""), kEnglish, "not defined"},
        {"fixed", twoDecimals, 0.8125, kEnglish, "0.81"},
        {"fixed, a thousand and more", twoDecimals, 1234.5, kEnglish, "1234.50"},
        {"fixed, a thousand and more, German", twoDecimals, 1234.5, kGerman, "1234,50"},
        {"fixed, ten thousand and more", twoDecimals, 12345.6, kEnglish, "12345.60"},
        {"fixed, a million", twoDecimals, 1e6, kGerman, "1000000,00"},
        {"fixed, negative", twoDecimals, -12345.6, kEnglish, "-12345.60"},
        {"fixed, no minus zero", twoDecimals, -0.004, kEnglish, "0.00"},
        {"four digits", [](const EstimateNumberFormat &f, double x) { return f.significant(x, 4); }, 12345.6, kEnglish,
         "1.235E+04"},
        {"four digits, German", [](const EstimateNumberFormat &f, double x) { return f.significant(x, 4); }, 1234.4,
         kGerman, "1234"},
        {"in full", [](const EstimateNumberFormat &f, double x) { return f.significantInFull(x); }, 1234567.8, kEnglish,
         "1234570"},
        {"in full, German", [](const EstimateNumberFormat &f, double x) { return f.significantInFull(x); }, 12345.67,
         kGerman, "12345,7"},
        {"in full, small", [](const EstimateNumberFormat &f, double x) { return f.significantInFull(x); },
         0.000000153456789, kEnglish, "1.53457E-07"},
        {"magnitude", [](const EstimateNumberFormat &f, double x) { return f.magnitude(x); }, 12345678901234.0, kGerman,
         "1,2E+13"},
        {"magnitude below a million", [](const EstimateNumberFormat &f, double x) { return f.magnitude(x); }, 34567.0,
         kEnglish, "3.5E+04"},
        {"probability", [](const EstimateNumberFormat &f, double x) { return f.probability(x); }, 0.03456, kGerman,
         "0,0346"},
        {"probability below 0.0001", [](const EstimateNumberFormat &f, double x) { return f.probability(x); }, 2e-7,
         kEnglish, "< 0.0001"},
    };
    // A fresh format is made from each row's locale. The result is compared as std::string so that
    // a mismatch prints readable text.
    for (const auto &c : cases) {
        const EstimateNumberFormat format(c.locale);
        EXPECT_EQ(c.write(format, c.value).toStdString(), c.text) << c.name;
    }
    // The locales themselves group: the rows above show the format does not.
    EXPECT_EQ(kEnglish.toString(12345.6, 'f', 1), QStringLiteral("12,345.6"));
    EXPECT_EQ(kGerman.toString(12345.6, 'f', 1), QStringLiteral("12.345,6"));
}

} // namespace

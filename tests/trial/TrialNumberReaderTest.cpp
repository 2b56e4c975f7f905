// Plain numbers of a table are read to the double nearest their decimal,
// exactly as glibc's strtod reads them (correctly rounded), whatever path the
// reader takes: the short path for up to 15 digits or the long one.

#include "trial/TrialNumberReader.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <stdlib.h>
#include <cstring>
#include <random>
#include <string>

using namespace zev;

namespace {

// glibc's strtod in the C locale, whatever the locale of the process.
double nearestDouble(const std::string &decimal)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(decimal.c_str(), nullptr, c);
}

TEST(TrialNumberReaderTest, PlainDecimalsReadToTheNearestDouble)
{
    const TrialNumberReader reader(FieldSeparator::Comma, QLocale::c());
    std::mt19937_64 random(20261213);
    const char *fixed[] = {"0",     "-0",   "7",       "0.1",  "0.3",   "-2.675", "38.54", "999999999999999",
                           "0.000000000000001", "123456789012345.6", "9007199254740993", "1.7976931348623157",
                           "4.35", "1000000000000000000000", "0.1000000000000000055511151231257827"};
    std::vector<std::string> cases(std::begin(fixed), std::end(fixed));
    for (int k = 0; k < 200000; ++k) {
        const int digits = 1 + static_cast<int>(random() % 19);
        std::string text;
        for (int d = 0; d < digits; ++d)
            text.push_back(static_cast<char>('0' + random() % 10));
        const int point = static_cast<int>(random() % (digits + 1));
        if (point > 0 && point < digits)
            text.insert(static_cast<size_t>(point), 1, '.');
        if (random() % 2)
            text.insert(0, 1, '-');
        cases.push_back(text);
    }
    for (const std::string &text : cases) {
        TrialNumberReader::Number number;
        ASSERT_TRUE(reader.readPlainAscii(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())), number))
            << text;
        const double expected = nearestDouble(text);
        ASSERT_EQ(std::memcmp(&number.value, &expected, sizeof expected), 0)
            << text << " read as " << number.value << ", nearest " << expected;
    }
}

} // namespace

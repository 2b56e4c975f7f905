#include "FifteenDigits.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace zev {

namespace {

// Adds one unit in the last of the first `count` digits, carrying into a new
// leading digit when all are nines.
void roundUp(FifteenDigits &d)
{
    int k = d.count - 1;
    while (k >= 0 && d.digits[k] == '9')
        d.digits[k--] = '0';
    if (k >= 0) {
        ++d.digits[k];
        return;
    }
    d.digits[0] = '1';
    ++d.exponent;
}

} // namespace

std::optional<FifteenDigits> FifteenDigits::of(double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude >= std::numeric_limits<double>::min()) || !std::isfinite(magnitude))
        return std::nullopt;
    char text[32]; // d.ddddddddddddddddde±XXX at the most
    const char *end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
    FifteenDigits d;
    char all[20];
    int total = 0;
    const char *c = text;
    for (; c != end && *c != 'e'; ++c) {
        if (*c != '.')
            all[total++] = *c;
    }
    std::from_chars(c + (c[1] == '+' ? 2 : 1), end, d.exponent);
    if (total == kDigits + 1 && all[kDigits] == '5')
        return std::nullopt;
    d.count = total < kDigits ? total : kDigits;
    for (int k = 0; k < d.count; ++k)
        d.digits[k] = all[k];
    if (total > kDigits && all[kDigits] >= '5')
        roundUp(d);
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    return d;
}

} // namespace zev

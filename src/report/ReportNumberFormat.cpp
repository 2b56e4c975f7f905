#include "ReportNumberFormat.h"

#include "common/FifteenDigits.h"
#include "matrix/ZevError.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace zev {

namespace {

constexpr int kSignificantDigits = 15;
// The longest whole number |value| × 10^decimals: 309 integer digits of the
// largest double and 10 decimals.
constexpr int kMaxScaledDigits = 309 + 10;

/// Adds one unit in the last place of `count` decimal digits; the caller
/// leaves a leading '0' free for a carry out of the first digit.
void incrementDigits(char *digits, int count)
{
    for (int k = count - 1; k >= 0; --k) {
        if (digits[k] != '9') {
            ++digits[k];
            return;
        }
        digits[k] = '0';
    }
}

/// The 15 significant digits and the decimal exponent of a positive finite
/// value, value ≈ d.dddddddddddddd × 10^exponent, exactly as the general text
/// form rounds it: from FifteenDigits, or where it cannot settle them, from
/// Qt's converter, the one behind the general text form.
void significantDigits(double magnitude, char (&digits)[kSignificantDigits + 1], int &exponent)
{
    // digits[0] is room for a carry; the 15 digits follow.
    digits[0] = '0';
    if (const std::optional<FifteenDigits> fifteen = FifteenDigits::of(magnitude)) {
        std::memcpy(digits + 1, fifteen->digits, static_cast<size_t>(fifteen->count));
        std::memset(digits + 1 + fifteen->count, '0', static_cast<size_t>(kSignificantDigits - fifteen->count));
        exponent = fifteen->exponent;
        return;
    }
    const QByteArray exact = QByteArray::number(magnitude, 'e', kSignificantDigits - 1);
    digits[1] = exact[0];
    std::memcpy(digits + 2, exact.constData() + 2, kSignificantDigits - 1);
    exponent = exact.mid(kSignificantDigits + 2).toInt();
}

/// |value| × 10^decimals rounded half away from zero on the 15 significant
/// digits, written into `out` as a whole number without leading zeros ("0"
/// for zero). Returns the number of digits.
int scaledRoundedDigits(double magnitude, int decimals, char *out)
{
    out[0] = '0';
    if (magnitude == 0.0)
        return 1;
    char digits[kSignificantDigits + 1];
    int exponent = 0;
    significantDigits(magnitude, digits, exponent);
    const char *significant = digits + 1;
    // How many of the significant digits lie at or before the last decimal
    // place; the digit after them decides the rounding.
    const int kept = exponent + decimals + 1;
    if (kept < 0)
        return 1;
    if (kept == 0) {
        out[0] = significant[0] >= '5' ? '1' : '0';
        return 1;
    }
    if (kept >= kSignificantDigits) {
        std::memcpy(out, significant, kSignificantDigits);
        std::memset(out + kSignificantDigits, '0', static_cast<size_t>(kept - kSignificantDigits));
        return kept;
    }
    // out[0] stays free for a carry.
    std::memcpy(out + 1, significant, static_cast<size_t>(kept));
    if (significant[kept] >= '5')
        incrementDigits(out, kept + 1);
    if (out[0] == '1')
        return kept + 1;
    std::memmove(out, out + 1, static_cast<size_t>(kept));
    return kept;
}

} // namespace

ReportNumberFormat::ReportNumberFormat(int decimals, const QLocale &locale)
    : m_decimals(decimals), m_numbers(locale), m_decimalPoint(locale.decimalPoint()), m_minusSign(locale.negativeSign())
{
    if (decimals < 1 || decimals > kMaxDecimals)
        throw ZevError(ErrorKind::SubscriptOutOfRange);
}

QString ReportNumberFormat::format(double value) const
{
    if (!std::isfinite(value))
        throw ZevError(ErrorKind::Overflow);
    char digits[kMaxScaledDigits + 2];
    int length = scaledRoundedDigits(std::fabs(value), m_decimals, digits);
    const bool isZero = length == 1 && digits[0] == '0';
    if (length <= m_decimals) { // at least one digit before the separator
        const int padding = m_decimals + 1 - length;
        std::memmove(digits + padding, digits, static_cast<size_t>(length));
        std::memset(digits, '0', static_cast<size_t>(padding));
        length = m_decimals + 1;
    }
    const int integerLength = length - m_decimals;

    QString text;
    text.reserve(length + m_minusSign.size() + m_decimalPoint.size());
    if (value < 0.0 && !isZero)
        text += m_minusSign;
    text += QLatin1String(digits, integerLength);
    text += m_decimalPoint;
    text += QLatin1String(digits + integerLength, m_decimals);
    return text;
}

QString ReportNumberFormat::formatText(const QString &text) const
{
    if (!m_numbers.isNumeric(text))
        return text;
    return format(m_numbers.toReal(text));
}

} // namespace zev

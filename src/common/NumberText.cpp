#include "NumberText.h"

#include "FifteenDigits.h"
#include "matrix/ZevError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zev {

NumberText::NumberText(const QLocale &locale) : m_locale(locale)
{
    // A group separator is never part of a number ZEV reads: "1,400" in
    // English or "1.400" in German is refused, not taken as 1400, because
    // the same text means 1.4 to a breeder used to the other convention.
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    const QString point = m_locale.decimalPoint();
    if (point.size() == 1 && m_locale.zeroDigit() == QLatin1String("0") && m_locale.negativeSign() == QLatin1String("-")
        && m_locale.positiveSign() == QLatin1String("+")
        && m_locale.exponential().compare(QLatin1String("e"), Qt::CaseInsensitive) == 0)
        m_plainDecimalPoint = point.front();
}

// Most box texts are plain decimals such as "12.5", "-3" or "1.5E-07".
// They are read here without the locale's general parser, which is many
// times slower and dominates an index construction; both round correctly,
// so the double is the same. Anything else (other signs, grouping, other
// digits, a lower-case exponent) is left to QLocale.
namespace {

// Clinger's fast path: a decimal of at most 15 digits is an integer below
// 2^53 times a power of ten; when that power lies within 10^±22 both factors
// are exact doubles and one multiplication or division rounds the result
// correctly, exactly as a full decimal conversion would. Most cell and box
// texts ("16", "0.5", "1.40", "0.314748201438849") take this path.
bool parseExactly(const char *ascii, qsizetype length, int mantissaDigits, double &value)
{
    if (mantissaDigits > NumberText::kExactDigits)
        return false;
    qsizetype i = 0;
    const bool negative = ascii[0] == '-';
    if (negative)
        ++i;
    std::uint64_t mantissa = 0;
    int fractionDigits = 0;
    bool inFraction = false;
    for (; i < length && ascii[i] != 'e'; ++i) {
        if (ascii[i] == '.') {
            inFraction = true;
            continue;
        }
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(ascii[i] - '0');
        fractionDigits += inFraction ? 1 : 0;
    }
    int exponent = 0;
    if (i < length) {
        bool exponentNegative = false;
        for (++i; i < length; ++i) {
            if (ascii[i] == '-') {
                exponentNegative = true;
                continue;
            }
            exponent = exponent * 10 + (ascii[i] - '0');
            if (exponent > 400)
                return false;
        }
        if (exponentNegative)
            exponent = -exponent;
    }
    return NumberText::fromDigits(mantissa, mantissaDigits, exponent - fractionDigits, negative, value);
}

} // namespace

bool NumberText::fromDigits(std::uint64_t mantissa, int mantissaDigits, int power, bool negative, double &value)
{
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (mantissaDigits > kExactDigits || power < -22 || power > 22)
        return false;
    const double m = static_cast<double>(mantissa);
    value = power >= 0 ? m * kPowers[power] : m / kPowers[-power];
    if (negative)
        value = -value;
    return true;
}

bool NumberText::parsePlainDecimal(const QString &text, double &value) const
{
    constexpr qsizetype kMaxLength = 64;
    if (m_plainDecimalPoint.isNull() || text.size() > kMaxLength)
        return false;
    char ascii[kMaxLength];
    qsizetype length = 0;
    int part = 0; // 0 whole digits, 1 fraction digits, 2 exponent digits
    int digits[3] = {0, 0, 0};
    bool signAllowed = true; // at the start of the number or of its exponent
    for (const QChar c : text) {
        const bool sign = c == QLatin1Char('-') || (c == QLatin1Char('+') && part == 2);
        if (sign && !signAllowed)
            return false;
        signAllowed = false;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ascii[length++] = static_cast<char>(c.unicode());
            ++digits[part];
        } else if (c == QLatin1Char('-')) {
            ascii[length++] = '-';
        } else if (c == QLatin1Char('+') && part == 2) {
            continue; // from_chars takes no plus sign
        } else if (c == m_plainDecimalPoint && part == 0 && digits[0] > 0) {
            ascii[length++] = '.';
            part = 1;
        } else if (c == QLatin1Char('E') && part < 2 && digits[0] > 0 && (part == 0 || digits[1] > 0)) {
            ascii[length++] = 'e';
            part = 2;
            signAllowed = true;
        } else {
            return false;
        }
    }
    if (digits[0] == 0 || digits[part] == 0)
        return false;
    if (parseExactly(ascii, length, digits[0] + digits[1], value))
        return true;
    const auto result = std::from_chars(ascii, ascii + length, value);
    return result.ec == std::errc() && result.ptr == ascii + length;
}

// The general form with 15 significant digits ('G', 15), written without the
// locale's writer: plain digits when the decimal exponent lies in -4..14,
// otherwise a mantissa and an exponent of at least two digits ("1.5E-07",
// "-2E+15"); trailing zeros dropped. Values whose digits FifteenDigits cannot
// settle are left to the locale's writer, which rounds their exact value.
bool NumberText::writePlainDecimal(double value, QString &text) const
{
    if (m_plainDecimalPoint.isNull())
        return false;
    const std::optional<FifteenDigits> fifteen = FifteenDigits::of(value);
    if (!fifteen)
        return false;
    const FifteenDigits &d = *fifteen;
    constexpr int kGeneralDigits = FifteenDigits::kDigits;

    QChar units[40];
    int length = 0;
    const auto put = [&](char c) { units[length++] = QLatin1Char(c); };
    if (value < 0.0)
        put('-');
    if (d.exponent >= -4 && d.exponent < kGeneralDigits) {
        if (d.exponent < 0) {
            put('0');
            units[length++] = m_plainDecimalPoint;
            for (int k = d.exponent + 1; k < 0; ++k)
                put('0');
            for (int k = 0; k < d.count; ++k)
                put(d.digits[k]);
        } else {
            for (int k = 0; k <= d.exponent; ++k)
                put(k < d.count ? d.digits[k] : '0');
            if (d.count > d.exponent + 1)
                units[length++] = m_plainDecimalPoint;
            for (int k = d.exponent + 1; k < d.count; ++k)
                put(d.digits[k]);
        }
    } else {
        put(d.digits[0]);
        if (d.count > 1)
            units[length++] = m_plainDecimalPoint;
        for (int k = 1; k < d.count; ++k)
            put(d.digits[k]);
        put('E');
        put(d.exponent < 0 ? '-' : '+');
        const int magnitude = std::abs(d.exponent);
        if (magnitude >= 100)
            put(static_cast<char>('0' + magnitude / 100));
        put(static_cast<char>('0' + magnitude / 10 % 10));
        put(static_cast<char>('0' + magnitude % 10));
    }
    text = QString(units, length);
    return true;
}

bool NumberText::parse(const QString &text, double &value) const
{
    value = 0.0;
    // Most texts have no blanks around them; trimming would copy each one.
    const bool padded = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    const QString trimmed = padded ? text.trimmed() : text;
    if (trimmed.isEmpty())
        return false;
    if (parsePlainDecimal(trimmed, value))
        return true;
    bool ok = false;
    value = m_locale.toDouble(trimmed, &ok);
    return ok;
}

bool NumberText::isNumeric(const QString &text) const
{
    double value = 0.0;
    return parse(text, value) && std::isfinite(value);
}

int NumberText::toWhole(const QString &text) const
{
    const double value = toReal(text);
    const double rounded = std::nearbyint(value); // ties to even in the default rounding mode
    if (rounded < -32768.0 || rounded > 32767.0)
        throw ZevError(ErrorKind::Overflow);
    return static_cast<int>(rounded);
}

double NumberText::toReal(const QString &text) const
{
    double value = 0.0;
    const bool ok = parse(text, value);
    // Qt gives an infinity for a number beyond the double range ("1E400").
    if (std::isinf(value))
        throw ZevError(ErrorKind::Overflow);
    if (!ok || std::isnan(value))
        throw ZevError(ErrorKind::TypeMismatch);
    return value;
}

QString NumberText::toText(double value) const
{
    if (!std::isfinite(value))
        throw ZevError(ErrorKind::Overflow);
    if (value == 0.0)
        return QStringLiteral("0");
    QString text;
    if (writePlainDecimal(value, text))
        return text;
    // 'G' with 15 digits: at most 15 significant digits, trailing zeros
    // dropped, exponent form below 1E-4 and from 1E+15 in magnitude.
    return m_locale.toString(value, 'G', 15);
}

} // namespace zev

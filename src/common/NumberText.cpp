#include "NumberText.h"

#include "matrix/ZevError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace zev {

NumberText::NumberText(const QLocale &locale) : m_locale(locale)
{
    // A group separator is never part of a number ZEV reads: "1,400" in
    // English or "1.400" in German is refused, not taken as 1400, because
    // the same text means 1.4 to a breeder used to the other convention.
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    const QString point = m_locale.decimalPoint();
    if (point.size() == 1 && m_locale.zeroDigit() == QLatin1String("0")
        && m_locale.negativeSign() == QLatin1String("-") && m_locale.positiveSign() == QLatin1String("+")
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
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (mantissaDigits > 15)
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
    const int power = exponent - fractionDigits;
    if (power < -22 || power > 22)
        return false;
    const double m = static_cast<double>(mantissa);
    value = power >= 0 ? m * kPowers[power] : m / kPowers[-power];
    if (negative)
        value = -value;
    return true;
}

} // namespace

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

// Between 1E-4 and 1E+15 the general form has no exponent: digits, a minus
// sign and the decimal separator. Those are written here with to_chars.
// The shortest text that reads back as the same double is found first; when
// it has at most 15 significant digits it is also the value rounded to 15
// digits (no other 15-digit number lies that close), which covers typed data
// and round results in one quick step. Otherwise the value is rounded to 15
// digits, which to_chars does as the locale's writer does except at an exact
// half: to_chars settles it to even, the locale's writer away from zero. An
// exact half at the 15th digit is a 16-digit number ending in 5 and is its
// own shortest text, so such values (and everything outside the range) are
// left to QLocale.
bool NumberText::writePlainDecimal(double value, QString &text) const
{
    const double magnitude = std::fabs(value);
    if (m_plainDecimalPoint.isNull() || magnitude < 1e-4 || magnitude >= 1e15)
        return false;
    char ascii[40];
    auto written = std::to_chars(ascii, ascii + sizeof ascii, value, std::chars_format::fixed);
    if (written.ec != std::errc())
        return false;
    int significant = 0;
    char last = '0';
    for (const char *c = ascii; c != written.ptr; ++c) {
        if (*c < '0' || *c > '9' || (significant == 0 && *c == '0'))
            continue;
        ++significant;
        last = *c;
    }
    if (significant > 15) {
        if (significant == 16 && last == '5')
            return false;
        written = std::to_chars(ascii, ascii + sizeof ascii, value, std::chars_format::general, 15);
        if (written.ec != std::errc() || std::find(ascii, written.ptr, 'e') != written.ptr)
            return false;
    }
    QChar units[sizeof ascii];
    const qsizetype length = written.ptr - ascii;
    for (qsizetype k = 0; k < length; ++k)
        units[k] = ascii[k] == '.' ? m_plainDecimalPoint : QChar(QLatin1Char(ascii[k]));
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

#include "NumberText.h"

#include "matrix/ZevError.h"

#include <cmath>

namespace zev {

NumberText::NumberText(const QLocale &locale) : m_locale(locale)
{
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
}

bool NumberText::parse(const QString &text, double &value) const
{
    const QString trimmed = text.trimmed();
    value = 0.0;
    if (trimmed.isEmpty())
        return false;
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
    // 'G' with 15 digits: at most 15 significant digits, trailing zeros
    // dropped, exponent form below 1E-4 and from 1E+15 in magnitude.
    return m_locale.toString(value, 'G', 15);
}


} // namespace zev

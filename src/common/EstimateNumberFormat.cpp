/*
 * Writes doubles as display text through a copy of the given locale with grouping turned off. Each
 * method first sends NaN and infinity to notDefined().
 */
#include "EstimateNumberFormat.h"

#include "NumberText.h"

#include <cmath>

namespace zev {

EstimateNumberFormat::EstimateNumberFormat(const QLocale &locale) : m_locale(locale)
{
    // Without this, 12345.6 would be written 12,345.6 in English.
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
}

QString EstimateNumberFormat::significant(double value, int digits) const
{
    if (!std::isfinite(value))
        return notDefined();
    return m_locale.toString(value, 'g', digits);
}

QString EstimateNumberFormat::significantInFull(double value) const
{
    if (!std::isfinite(value))
        return notDefined();
    // Rounds to six digits in C-locale text and back, then writes the whole value. For 1234567.89
    // the text "1.23457e+06" reads back as 1234570.
    return NumberText(m_locale).toText(QString::number(value, 'g', kDigits).toDouble());
}

QString EstimateNumberFormat::magnitude(double value) const
{
    if (!std::isfinite(value))
        return notDefined();
    return m_locale.toString(value, 'G', 2);
}

QString EstimateNumberFormat::fixed(double value, int decimals) const
{
    if (!std::isfinite(value))
        return notDefined();
    // No minus sign on a value that rounds to zero.
    const double rounded = std::abs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value;
    return m_locale.toString(rounded, 'f', decimals);
}

QString EstimateNumberFormat::probability(double value) const
{
    if (!std::isfinite(value))
        return notDefined();
    // Values below the cut-off read "< 0.0001" with the locale's decimal mark; 0.00005 gives "<
    // 0.0001".
    if (value < 0.0001)
        return QStringLiteral("< ") + fixed(0.0001, 4);
    return fixed(value, 4);
}

} // namespace zev

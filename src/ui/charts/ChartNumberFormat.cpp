/*
 * Picks one decimal count for a set of chart values from the largest finite magnitude. text writes
 * values at that fixed count, and fullText writes them in EstimateNumberFormat's significant form.
 */
#include "ChartNumberFormat.h"

#include <algorithm>
#include <cmath>

namespace zev {

namespace {

constexpr int kSignificantDigits = 3;
constexpr int kMostDecimals = 6;

} // namespace

ChartNumberFormat::ChartNumberFormat(const std::vector<double> &values, const QLocale &locale) : m_format(locale)
{
    double largest = 0.0;
    for (double value : values) {
        if (std::isfinite(value))
            largest = std::max(largest, std::abs(value));
    }
    // With no finite nonzero value, the default of 2 decimals stays.
    if (largest > 0.0) {
        const int magnitude = static_cast<int>(std::floor(std::log10(largest)));
        // Examples: a largest value of 5.8 gives magnitude 0 and 2 decimals; 123.4 gives magnitude
        // 2 and 0 decimals; 0.0042 gives magnitude -3 and 5 decimals. The clamp keeps the count
        // between 0 and 6.
        m_decimals = std::clamp(kSignificantDigits - 1 - magnitude, 0, kMostDecimals);
    }
}

QString ChartNumberFormat::text(double value) const
{
    if (!std::isfinite(value))
        return QStringLiteral("n/a");
    // Rounded first, so a tiny negative number does not keep its sign.
    const double scale = std::pow(10.0, m_decimals);
    double rounded = std::round(value * scale) / scale;
    // Replaces -0.0 with +0.0; because -0.0 == 0.0 holds, the sign is dropped. For example, -0.001
    // at 2 decimals rounds to -0.0 and would otherwise print as "-0.00".
    if (rounded == 0.0)
        rounded = 0.0;
    return m_format.fixed(rounded, m_decimals);
}

QString ChartNumberFormat::fullText(double value) const
{
    if (!std::isfinite(value))
        return QStringLiteral("n/a");
    return m_format.significant(value);
}

} // namespace zev

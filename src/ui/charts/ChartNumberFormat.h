#pragma once

#include "common/EstimateNumberFormat.h"

#include <QLocale>
#include <QString>
#include <vector>

namespace zev {

/// How a chart writes the values beside its bars and in its cells: every
/// value with the same number of decimals, enough for three significant
/// digits of the largest, in the user's locale. So a restricted response of
/// 1e-17, which is zero but for rounding, reads "0.00" beside a response of
/// 5.80, never "1e-17", and no value reads "-0.00". Tool-tips give six
/// significant digits (fullText). The text itself is EstimateNumberFormat's:
/// the locale's decimal mark and no group separator.
class ChartNumberFormat {
public:
    /// For values of about the size of the largest magnitude among `values`
    /// (NaN and infinities are passed over).
    explicit ChartNumberFormat(const std::vector<double> &values, const QLocale &locale = QLocale());

    int decimals() const { return m_decimals; }
    /// The value as the chart writes it; "n/a" when it is not a number.
    QString text(double value) const;
    /// The value with six significant digits, for tool-tips.
    QString fullText(double value) const;

private:
    EstimateNumberFormat m_format;
    int m_decimals = 2;
};

} // namespace zev

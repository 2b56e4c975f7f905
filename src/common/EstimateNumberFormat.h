#pragma once

#include <QLocale>
#include <QString>

namespace zev {

/// How estimates (a trial's analysis, a data set's parameters) are written
/// for the breeder: in the locale, never grouped, and "not defined" for a
/// quantity the data leave undefined (NaN).
class EstimateNumberFormat {
public:
    explicit EstimateNumberFormat(const QLocale &locale);

    /// Six significant digits, without trailing zeros: 12.3457, 0.000123457,
    /// 1.23457e+08 beyond the range where plain digits read well.
    QString significant(double value) const;
    /// A fixed number of decimals: 0.8125 with 4.
    QString fixed(double value, int decimals) const;
    /// A p-value: four decimals, and "< 0.0001" below that.
    QString probability(double value) const;

    static QString notDefined() { return QStringLiteral("not defined"); }

private:
    QLocale m_locale;
};

} // namespace zev

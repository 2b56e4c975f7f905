#pragma once

#include <QLocale>
#include <QString>

namespace zev {

/// How numbers worked out by ZEV are shown to people: the estimates and
/// derived values of the reports, the data checks, the charts and the
/// dialogs. Every such number is written here, in the user's locale (its
/// decimal mark), never with a group separator ("12345.6", never
/// "12,345.6": a grouped number cannot be typed back into a box), and "not
/// defined" for a quantity the data leave undefined (NaN).
///
/// The numbers of the index report, whose decimal places the breeder
/// chooses, are ReportNumberFormat's; the numbers in boxes are NumberText's.
class EstimateNumberFormat {
public:
    /// The significant digits of an estimate unless said otherwise.
    static constexpr int kDigits = 6;

    explicit EstimateNumberFormat(const QLocale &locale);

    /// Six (or `digits`) significant digits, without trailing zeros:
    /// 12.3457, 0.000123457, 1.23457e+08 beyond the range where plain digits
    /// read well (the exponent as the locale writes it: 1.23457E+08 in
    /// English or German, 1.23457e+08 in the C locale).
    QString significant(double value, int digits = kDigits) const;
    /// Six significant digits written out as the grids write numbers
    /// (NumberText's general form): 1000000, not 1e+06, and 1.5E-07.
    QString significantInFull(double value) const;
    /// The size of a quantity whose order matters more than its digits (a
    /// condition number): two significant digits, "1.2E+13".
    QString magnitude(double value) const;
    /// A fixed number of decimals: 0.8125 with 4; never "-0.00".
    QString fixed(double value, int decimals) const;
    /// A p-value: four decimals, and "< 0.0001" below that.
    QString probability(double value) const;

    const QLocale &locale() const { return m_locale; }

    static QString notDefined() { return QStringLiteral("not defined"); }

private:
    QLocale m_locale;
};

} // namespace zev

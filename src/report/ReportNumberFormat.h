#pragma once

#include "common/NumberText.h"

#include <QLocale>
#include <QString>

namespace zev {

/// The report's number pattern for d decimal places ("0.0" … "0.0000000000"):
/// at least one digit before the locale's decimal separator, exactly d digits
/// after it, a leading minus sign when negative, no grouping, no padding.
///
/// The value rounded is the one the window shows, the decimal text of at most
/// 15 significant digits, and it is rounded on those decimal digits half away
/// from zero. So 0.35 (held by a double just below the half) prints 0.4 with
/// one decimal, as the breeder reading "0.35" in the box expects, and −0.25
/// prints −0.3. A value that rounds to zero prints without a minus sign.
class ReportNumberFormat {
public:
    /// The decimal places a report can have, 1 to this.
    static constexpr int kMaxDecimals = 10;

    /// decimals is the choice of the decimal-places list, 1 to kMaxDecimals;
    /// anything else raises ZevError(SubscriptOutOfRange).
    ReportNumberFormat(int decimals, const QLocale &locale);

    int decimals() const { return m_decimals; }

    /// The value in the pattern. A non-finite value raises ZevError(Overflow).
    QString format(double value) const;

    /// A box's text read as a number in the locale and put in the pattern;
    /// text that is not a number (an empty box, say) is returned unchanged.
    QString formatText(const QString &text) const;

private:
    int m_decimals;
    NumberText m_numbers;
    QString m_decimalPoint;
    QString m_minusSign;
};

} // namespace zev

#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

namespace zev {

/// Number text in a locale, the one conversion used wherever ZEV reads a
/// number from a box or shows one. Windows hold texts; numbers exist only
/// inside a computation. A text with a group separator ("1,400" in English,
/// "1.400" in German) is not a number: it is neither read nor written.
class NumberText {
public:
    explicit NumberText(const QLocale &locale = QLocale());

    const QLocale &locale() const { return m_locale; }

    /// True when the text reads as a number in the locale (empty text: false).
    bool isNumeric(const QString &text) const;

    /// A whole number as a 16-bit integer: blanks around it are ignored, a
    /// fraction is rounded to the nearest integer with ties to even (2.5 → 2,
    /// 3.5 → 4). Empty or non-numeric text raises TypeMismatch; a value outside
    /// −32768..32767 raises Overflow.
    int toWhole(const QString &text) const;

    /// A real number as a double. Empty or non-numeric text raises
    /// TypeMismatch; a magnitude beyond the double range raises Overflow.
    double toReal(const QString &text) const;

    /// The general text form: at most 15 significant digits, the locale's
    /// decimal separator, no grouping, exponent form ("1.5E-07", "2E+15")
    /// below 1E-4 and from 1E+15 in magnitude. Non-finite values raise
    /// Overflow, so they never reach a box.
    QString toText(double value) const;

    /// The value as a box shows it and gives it back: toReal(toText(value)).
    double asShown(double value) const { return toReal(toText(value)); }

    /// The most digits fromDigits() reads exactly.
    static constexpr int kExactDigits = 15;
    /// The double nearest to ±mantissa × 10^power, for a mantissa of at
    /// most kExactDigits digits and a power within ±22 (Clinger's fast
    /// path: both factors are exact doubles and one multiplication or
    /// division rounds correctly, as a full decimal conversion would);
    /// false, leaving value alone, outside that range.
    static bool fromDigits(std::uint64_t mantissa, int mantissaDigits, int power, bool negative, double &value);

private:
    bool parse(const QString &text, double &value) const;
    bool parsePlainDecimal(const QString &text, double &value) const;
    bool writePlainDecimal(double value, QString &text) const;

    QLocale m_locale;
    QChar m_plainDecimalPoint; ///< null when the locale writes numbers with other than ASCII digits, signs and "E"
};

} // namespace zev

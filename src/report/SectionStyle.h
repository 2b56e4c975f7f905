#pragma once

#include "ReportNumberFormat.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace zev {

class IndexWindowModel;

/// How a section that ZEV appends after the index reports looks (the trait
/// subsets, the scores of the candidates): the report's banner with the
/// date and time, numbers with the decimal places chosen in the Index
/// window, and traits called by their names when the data set has names.
class SectionStyle {
public:
    /// decimals 1 to ReportNumberFormat::kMaxDecimals (else ZevError
    /// SubscriptOutOfRange); traitNames are those of traits 1..n, empty for
    /// a data set typed by hand.
    SectionStyle(int decimals, const QLocale &locale, const QDateTime &when, const QStringList &traitNames);

    /// The Index window's choices: its decimal places (a text that is not a
    /// whole number raises ZevError), locale, date and time and trait names.
    static SectionStyle of(const IndexWindowModel &window);

    /// The heading block of every report (ReportBanner).
    QString banner() const;
    const ReportNumberFormat &format() const { return m_format; }
    const QLocale &locale() const { return m_locale; }
    /// value in the report's number pattern.
    QString number(double value) const { return m_format.format(value); }

    bool hasTraitNames() const { return !m_traitNames.isEmpty(); }
    /// Trait t as the section names it: its name when the data set has names
    /// (and one for t), otherwise its number.
    QString traitLabel(int trait) const;
    /// "number name" when the data set has names, otherwise the number.
    QString numberedTrait(int trait) const;

private:
    ReportNumberFormat m_format;
    QLocale m_locale;
    QDateTime m_when;
    QStringList m_traitNames;
};

} // namespace zev

/*
 * Holds the look shared by appended report sections: the number pattern, the locale, the time
 * stamp for the banner and the trait names, usually taken from the Index window through of().
 */
#include "SectionStyle.h"

#include "ReportBanner.h"
#include "common/IndexWindowModel.h"
#include "common/NumberText.h"

namespace zev {

SectionStyle::SectionStyle(int decimals, const QLocale &locale, const QDateTime &when, const QStringList &traitNames)
    : m_format(decimals, locale), m_locale(locale), m_when(when), m_traitNames(traitNames)
{}

SectionStyle SectionStyle::of(const IndexWindowModel &window)
{
    // The text is only parsed here; the range 1 to 10 is checked by the ReportNumberFormat that
    // the constructor builds.
    const int decimals = NumberText(window.locale()).toWhole(window.decimalPlacesText());
    return SectionStyle(decimals, window.locale(), window.currentDateTime(), window.traitNames());
}

QString SectionStyle::banner() const
{
    return ReportBanner::text(m_when, m_locale);
}

QString SectionStyle::traitLabel(int trait) const
{
    if (trait >= 1 && trait <= m_traitNames.size() && !m_traitNames[trait - 1].trimmed().isEmpty())
        return m_traitNames[trait - 1].trimmed();
    return QString::number(trait);
}

QString SectionStyle::numberedTrait(int trait) const
{
    const QString label = traitLabel(trait);
    const QString number = QString::number(trait);
    // Trait 3 named "Yield" gives "3 Yield"; when it is unnamed, out of range or named only in
    // blanks, its label is "3" and so is the result.
    return label == number ? number : number + QLatin1Char(' ') + label;
}

} // namespace zev

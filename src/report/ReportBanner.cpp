/*
 * Builds the heading block that opens each appended report section, with its date and time written
 * in the locale's forms.
 */
#include "ReportBanner.h"

#include "ProgramInfo.h"
#include "common/LineBreak.h"

#include <QStringBuilder>

namespace zev {

namespace {

// Built once and shared by every banner.
const QString kBanner = QString(119, QLatin1Char('*'));

} // namespace

QString ReportBanner::text(const QDateTime &when, const QLocale &locale)
{
    return kCrLf.repeated(3) % kBanner % kCrLf % QStringLiteral("Thank you for using ZEV 1.0   ")
        % QStringLiteral("      Date & Time: ") % generalDateTime(when, locale) % kCrLf % ProgramInfo::attributionLine()
        % kCrLf;
}

QString ReportBanner::generalDateTime(const QDateTime &when, const QLocale &locale)
{
    QString date = locale.dateFormat(QLocale::ShortFormat);
    QString time = locale.timeFormat(QLocale::LongFormat);
    // When either form is empty, both are taken from the C locale, so the date and time never mix
    // the forms of two locales.
    if (date.isEmpty() || time.isEmpty()) {
        date = QLocale::c().dateFormat(QLocale::ShortFormat);
        time = QLocale::c().timeFormat(QLocale::LongFormat);
    }
    // Formatting the date-time as a whole keeps the zone name of `when`.
    return locale.toString(when, date + QLatin1Char(' ') + time);
}

} // namespace zev

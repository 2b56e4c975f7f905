#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace zev {

/// The heading block every section ZEV appends to a result document starts
/// with: three line breaks, a line of asterisks, the thank-you line with the
/// date and time in the user's general date form, and the attribution line.
/// The index reports and the sections added later (trait subsets, scoring)
/// share it, so they all look alike.
class ReportBanner {
public:
    /// The block for a report written at `when`, CR LF line breaks, ending
    /// with the line break after the attribution line.
    static QString text(const QDateTime &when, const QLocale &locale);

    /// The date and time as the banner shows them: the locale's short date, a
    /// blank and the locale's long time (the "C" locale's forms when the
    /// locale defines none).
    static QString generalDateTime(const QDateTime &when, const QLocale &locale);
};

} // namespace zev

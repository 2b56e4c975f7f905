#include "TrialImport.h"

#include "TrialPlots.h"
#include "datafile/TableFile.h"

#include <memory>

namespace zev {

namespace {

QString tooLarge()
{
    return QStringLiteral("The table is larger than %1 MiB; ZEV reads trial tables up to that size.")
        .arg(kMaxTrialTableBytes / (1024 * 1024));
}

} // namespace

std::optional<QString> readTrialFile(const QString &path, TrialRefusal *refusal)
{
    QString error;
    const std::unique_ptr<TableFile> file = TableFile::open(path, &error);
    if (!file) {
        *refusal = {error, 0, QString()};
        return std::nullopt;
    }
    QByteArray text;
    for (;;) {
        const TableFile::Piece piece = file->readMore(text, &error);
        if (piece == TableFile::Piece::Text && text.size() <= kMaxTrialTableBytes)
            continue;
        if (piece == TableFile::Piece::Text) {
            *refusal = {tooLarge(), 0, QString()};
            return std::nullopt;
        }
        if (piece == TableFile::Piece::Restart) {
            text.clear(); // not UTF-8: read again as Windows-1252
            continue;
        }
        if (piece == TableFile::Piece::Error) {
            *refusal = {error, 0, QString()};
            return std::nullopt;
        }
        return QString::fromUtf8(text);
    }
}

std::optional<TrialTable> readTrialTable(const QString &text, const QLocale &locale, TrialRefusal *refusal)
{
    return TrialTable::read(text, locale, refusal);
}

std::optional<TrialAnalysis> analyseTrial(const TrialTable &table, const TrialChoice &choice, const QString &source,
                                          const QLocale &locale, TrialRefusal *refusal)
{
    const std::optional<TrialPlots> plots = TrialPlots::gather(table, choice, refusal);
    if (!plots)
        return std::nullopt;
    std::optional<TrialAnalysis> analysis = TrialAnalysis::of(*plots, choice.basis, locale, refusal);
    if (!analysis)
        return std::nullopt;
    analysis->source = source;
    analysis->columnsLeftOut = table.leftOutColumns(choice);
    if (table.environmentColumn() >= 0) {
        analysis->environmentColumn = table.cells().columnName(table.environmentColumn());
        analysis->environment = choice.environment;
    }
    return analysis;
}

DataSetTexts trialDataSet(const TrialAnalysis &analysis, const QLocale &locale)
{
    return DataSetTexts::ofMatrices(analysis.P, analysis.G, analysis.traits, locale);
}

} // namespace zev

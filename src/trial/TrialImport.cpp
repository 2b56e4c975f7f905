#include "TrialImport.h"

#include "TrialPlots.h"
#include "datafile/TextFileCodec.h"

#include <QFile>
#include <QFileInfo>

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
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        *refusal = {QStringLiteral("%1 is not a file ZEV can read a table from.").arg(path), 0, QString()};
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *refusal = {QStringLiteral("%1 cannot be opened: %2.").arg(path, file.errorString()), 0, QString()};
        return std::nullopt;
    }
    if (file.size() > kMaxTrialTableBytes) {
        *refusal = {tooLarge(), 0, QString()};
        return std::nullopt;
    }
    // Read one byte beyond the bound, so a file that grows while it is read
    // is still caught.
    const QByteArray bytes = file.read(kMaxTrialTableBytes + 1);
    if (bytes.size() > kMaxTrialTableBytes) {
        *refusal = {tooLarge(), 0, QString()};
        return std::nullopt;
    }
    QString why;
    std::optional<QString> text = TextFileCodec::decode(bytes, &why);
    if (!text)
        *refusal = {QStringLiteral("%1 cannot be read as a table: %2.").arg(path, why), 0, QString()};
    return text;
}

std::optional<TrialTable> readTrialTable(const QString &text, const QLocale &locale, TrialRefusal *refusal)
{
    // A UTF-16 unit is at most 3 bytes of UTF-8: only a long text is measured.
    if (text.size() * 3 > kMaxTrialTableBytes && text.toUtf8().size() > kMaxTrialTableBytes) {
        *refusal = {tooLarge(), 0, QString()};
        return std::nullopt;
    }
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

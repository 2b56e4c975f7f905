/*
 * Reads trial text or files into a TrialTable and runs the chosen analysis. readTrialFile collects
 * TableFile pieces up to kMaxTrialTableBytes, while readTrialTableFile streams the open file
 * straight into TrialTable::read. analyseTrial picks the analysis of variance (TrialPlots,
 * TrialAnalysis::of) or REML (TrialMixedData, TrialRemlAnalysis) and then records the source, the
 * columns left out and the environment names. analyseEachEnvironment repeats analyseTrial per
 * environment and collects refusals. On every failure path *refusal is set and nothing is
 * returned.
 */
#include "TrialImport.h"

#include "TrialMixedData.h"
#include "TrialPlots.h"
#include "TrialRemlAnalysis.h"
#include "datafile/TableFile.h"

#include <memory>

namespace zev {

namespace {

QString tooLarge()
{
    // 256 MiB divided by 1024 × 1024 prints as 256.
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
    // readMore appends each piece to text. The size is checked after a piece arrives, so the file
    // is refused as soon as the accumulated bytes pass the limit.
    for (;;) {
        const TableFile::Piece piece = file->readMore(text, &error);
        if (piece == TableFile::Piece::Text && text.size() <= kMaxTrialTableBytes)
            continue;
        if (piece == TableFile::Piece::Text) {
            *refusal = {tooLarge(), 0, QString()};
            return std::nullopt;
        }
        // A restart means the reader begins the file again, so the bytes already gathered must be
        // dropped or they would be doubled.
        if (piece == TableFile::Piece::Restart) {
            text.clear(); // not UTF-8: read again as Windows-1252
            continue;
        }
        if (piece == TableFile::Piece::Error) {
            *refusal = {error, 0, QString()};
            return std::nullopt;
        }
        // Every other piece ends the reading with the collected bytes.
        return QString::fromUtf8(text);
    }
}

std::optional<TrialTable> readTrialTable(const QString &text, const QLocale &locale, TrialRefusal *refusal)
{
    return TrialTable::read(text, locale, refusal);
}

std::unique_ptr<TableFile> openTrialFile(const QString &path, TrialRefusal *refusal)
{
    QString error;
    std::unique_ptr<TableFile> file = TableFile::open(path, &error);
    if (!file)
        *refusal = {error, 0, QString()};
    return file;
}

std::optional<TrialTable> readTrialTableFile(const QString &path, const QLocale &locale, TrialRefusal *refusal)
{
    const std::unique_ptr<TableFile> file = openTrialFile(path, refusal);
    if (!file)
        return std::nullopt;
    return TrialTable::read(*file, locale, refusal);
}

namespace {

// *gathered tells whether the plots formed a complete, balanced trial.
std::optional<TrialAnalysis> analyseByVariance(const TrialTable &table, const TrialChoice &choice,
                                               const QLocale &locale, TrialRefusal *refusal, bool *gathered = nullptr)
{
    // *gathered is set before the analysis itself runs, so a caller can tell "the plots are not a
    // complete, balanced trial" from "the analysis of complete plots was refused".
    const std::optional<TrialPlots> plots = TrialPlots::gather(table, choice, refusal);
    if (gathered)
        *gathered = plots.has_value();
    if (!plots)
        return std::nullopt;
    std::optional<TrialAnalysis> analysis = TrialAnalysis::of(*plots, choice.basis, locale, refusal);
    if (!analysis)
        return std::nullopt;
    // Complete by construction; what the table's environment column showed
    // is said among the flags, which this report lists.
    analysis->model = QStringLiteral("Each plot's value is the mean of its replication plus the effect of its genotype "
                                     "and a residual: the analysis of variance of randomised complete blocks.");
    // The trial is complete by construction, so the plot count is genotypes × replications, e.g.
    // 20 × 3 = 60. It counts as one environment with no missing values or plots.
    analysis->plotCount = plots->genotypeCount() * plots->replicationCount();
    analysis->missingValues.assign(1, std::vector<int>(static_cast<size_t>(plots->traitCount()), 0));
    analysis->missingPlots.assign(1, 0);
    // The environment notes are kept as notes and also repeated as flags with no single trait
    // (-1).
    analysis->notes = table.environmentNotes();
    for (const QString &note : table.environmentNotes())
        analysis->flags.push_back({QStringLiteral("environment-value"), -1, note});
    return analysis;
}

// The traits without any value in any environment gathered.
QStringList unmeasuredTraits(const TrialMixedData &data)
{
    // A trait counts as measured when at least one gathered environment has it measured;
    // notMeasured holds one flag per trait for each environment.
    QStringList absent;
    for (int t = 0; t < data.traitCount(); ++t) {
        bool measured = false;
        for (const std::vector<bool> &environment : data.notMeasured)
            measured = measured || !environment[static_cast<size_t>(t)];
        if (!measured)
            absent.append(data.traits[t]);
    }
    return absent;
}

std::optional<TrialAnalysis> analyseByReml(const TrialTable &table, const TrialChoice &choice, const QLocale &locale,
                                           TrialRefusal *refusal, const RemlOptions &options, bool *cancelled)
{
    // An analysis is limited to one environment only when the table actually has environments; an
    // empty list asks TrialMixedData for all of them.
    const bool one = choice.scope != EnvironmentScope::All && !table.environments().isEmpty();
    const QStringList environments = one ? QStringList{choice.environment} : QStringList();
    std::optional<TrialMixedData> data = TrialMixedData::gather(table, choice, environments, refusal);
    if (!data)
        return std::nullopt;
    // A trait without a single value here (an environment analysed alone
    // where it was not measured) is left out; the others are analysed.
    const QStringList absent = unmeasuredTraits(*data);
    // This runs only when some, but not all, traits lack values. The data are then gathered again
    // without them, so that the traits and values agree; if every trait is absent, the data go on
    // unchanged.
    if (!absent.isEmpty() && absent.size() < data->traits.size()) {
        TrialChoice measured = choice;
        for (const QString &trait : absent)
            measured.traits.removeAll(trait);
        data = TrialMixedData::gather(table, measured, environments, refusal);
        if (!data)
            return std::nullopt;
        for (const QString &trait : absent)
            data->notes.append(
                QStringLiteral("The trait \"%1\" has no value here; ZEV analyses the other traits.").arg(trait));
    }
    return TrialRemlAnalysis::of(*data, choice.basis, options, locale, refusal, cancelled);
}

// For example, with a location column and a year column this gives "Location and Year".
QString environmentColumnNames(const TrialTable &table)
{
    QStringList names;
    for (const int c : table.environmentColumns())
        names.append(table.cells().columnName(c));
    return names.join(QStringLiteral(" and "));
}

} // namespace

std::optional<TrialAnalysis> analyseTrial(const TrialTable &table, const TrialChoice &given, const QString &source,
                                          const QLocale &locale, TrialRefusal *refusal, const RemlOptions &options,
                                          bool *cancelled)
{
    // With Each, only the first environment is analysed here; value(0) gives an empty name when
    // the table has none.
    TrialChoice choice = given;
    if (choice.scope == EnvironmentScope::Each) {
        choice.scope = EnvironmentScope::One;
        choice.environment = table.environments().value(0);
    }
    const bool oneEnvironment = table.environments().isEmpty() || choice.scope == EnvironmentScope::One;
    std::optional<TrialAnalysis> analysis;
    // Incomplete blocks are refused under the analysis of variance, and the refusal names the
    // block column.
    if (choice.method == TrialMethod::Anova && choice.blockColumn >= 0) {
        *refusal = {QStringLiteral("The analysis of variance of randomised complete blocks has no place for incomplete "
                                   "blocks; analyse them by REML, or choose no block column."),
                    0, table.cells().columnName(choice.blockColumn)};
    } else if (choice.method == TrialMethod::Anova) {
        analysis = analyseByVariance(table, choice, locale, refusal);
    } else {
        // ZEV's choice: the analysis of variance where it applies, so a
        // balanced, complete trial is reported as it always was.
        bool balanced = false;
        // Only Auto tries the analysis of variance first, with its own refusal. If the plots were
        // balanced and complete, that analysis (or its refusal) stands. Otherwise its refusal is
        // discarded and REML runs, as it always does for the REML method.
        if (choice.method == TrialMethod::Auto && oneEnvironment && choice.blockColumn < 0) {
            TrialRefusal why;
            analysis = analyseByVariance(table, choice, locale, &why, &balanced);
            if (balanced && !analysis)
                *refusal = why;
        }
        if (!balanced)
            analysis = analyseByReml(table, choice, locale, refusal, options, cancelled);
    }
    if (!analysis)
        return std::nullopt;
    analysis->source = source;
    analysis->columnsLeftOut = table.leftOutColumns(choice);
    // Environment names are recorded only when the table has an environment column; the single
    // environment's name only for the scope One.
    if (table.environmentColumn() >= 0) {
        analysis->environmentColumn = environmentColumnNames(table);
        if (choice.scope == EnvironmentScope::One)
            analysis->environment = choice.environment;
    }
    return analysis;
}

std::optional<TrialAnalyses> analyseEachEnvironment(const TrialTable &table, const TrialChoice &given,
                                                    const QString &source, const QLocale &locale, TrialRefusal *refusal,
                                                    const RemlOptions &options, bool *cancelled)
{
    // A table without an environment column has nothing to analyse per environment.
    if (table.environments().isEmpty()) {
        *refusal = {QStringLiteral("The table holds a single environment, so there is no analysis per environment."), 0,
                    QString()};
        return std::nullopt;
    }
    TrialAnalyses result;
    // The first environment's reason is kept for the case where no environment can be analysed.
    TrialRefusal first;
    for (const QString &environment : table.environments()) {
        TrialChoice choice = given;
        choice.scope = EnvironmentScope::One;
        choice.environment = environment;
        TrialRefusal why;
        bool stopped = false;
        // Cancellation is read through a local flag, so that it stops the whole loop even when the
        // caller passed no pointer.
        std::optional<TrialAnalysis> analysis = analyseTrial(table, choice, source, locale, &why, options, &stopped);
        if (stopped) {
            if (cancelled)
                *cancelled = true;
            *refusal = why;
            return std::nullopt;
        }
        if (analysis) {
            result.analyses.push_back(std::move(*analysis));
            continue;
        }
        // Only the first failure is kept; later ones only add their sentence to refusals.
        if (first.text.isEmpty())
            first = why;
        result.refusals.append(QStringLiteral("Environment \"%1\": %2").arg(environment, why.text));
    }
    if (result.analyses.empty()) {
        *refusal = first;
        return std::nullopt;
    }
    return result;
}

// P, G and the trait names are passed on to the data set as they are.
DataSetTexts trialDataSet(const TrialAnalysis &analysis, const QLocale &locale)
{
    return DataSetTexts::ofMatrices(analysis.P, analysis.G, analysis.traits, locale);
}

} // namespace zev

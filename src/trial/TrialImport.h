#pragma once

// From a trial table to a data set, the path the Data window and zev-index
// share: read the text (a file, or a block from the clipboard) into a
// TrialTable, let the breeder choose (TrialChoice), gather the plots and
// analyse them (TrialAnalysis), and give the data set the grids receive.
// Nothing outside changes until every step has succeeded.

#include "TrialAnalysis.h"
#include "TrialChoice.h"
#include "TrialRefusal.h"
#include "TrialTable.h"
#include "datafile/TableFile.h"
#include "dataset/DataSetTexts.h"
#include <cstddef> // for mixed/MixedModelData.h

#include "mixed/RemlFit.h"

#include <QLocale>
#include <QString>
#include <memory>
#include <optional>

namespace zev {

/// The largest trial file ZEV reads, as UTF-8: 256 MiB, far beyond any
/// field trial (10 traits of 10,000 plots take about 1 MiB; 100,000
/// genotypes in 4 replications about 40 MiB). Its table is bounded by the
/// values it holds (kMaxTableValues), whether it comes from a file or not.
constexpr qint64 kMaxTrialTableBytes = 256 * 1024 * 1024;

/// The text of a trial file, decoded as UTF-8 (or Windows-1252 when it is
/// not valid UTF-8), read and checked for read errors by TableFile. Refused
/// when the file cannot be opened or is not a regular file, and when it is
/// larger than kMaxTrialTableBytes.
std::optional<QString> readTrialFile(const QString &path, TrialRefusal *refusal);

/// The table of a trial text (kMaxTableValues values at most, whether it
/// comes from a file or was pasted); see TrialTable::read.
std::optional<TrialTable> readTrialTable(const QString &text, const QLocale &locale, TrialRefusal *refusal);

/// The table of a trial file, read record by record: its text is decoded
/// as readTrialFile decodes it, but never held whole, so a file of any size
/// is read whose table holds at most kMaxTableValues values (a yearly export
/// of a breeding database is far larger than 16 MiB). Refused as
/// readTrialFile refuses a file it cannot read, and as TrialTable::read
/// refuses a table.
std::optional<TrialTable> readTrialTableFile(const QString &path, const QLocale &locale, TrialRefusal *refusal);
/// The file of readTrialTableFile opened, for a caller that tells a file it
/// cannot read from a table it refuses; nothing, with *refusal set, when it
/// cannot be opened or is not text.
std::unique_ptr<TableFile> openTrialFile(const QString &path, TrialRefusal *refusal);

/// Gathers and analyses what the breeder chose; source names the table for
/// the report (a file name, or "the clipboard"); locale: for the flags'
/// numbers. The method: the analysis of variance (TrialPlots::gather,
/// TrialAnalysis::of, with their refusals) when chosen, or when ZEV chooses
/// and the trial is one environment without incomplete blocks whose every
/// genotype has one plot with every trait in every replication; otherwise
/// REML (TrialMixedData::gather, TrialRemlAnalysis::of), with options'
/// progress and cancel (*cancelled set when cancelled). With the scope
/// Each, the first environment alone (see analyseEachEnvironment).
std::optional<TrialAnalysis> analyseTrial(const TrialTable &table, const TrialChoice &choice, const QString &source,
                                          const QLocale &locale, TrialRefusal *refusal,
                                          const RemlOptions &options = RemlOptions(), bool *cancelled = nullptr);

/// The analyses of each environment of a table on its own: those that
/// could be made, and for the others one sentence each naming the
/// environment and why not.
struct TrialAnalyses {
    std::vector<TrialAnalysis> analyses;
    QStringList refusals;
};

/// Analyses each environment in turn as analyseTrial does with the scope
/// One. Refused when the table holds one environment, when the analysis is
/// cancelled, and when no environment can be analysed (*refusal then gives
/// the first environment's reason).
std::optional<TrialAnalyses> analyseEachEnvironment(const TrialTable &table, const TrialChoice &choice,
                                                    const QString &source, const QLocale &locale, TrialRefusal *refusal,
                                                    const RemlOptions &options = RemlOptions(),
                                                    bool *cancelled = nullptr);

/// The data set of an analysis as the grids hold it: the number of traits,
/// P and G in the general number text of the locale (as typed values would
/// be), and the trait names. Weights and intensity are left empty: a trial
/// does not give them.
DataSetTexts trialDataSet(const TrialAnalysis &analysis, const QLocale &locale);

} // namespace zev

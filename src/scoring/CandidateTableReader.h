#pragma once

#include "CandidateTable.h"
#include "datafile/TableFile.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace zev {

/// Reads a table of candidates from text (at most kMaxTableValues values), as a file or the clipboard holds
/// it, with the readers and number rules of the trial import: the table is
/// split by TableRecords (comma, semicolon or TAB separated, the first line
/// naming the columns, quoted fields, lines ending in CR LF, LF or CR) and its
/// values read by TrialNumberReader (no group separators ever; decimals as
/// the separator implies; empty, NA, N/A and "." are missing values).
///
/// The first column is the identifier; the other columns are matched to the
/// data set's traits by name when it has names (case and surrounding blanks
/// do not matter), otherwise by number ("2" or "Trait 2"). A column that
/// matches no trait is left out and listed in unusedColumns. Every candidate
/// needs an identifier used once and a number in every trait column, and
/// the table writes its decimals one way. A TAB-separated table whose values
/// plainly use the other decimal mark than the language settings is read
/// with it; a semicolon-separated table without a decimal comma is refused
/// where a column mixes "947" and "1.889", which may be thousands.
class CandidateTableReader {
public:
    /// How the records are read: as plain lines, on two threads, for as long
    /// as they are plain (PlainCandidateLines), which is the usual; or every
    /// record one at a time, which must give the same table or refusal (the
    /// fuzz target compares the two).
    enum class Way { PlainLinesFirst, RecordByRecord };

    /// traitNames: the names of the data set's traits 1..n, empty when it has
    /// none; locale: the user's, for the decimals of a TAB-separated table.
    /// Returns the table, or nothing with *error set to a sentence that names
    /// the line (and column and value) at fault.
    static std::optional<CandidateTable> read(const QString &text, const QStringList &traitNames, const QString &source,
                                              const QLocale &locale, QString *error, Way way = Way::PlainLinesFirst);
    /// The same, read from a table file piece by piece: only the
    /// identifiers and the numbers are kept, so memory grows with the
    /// candidates, never with the file. The file is read from its start.
    static std::optional<CandidateTable> read(TableFile &file, const QStringList &traitNames, const QString &source,
                                              const QLocale &locale, QString *error, Way way = Way::PlainLinesFirst);
};

} // namespace zev

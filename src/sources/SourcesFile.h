#pragma once

#include "SourceSet.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zev {

/// Why a sources file was not taken: one sentence naming the line.
struct SourcesRefusal {
    int line = 0; ///< 1-based line at fault, 0 when the file could not be read at all
    QString text; ///< the whole sentence, "Line 4: ..." (or why the file cannot be read)
};

/// The sources file: the relatives whose records an index combines, one
/// line per source, as a spreadsheet writes it (comma, semicolon or TAB
/// separated, as DelimitedTable reads it).
///
///     source,n,traits,common environment
///     own,1,1;2,
///     full-sibs,6,1,yes
///     half-sibs,40,1;2,
///     progeny,20,2,
///     dam,1,1,
///
/// The header line may be left out when the file has only these four
/// columns. A source is own, dam, sire, full-sibs, half-sibs (paternal
/// half-sibs), progeny or custom:NAME; n the number of relatives averaged
/// (1 for own, dam and sire); the traits their numbers or names separated by
/// semicolons; the common environment yes or no, empty for the kind's own
/// (yes for full-sibs, no for the others).
///
/// A custom source gives its relationships in further columns the header
/// names: `a` (to the candidate), `w` (between two of its relatives; needed
/// when n > 1) and `q:SOURCE` (to a relative of another source, on either of
/// the two lines), every one a number or a fraction such as 1/4. Every
/// other source of the file needs its q.
///
/// Refused, naming the line: a header of other columns, an unknown source,
/// a source twice, n not a whole number or below 1, a trait unknown or
/// twice, a relationship outside [0, 1] or not a number, a, w or q on a line
/// where no custom source needs them, a custom source without a, without w
/// (n > 1) or without its q to another source.
class SourcesFile {
public:
    /// The sources of `text` for a data set whose traits are named so (one
    /// name per trait; "Trait k" for a data set typed by hand).
    static std::optional<SourceSet> parse(const QString &text, const QStringList &traitNames, SourcesRefusal *refusal);

    /// Reads (InputFile: a regular file of at most 1 MiB; UTF-8 or
    /// Windows-1252) and parses a file. A file that cannot be read is
    /// refused with line 0 and the reason.
    static std::optional<SourceSet> read(const QString &path, const QStringList &traitNames, SourcesRefusal *refusal);
};

} // namespace zev

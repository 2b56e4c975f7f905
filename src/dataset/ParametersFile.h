#pragma once

#include "GeneticParameters.h"

#include <QString>
#include <optional>

namespace zev {

/// Why a parameters file was not taken: one sentence naming the line.
struct ParametersRefusal {
    int line = 0; ///< 1-based line at fault, 0 when the file could not be read at all
    QString text; ///< the whole sentence, "Line 7: ..." (or why the file cannot be read)
};

/// The parameters text file: genetic parameters as a paper publishes them,
/// one comma-separated text a spreadsheet can write.
///
///     trait,sd,h2
///     Milk yield (kg),1000,0.30
///     Fat yield (kg),40,0.28
///     phenotypic correlations
///     1
///     0.75,1
///     genetic correlations
///     1
///     0.55,1
///
/// The header names the columns: `trait,sd,h2`, or `trait,variance,h2` when
/// the phenotypic variances are given instead of the SDs. One line per trait
/// follows (at most ten), then the line `phenotypic correlations` and the
/// matrix, then `genetic correlations` and its matrix (the two blocks in
/// either order). A matrix is given full (n numbers on every row) or as its
/// lower triangle (k numbers on row k, ending with the 1 of the diagonal).
/// Blank lines are ignored, headings are matched without regard to case,
/// blanks around a field and empty fields at the end of a line (as
/// spreadsheets write them) are dropped, and a field may be quoted
/// ("Milk, kg"). Numbers have a decimal point.
///
/// For an index on relatives' records the header may add a fourth column,
/// `trait,sd,h2,c2`: each trait's share of phenotypic variance due to an
/// environment common to littermates (empty or left out: 0; c2 + h2 at most
/// 1), and the file may end with a third, optional block, the line `common
/// environment correlations` and its matrix (the identity when left out).
///
/// Refused, naming the line: a header of other columns; a trait line
/// without exactly a name, a spread and a heritability; a trait without a
/// name or named twice; a spread that is not above 0, a heritability
/// outside [0, 1], a correlation outside [-1, 1], a diagonal other than 1;
/// a full matrix that is not symmetric; a row of the wrong length; a field
/// that is not a number; more than ten traits; a block missing, repeated
/// or followed by anything.
class ParametersFile {
public:
    static std::optional<GeneticParameters> parse(const QString &text, ParametersRefusal *refusal);

    /// Reads (InputFile: a regular file of at most 1 MiB; UTF-8 or
    /// Windows-1252) and parses a file. A file that cannot be read is
    /// refused with line 0 and the reason ("The parameters file ... cannot be
    /// read: no such file.").
    static std::optional<GeneticParameters> read(const QString &path, ParametersRefusal *refusal);
};

} // namespace zev

#pragma once

#include "CandidateIds.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace zev {

/// The candidates for selection: an identifier and a value of some traits
/// for each, as read from a table (CandidateTableReader) or taken from the
/// genotype means of a trial. Values are held by trait column, one value per
/// candidate in table order.
struct CandidateTable {
    /// Where the candidates came from, for the section: a file name, "the
    /// clipboard" or the trial.
    QString source;
    CandidateIds ids;
    /// The line of the source each candidate stood on (1-based), for messages;
    /// empty for candidates that came from no text.
    std::vector<int> lines;
    /// The trait number of each value column, and its values.
    std::vector<int> traits;
    std::vector<std::vector<double>> columns;
    /// Headings of the source's columns that name no trait of the data set
    /// (left out, and said so in the section).
    QStringList unusedColumns;

    int size() const { return static_cast<int>(ids.size()); }
    /// The values of trait t, or nullptr when the table has no column for it.
    const std::vector<double> *column(int trait) const;
};

} // namespace zev

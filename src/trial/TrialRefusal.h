#pragma once

#include <QString>

namespace zev {

/// Why a trial table was not taken: one plain sentence for the breeder that
/// names the line and the column, and the genotype and replication, wherever
/// they apply. The line and column are also kept apart for callers that
/// point at them.
struct TrialRefusal {
    QString text;   ///< the whole sentence, ending in a full stop
    int line = 0;   ///< 1-based line of the table's text, 0 when no one line is at fault
    QString column; ///< the column as its header names it, empty when no one column is at fault
};

} // namespace zev

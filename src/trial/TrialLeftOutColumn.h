#pragma once

#include <QString>

namespace zev {

/// A column of a trial table that an analysis leaves out, and why, so the
/// report can say what was not read.
struct TrialLeftOutColumn {
    enum class Reason {
        NotChosen, ///< a trait that was not chosen
        Text,      ///< it holds text: names, notes
        Empty,     ///< no field holds a value
        Design,    ///< its name marks a design or identifier column (plot, row, date, …)
    };
    QString column; ///< as the header names it ("column 3" when the header is empty)
    Reason reason = Reason::Design;

    /// The reason as the report and zev-index name it: "not chosen", "text",
    /// "empty", "design".
    static QString reasonName(Reason reason);
};

} // namespace zev

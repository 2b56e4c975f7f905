#pragma once

#include "CheckStop.h"
#include "IndexMessages.h"
#include "RequestCounts.h"

#include <optional>
#include <vector>

namespace zev {

class IndexBoxes;

/// What one kind of index adds to the opening checks that every
/// construction runs after reading its counts.
struct OpeningRules {
    /// Further counts that must not be 0; each adds its line to the message.
    std::vector<IndexMessages::CountLine> furtherCounts;
    /// Further counts that must not exceed n.
    std::vector<int> furtherLimits;
    /// When set, a single objective trait is refused with this index name.
    QString singleObjectiveIndexName;
    /// Whether txtRestr(1..nR) is checked as trait numbers and against the objective.
    bool checksRestrictedTraits = false;

    static OpeningRules general();
    static OpeningRules completelyRestricted(const RequestCounts &counts);
    static OpeningRules partiallyRestricted(const RequestCounts &counts);
    static OpeningRules desiredGain(const RequestCounts &counts);
};

/// The opening checks, in order: no count is zero; a single objective trait
/// (restricted kinds); no count exceeds n; every listed trait number is 1..n
/// or negative (criterion, objective, correlated when nC > 0, restricted);
/// every restricted trait is among the first nA objective traits. Shows the
/// first failure's message (focus on the box it names) and returns its id
/// (an empty CheckStop when every check passes).
CheckStop openingChecksFail(IndexBoxes &boxes, const RequestCounts &counts, const OpeningRules &rules);

/// Reads the degrees of restriction txtPartial(1..nP). A degree above 1 or
/// below 0 shows its message with the focus on its box, and gives nothing.
std::optional<std::vector<double>> readRestrictionDegrees(IndexBoxes &boxes, int nP);

} // namespace zev

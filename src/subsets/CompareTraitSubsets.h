#pragma once

#include "TraitSubsetComparison.h"
#include "common/Message.h"
#include "construction/ConstructionOutcome.h"

#include <optional>

namespace zev {

class IndexWindowModel;

/// How a comparison of trait subsets in the Index window ended, and what it
/// found when it completed.
struct SubsetComparisonOutcome {
    ConstructionEnd end = ConstructionEnd::StoppedByCheck;
    std::optional<TraitSubsetComparison> comparison; ///< set when completed
    QString stop; ///< the id of the message that stopped it (Message::id); empty when completed

    bool completed() const { return end == ConstructionEnd::Completed; }
};

/// How many subsets the section ranks unless asked otherwise.
constexpr int kSubsetsListed = 20;

/// Index > Compare Trait Subsets: reads the request from the Index window
/// with the General construction's checks and messages, compares every
/// non-empty subset of the criterion, appends the section (the best `listed`
/// subsets, 0 for all; then, as the index reports, a warning for each data
/// check the request fails) to the first result document, tells the breeder
/// it is there and moves the document's caret to its end. It writes no result
/// box. A run-time error shows the construction's error message; nothing is
/// thrown but programming errors.
SubsetComparisonOutcome compareTraitSubsets(IndexWindowModel &window, int listed = kSubsetsListed);

/// The message that announces the finished section ("subsets-completed").
Message subsetComparisonCompleted();

} // namespace zev

#pragma once

#include "TraitMatrixData.h"

#include <vector>

namespace zev {

/// One request for an index, in numbers: the data set and the trait lists in
/// the order the breeder gave them. A trait number may stand in several lists
/// and even twice in one; a trait outside 1..n raises SubscriptOutOfRange
/// when the sub-matrices are cut.
struct IndexProblem {
    /// A request on a data set of n traits (n ≥ 1), all values 0, all lists empty.
    explicit IndexProblem(int n) : data(n) {}

    double intensity() const { return data.selectionIntensity; }

    TraitMatrixData data;
    std::vector<int> criterionTraits;       ///< measured and combined in the index
    std::vector<int> objectiveTraits;       ///< the aggregate genotype
    std::vector<int> correlatedTraits;      ///< correlated responses wanted, may be empty
    std::vector<int> restrictedTraits;      ///< restricted objective traits (the restricted kinds)
    std::vector<double> restrictionDegrees; ///< one per restricted trait: 0 (complete) .. 1 (none)
    std::vector<double> desiredGains;       ///< one per objective trait (the desired-gain kind)
};

} // namespace zev

#pragma once

#include "TraitMatrixData.h"

#include <vector>

namespace zev {

class IndexBoxes;
struct RequestCounts;

/// One request for an index: the data set and the trait lists as typed in
/// the Index window, in box order. A trait number may stand in several lists
/// and even twice in one; the checks only make sure each is 1..n (negative
/// numbers slip through and fail when a sub-matrix is cut).
struct IndexProblem {
    explicit IndexProblem(int n) : data(n) {}

    /// Reads the data set (for t = 1..n: w(t), then P(t, u) and G(t, u) for
    /// u = 1..n, so every weight and cell up to n must be a number), then the
    /// criterion, objective, correlated and restricted lists of the given
    /// lengths. Degrees and desired gains are left to their constructions.
    /// Raises ZevError on any text that is not a number. Needs counts.n ≥ 1.
    static IndexProblem read(const IndexBoxes &boxes, const RequestCounts &counts);

    TraitMatrixData data;
    std::vector<int> criterionTraits;     ///< txtIndex(1..nI): measured and combined in the index
    std::vector<int> objectiveTraits;     ///< txtAggre(1..nA): the aggregate genotype
    std::vector<int> correlatedTraits;    ///< txtCorr(1..nC): correlated responses wanted, may be empty
    std::vector<int> restrictedTraits;    ///< txtRestr(1..nR): restricted objective traits
    std::vector<double> restrictionDegrees; ///< txtPartial(1..nR): 0 (complete) .. 1 (none)
    std::vector<double> desiredGains;     ///< txtDesire(1..nA): wanted gain per objective trait
};

} // namespace zev

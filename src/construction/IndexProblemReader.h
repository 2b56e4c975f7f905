#pragma once

#include "algebra/IndexProblem.h"

namespace zev {

class IndexBoxes;
struct RequestCounts;

/// Reads a request from the Index window: the data set (for t = 1..n: w(t),
/// then P(t, u) and G(t, u) for u = 1..n, so every weight and cell up to n
/// must be a number), the intensity, the trait names, then the criterion,
/// objective, correlated and restricted lists of the lengths in counts.
/// Degrees and desired gains are left to their constructions, which read
/// them at their own step. Raises ZevError on any text that is not a number.
/// Needs counts.n ≥ 1.
IndexProblem readIndexProblem(const IndexBoxes &boxes, const RequestCounts &counts);

} // namespace zev

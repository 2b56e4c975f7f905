#pragma once

// The algebra of the four selection indices, on numbers alone: an
// IndexProblem in, an IndexResult out, no window and no text. Every caller
// that wants an index computes it here: the Index window's constructions
// (which show the values in their frames as they go, through a FrameOutput),
// zev-index, and the trait subsets, scoring and charts.
//
// Arithmetic faults (a zero SI, the square root of a negative variance, an
// overflow) raise ZevError; a bordered system that cannot be inverted raises
// SingularSystemError. A singular P11 (or, for desired gains, a singular
// G12′P11⁻¹G12) is not detected as such: its "inverse" is zero, and so are
// the coefficients, and the accuracy then divides 0 by 0 (DivisionByZero).

#include "IndexProblem.h"
#include "algebra/IndexResult.h"

#include <vector>

namespace zev {

class FrameOutput;
struct SubMatrices;

namespace IndexEngine {

/// General selection index, b = P11⁻¹ G12 a.
IndexResult general(const IndexProblem &problem);

/// Completely restricted index: the restricted traits' responses held at
/// exactly zero by the bordered system with Lagrange multipliers.
IndexResult completelyRestricted(const IndexProblem &problem);

/// Partially restricted index: each restricted trait's response loosened by
/// its degree of restriction d (0 complete, 1 none), from the general index's
/// coefficients and the complete restriction's multipliers.
IndexResult partiallyRestricted(const IndexProblem &problem);

/// Index with desired genetic gains, b = P11⁻¹ G12 (G12′ P11⁻¹ G12)⁻¹ d:
/// responses in the proportions of the desired gains.
IndexResult desiredGain(const IndexProblem &problem);

/// One of the four kinds (not All, a programming error: std::logic_error).
IndexResult construct(const IndexProblem &problem, IndexKind kind);

// The same constructions on sub-matrices already cut, showing every value
// through `output` as it is computed. The partially restricted step takes
// the general coefficients and the multipliers it loosens explicitly, so the
// Index window can hand in those its frames show.
IndexResult general(const IndexProblem &problem, const SubMatrices &sub, FrameOutput &output);
IndexResult completelyRestricted(const IndexProblem &problem, const SubMatrices &sub, FrameOutput &output);
IndexResult partiallyRestricted(const IndexProblem &problem, const SubMatrices &sub,
                                const std::vector<double> &generalCoefficients, const std::vector<double> &multipliers,
                                FrameOutput &output);
IndexResult desiredGain(const IndexProblem &problem, const SubMatrices &sub, FrameOutput &output);

} // namespace IndexEngine

} // namespace zev

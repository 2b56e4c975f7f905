#pragma once

// The four index constructions of the Index window. Each works on the window
// only through IndexWindowModel: it recounts and checks the request, reads
// the data set, computes with IndexEngine, shows every result in its frame
// "as shown", and writes its report through PrintResult. Check failures and
// run-time errors are shown as message boxes through the model, and the
// returned outcome says how the construction ended; nothing is thrown to the
// caller but programming errors. The PascalCase names (ConstructGeneralIndex,
// CheckIndexInputs, PrintResult) are the program's original vocabulary, kept
// as they were; new functions are camelCase.

#include "ConstructionOutcome.h"

#include <vector>

namespace zev {

class IndexWindowModel;

/// General selection index, b = P11⁻¹ G12 a (its report when printReport).
ConstructionOutcome ConstructGeneralIndex(IndexWindowModel &window, bool printReport);

/// Completely restricted index: the bordered system with Lagrange multipliers
/// (its report when printReport).
ConstructionOutcome ConstructRestrictedIndex(IndexWindowModel &window, bool printReport);

/// Partially restricted index with degrees of restriction; runs the General
/// and Completely restricted constructions first without reports, then
/// loosens the restriction with the coefficients and multipliers their
/// frames show. When either of the two does not complete, this one ends
/// there, as that one ended, after its message.
ConstructionOutcome ConstructPartiallyRestrictedIndex(IndexWindowModel &window);

/// Index with desired genetic gains, b = P11⁻¹ G12 (G12′ P11⁻¹ G12)⁻¹ d.
ConstructionOutcome ConstructDesiredGainIndex(IndexWindowModel &window);

/// The construction of one kind with its report, or for All the four in
/// order, each going on whatever the one before reached. One outcome per
/// construction run.
std::vector<ConstructionOutcome> constructIndex(IndexWindowModel &window, IndexKind kind);

} // namespace zev

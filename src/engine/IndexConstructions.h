#pragma once

// The four index constructions. Each works on the Index window only through
// IndexWindowModel: it recounts and checks the request, reads the data set,
// computes, writes every result into its frame "as shown", and writes its
// report through PrintResult. Check failures and run-time errors are shown as
// message boxes through the model; nothing is thrown to the caller.

namespace zev {

class IndexWindowModel;

/// General selection index, b = P11⁻¹ G12 a (report kind 1 when printReport).
void ConstructGeneralIndex(IndexWindowModel &window, bool printReport);

/// Completely restricted index: the bordered system with Lagrange multipliers
/// (report kind 2 when printReport).
void ConstructRestrictedIndex(IndexWindowModel &window, bool printReport);

/// Partially restricted index with degrees of restriction; runs the General
/// and Completely restricted constructions first without reports (kind 3).
void ConstructPartiallyRestrictedIndex(IndexWindowModel &window);

/// Index with desired genetic gains, b = P11⁻¹ G12 (G12′ P11⁻¹ G12)⁻¹ d (kind 4).
void ConstructDesiredGainIndex(IndexWindowModel &window);

} // namespace zev

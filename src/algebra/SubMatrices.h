#pragma once

#include "matrix/Matrix.h"

#include <optional>

namespace zev {

class FrameOutput;
struct IndexProblem;

/// The pieces of P, G and w that a construction works on, cut by the trait
/// lists: criterion × criterion (P11, G11 and their standard deviations),
/// criterion × objective (G12), objective × objective (G22), the objective
/// weights (a) and, only with correlated-response traits, criterion ×
/// correlated (G13).
struct SubMatrices {
    Matrix P11;                ///< nI × nI, P(c(i), c(j))
    Matrix G11;                ///< nI × nI, G(c(i), c(j))
    Matrix sdP;                ///< nI × nI, √P11(i, i) on the diagonal, zeros elsewhere
    Matrix sdG;                ///< nI × nI, √G11(i, i) on the diagonal, zeros elsewhere
    Matrix G22;                ///< nA × nA, G(o(i), o(j))
    Matrix a;                  ///< nA × 1, w(o(j))
    Matrix G12;                ///< nI × nA, G(c(i), o(j))
    std::optional<Matrix> G13; ///< nI × nC, G(c(i), r(k)), only when nC > 0

    /// Cuts them in the order P11, G11, sdP, sdG, G22, a, G12, G13. Each
    /// diagonal value passes through the General frame's Inv box before its
    /// square root (in the Index window it is taken as shown, and txtInv is
    /// left holding G11(nI, nI)). A trait outside 1..n raises
    /// SubscriptOutOfRange; a negative diagonal value raises InvalidArgument.
    static SubMatrices cut(const IndexProblem &problem, FrameOutput &output);
};

} // namespace zev

#pragma once

namespace zev {

class IndexBoxes;

/// The sizes of a request as the checks left them in the hidden count boxes,
/// with n and the selection intensity, read in the window's order: n, i,
/// nI, nA, nC. The counts of the other kinds (nR, nP, nD) stay 0 unless the
/// construction reads them.
struct RequestCounts {
    int n = 0;
    double intensity = 0.0;
    int nI = 0; ///< criterion traits
    int nA = 0; ///< objective traits
    int nC = 0; ///< correlated-response traits
    int nR = 0; ///< restricted traits
    int nP = 0; ///< degrees of restriction
    int nD = 0; ///< desired gains

    /// Reads n, i, nI, nA and nC; raises ZevError when one is not a number.
    static RequestCounts read(const IndexBoxes &boxes);
};

} // namespace zev

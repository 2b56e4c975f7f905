#pragma once

#include "TraitSubset.h"
#include "common/Traits.h"

#include <array>
#include <vector>

namespace zev {

class Matrix;

/// Solves the General index's normal equations P_SS b_S = h_S for every
/// non-empty subset S of up to kMaxTraits criterion traits, where P is the
/// criterion's phenotypic matrix and h = G12 a the traits' covariances with
/// the aggregate genotype.
///
/// The subsets are walked depth first in lexicographic order of their
/// positions ({1}, {1,2}, {1,2,3}, {1,3}, {2}, ...). A subset extends its
/// parent by one later trait, so its Cholesky factor P_SS = L L′ is the
/// parent's with one row added, and z = L⁻¹ h_S the parent's with one value
/// added: each subset costs O(k²) instead of a factorisation of its own, and
/// gets exactly the factor a factorisation of P_SS row by row would give.
/// σI² = b_S′ P_SS b_S = z′z, which is also b_S′ h_S. The coefficients, from
/// L′ b_S = z, are worked out only for the subsets that are shown.
///
/// A pivot (the variance of a trait not explained by the traits before it)
/// that is not above kSingularPivot times the trait's variance marks the
/// subset singular; a clearly negative one, or a negative variance, marks it
/// not positive definite. Every extension of such a subset fails at the same
/// row and carries the same status, as its own factorisation would.
class SubsetCholeskyWalk {
public:
    /// The share of a trait's phenotypic variance that must remain after the
    /// traits before it in the subset explain what they can: below it the
    /// trait is, within rounding, a combination of the others (its variance
    /// inflation would exceed 10¹², leaving fewer than 4 digits of b right).
    static constexpr double kSingularPivot = 1e-12;

    /// P is nI × nI and h nI × 1 with 1 ≤ nI ≤ kMaxTraits (otherwise
    /// std::invalid_argument). The walk keeps copies of them.
    SubsetCholeskyWalk(const Matrix &P, const Matrix &h);

    /// Every non-empty subset in lexicographic order, with its positions,
    /// status and, for those with an index, SI and CovIH. A non-finite
    /// number raises ZevError(Overflow).
    std::vector<TraitSubset> walk();

    /// b_S of a subset with an index, one coefficient per position in list
    /// order, from the same factor rows the walk computed for it.
    /// A subset without an index is a programming error (std::invalid_argument).
    std::vector<double> coefficients(unsigned positionMask) const;

private:
    void extend(int depth, int from, SubsetStatus inherited);
    SubsetStatus addRow(int row, int position);
    void record(int size, SubsetStatus status);
    std::vector<double> solve(unsigned positionMask);

    int m_n = 0;
    std::array<std::array<double, kMaxTraits>, kMaxTraits> m_P{};
    std::array<double, kMaxTraits> m_h{};
    // The factor of the subset on the current path: row r belongs to the
    // r-th chosen trait.
    std::array<std::array<double, kMaxTraits>, kMaxTraits> m_L{};
    std::array<double, kMaxTraits> m_z{};
    std::array<int, kMaxTraits> m_chosen{};
    std::vector<TraitSubset> *m_subsets = nullptr; ///< where walk() records
};

} // namespace zev

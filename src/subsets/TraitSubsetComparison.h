#pragma once

#include "SubsetCholeskyWalk.h"
#include "TraitSubset.h"

#include <vector>

namespace zev {

struct IndexProblem;
struct SubMatrices;

/// Which traits are worth measuring: the General index on every non-empty
/// subset of the selection criterion, with the same objective, weights and
/// intensity, ranked by the overall response R.
///
/// The numbers come from the exact engine's pieces (the sub-matrices, G12 a,
/// VH and the formulas of R and rIH in IndexFormulas) and from a Cholesky
/// walk over the subsets, never from text.
class TraitSubsetComparison {
public:
    /// Compares every non-empty subset of problem.criterionTraits (1 to
    /// kMaxTraits of them, otherwise std::invalid_argument). A trait outside
    /// the data set raises SubscriptOutOfRange, a negative diagonal value of P
    /// or G InvalidArgument (as the General index's cut does); VH < 0 is the
    /// square root of a negative number (InvalidArgument) and VH = 0 leaves
    /// the accuracy a division by zero (DivisionByZero), as in the General
    /// index.
    static TraitSubsetComparison compute(const IndexProblem &problem);

    /// The criterion's trait numbers, in list order; positions index them.
    const std::vector<int> &criterion() const { return m_criterion; }
    /// The trait numbers of a subset, in list order.
    std::vector<int> traitsOf(const TraitSubset &subset) const;
    /// b_S of a subset with an index, one coefficient per trait in list
    /// order, at full precision (a subset without one: std::invalid_argument).
    std::vector<double> coefficients(const TraitSubset &subset) const;

    double intensity() const { return m_intensity; }
    /// σH, the standard deviation of the aggregate genotype.
    double SH() const { return m_SH; }

    /// Every subset: those with an index ranked by R, largest first (equal R
    /// keeps the lexicographic order of the subsets' position lists), then
    /// those without an index in that order.
    const std::vector<TraitSubset> &ranked() const { return m_ranked; }
    /// How many subsets have an index (they lead ranked()).
    int withIndexCount() const { return m_withIndex; }

    /// The subset of every criterion trait, with an index or without.
    const TraitSubset &whole() const;
    /// The index on the whole criterion, or nullptr when it has none.
    const TraitSubset *all() const;
    /// The single trait with the largest R, or nullptr when no single trait has an index.
    const TraitSubset *bestSingle() const;
    /// For each size 1..|C| the subset with the largest R among those of that
    /// size (the first in the ranking); nullptr where none has an index.
    std::vector<const TraitSubset *> bestBySize() const;
    /// The subsets without an index none of whose smaller subsets is also
    /// without one: every other subset without an index contains one of them.
    std::vector<const TraitSubset *> smallestWithoutIndex() const;

private:
    void rank();
    void setRelativeEfficiencies();
    const TraitSubset *find(int size, bool first) const;

    TraitSubsetComparison(const IndexProblem &problem, const SubMatrices &sub);

    SubsetCholeskyWalk m_walk;
    std::vector<int> m_criterion;
    double m_intensity = 0.0;
    double m_SH = 0.0;
    std::vector<TraitSubset> m_ranked;
    int m_withIndex = 0;
};

} // namespace zev

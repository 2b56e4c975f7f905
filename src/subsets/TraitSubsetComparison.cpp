/*
 * Computes the General index on every non-empty subset of the criterion and orders the results.
 * compute() cuts the sub-matrices and gives the walk P11 and the covariances with the aggregate
 * genotype. It then checks σH, takes one TraitSubset per subset from the walk, fills in R and rIH,
 * ranks, and sets the relative efficiencies. This order matters: rank() sorts by R, and
 * setRelativeEfficiencies() finds its references by searching the ranking. The remaining members
 * only read m_ranked.
 */
#include "TraitSubsetComparison.h"

#include "SubsetCholeskyWalk.h"
#include "algebra/FrameOutput.h"
#include "algebra/IndexFormulas.h"
#include "algebra/IndexProblem.h"
#include "algebra/SubMatrices.h"
#include "matrix/CheckedMath.h"

#include <algorithm>
#include <stdexcept>

namespace zev {

namespace {

// A subset's overall response and accuracy from its index's SI and CovIH, by
// the General index's own formulas. An index of zero variance (no trait of
// the subset is related to the objective) selects nothing: R and rIH are 0.
void setResponse(TraitSubset &subset, double intensity, double SH)
{
    if (subset.SI == 0.0)
        return;
    subset.R = IndexFormulas::generalResponse(subset.SI, intensity);
    subset.rIH = IndexFormulas::accuracy(subset.CovIH, subset.SI, SH);
}

SubMatrices cutCriterion(const IndexProblem &problem)
{
    const size_t nI = problem.criterionTraits.size();
    // Each criterion position takes one bit of positionMask, and 2^nI subsets are walked, so the
    // count is bounded by kMaxTraits.
    if (nI < 1 || nI > static_cast<size_t>(kMaxTraits))
        throw std::invalid_argument("a comparison of subsets needs 1 to 10 criterion traits");
    return SubMatrices::cut(problem, FrameOutput::exact());
}

} // namespace

TraitSubsetComparison::TraitSubsetComparison(const IndexProblem &problem, const SubMatrices &sub)
    : m_walk(sub.P11, IndexFormulas::covariancesWithAggregateGenotype(sub)), m_criterion(problem.criterionTraits),
      m_intensity(problem.intensity())
{}

TraitSubsetComparison TraitSubsetComparison::compute(const IndexProblem &problem)
{
    const SubMatrices sub = cutCriterion(problem);
    TraitSubsetComparison comparison(problem, sub);
    // checkedSqrt turns the variance of the aggregate genotype into σH.
    comparison.m_SH = checkedSqrt(IndexFormulas::aggregateGenotypeVariance(sub));
    // No subset's accuracy is defined when the aggregate genotype does not
    // vary, even where an index selects nothing; the General index stops
    // there too.
    if (comparison.m_SH == 0.0)
        throw ZevError(ErrorKind::DivisionByZero);
    comparison.m_ranked = comparison.m_walk.walk();
    // Subsets without an index keep their zero numbers; only computed ones get R and rIH.
    for (TraitSubset &subset : comparison.m_ranked) {
        if (subset.hasIndex())
            setResponse(subset, comparison.m_intensity, comparison.m_SH);
    }
    comparison.rank();
    comparison.setRelativeEfficiencies();
    return comparison;
}

// The walk gives the lexicographic order; a stable sort keeps it among equals.
void TraitSubsetComparison::rank()
{
    std::stable_sort(m_ranked.begin(), m_ranked.end(), [](const TraitSubset &x, const TraitSubset &y) {
        // Subsets with an index come first, by descending R. Two subsets without an index compare
        // as equal, so the stable sort leaves them in walk order.
        if (x.hasIndex() != y.hasIndex())
            return x.hasIndex();
        return x.hasIndex() && x.R > y.R;
    });
    // Because those with an index lead, this count is also where the subsets without one begin.
    m_withIndex = static_cast<int>(
        std::count_if(m_ranked.begin(), m_ranked.end(), [](const TraitSubset &s) { return s.hasIndex(); }));
}

void TraitSubsetComparison::setRelativeEfficiencies()
{
    const TraitSubset *whole = all();
    const TraitSubset *single = bestSingle();
    // A missing reference gives 0, and the guards below then leave that RE empty.
    const double allR = whole ? whole->R : 0.0;
    const double singleR = single ? single->R : 0.0;
    for (TraitSubset &subset : m_ranked) {
        if (!subset.hasIndex())
            continue;
        // The guard also skips a whole-criterion index with zero response. Example: R 1.2 against
        // allR 1.5 gives relativeToAll 80.
        if (allR > 0.0)
            subset.relativeToAll = checkedMultiply(100.0, checkedDivide(subset.R, allR));
        if (singleR > 0.0)
            subset.relativeToBestSingle = checkedMultiply(100.0, checkedDivide(subset.R, singleR));
    }
}

std::vector<int> TraitSubsetComparison::traitsOf(const TraitSubset &subset) const
{
    std::vector<int> traits;
    // Positions come out ascending, so the trait numbers follow the criterion's list order.
    for (int position : subset.positions())
        traits.push_back(m_criterion[static_cast<size_t>(position)]);
    return traits;
}

std::vector<double> TraitSubsetComparison::coefficients(const TraitSubset &subset) const
{
    return m_walk.coefficients(subset.positionMask);
}

// The first subset of this size in the ranking, among those with an index
// or among those without.
const TraitSubset *TraitSubsetComparison::find(int size, bool withIndex) const
{
    // The ranking is sorted by R, so the first match with an index is the largest R of that size.
    for (const TraitSubset &subset : m_ranked) {
        if (subset.size() == size && subset.hasIndex() == withIndex)
            return &subset;
    }
    return nullptr;
}

const TraitSubset &TraitSubsetComparison::whole() const
{
    const TraitSubset *subset = find(static_cast<int>(m_criterion.size()), true);
    // Relies on the ranking holding the full-size subset either with or without an index, so one
    // of the two searches finds it.
    return subset ? *subset : *find(static_cast<int>(m_criterion.size()), false);
}

const TraitSubset *TraitSubsetComparison::all() const
{
    return find(static_cast<int>(m_criterion.size()), true);
}

const TraitSubset *TraitSubsetComparison::bestSingle() const
{
    return find(1, true);
}

std::vector<const TraitSubset *> TraitSubsetComparison::bestBySize() const
{
    // Slot size − 1 holds the best subset of that size.
    std::vector<const TraitSubset *> best(m_criterion.size(), nullptr);
    for (const TraitSubset &subset : m_ranked) {
        const TraitSubset *&slot = best[static_cast<size_t>(subset.size() - 1)];
        // The ranking goes by descending R, so the first subset with an index to reach a slot is
        // the best of its size.
        if (subset.hasIndex() && !slot)
            slot = &subset;
    }
    return best;
}

std::vector<const TraitSubset *> TraitSubsetComparison::smallestWithoutIndex() const
{
    // Indexed by mask, with 2^|C| entries. Mask 0, the empty subset, is never set and stays false.
    std::vector<bool> without(size_t{1} << m_criterion.size(), false);
    for (const TraitSubset &subset : m_ranked)
        without[subset.positionMask] = !subset.hasIndex();
    std::vector<const TraitSubset *> smallest;
    for (const TraitSubset &subset : m_ranked) {
        if (subset.hasIndex())
            continue;
        const unsigned mask = subset.positionMask;
        bool containsAnother = false;
        // Only the subsets one trait smaller are checked. This suffices because a principal
        // submatrix of a positive definite P is positive definite, so lacking an index passes on
        // to every larger subset. A single trait without an index reaches mask 0 and therefore
        // counts as smallest.
        for (int position : subset.positions())
            containsAnother = containsAnother || without[mask & ~(1u << position)];
        if (!containsAnother)
            smallest.push_back(&subset);
    }
    return smallest;
}

} // namespace zev

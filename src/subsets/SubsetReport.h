#pragma once

#include "report/SectionStyle.h"

#include <QString>
#include <optional>
#include <vector>

namespace zev {

class TraitSubsetComparison;
struct TraitSubset;

/// The section "Comparison of Trait Subsets" that the Index window and
/// zev-index append to the result document, in the style of the index
/// reports (banner, decimals as chosen, CR LF): the request, the index on the
/// whole criterion, the best subset of each size (the curve of diminishing
/// returns), the best `listed` subsets with their coefficients, and the
/// subsets that have no index with the reason.
class SubsetReport {
public:
    /// The style and the comparison must outlive the report.
    SubsetReport(const SectionStyle &style, const TraitSubsetComparison &comparison);

    /// The section for this objective and intensity (as the window's box
    /// shows it), listing the best `listed` subsets with an index (0: all).
    /// A non-finite number raises ZevError(Overflow).
    QString compose(const std::vector<int> &objective, const QString &intensityText, int listed) const;

private:
    QString request(const std::vector<int> &objective, const QString &intensityText) const;
    QString wholeCriterion() const;
    QString bestBySize() const;
    QString rankedList(int listed) const;
    QString withoutIndex() const;
    QString traitList(const TraitSubset &subset, bool withCoefficients) const;
    QString percentage(const std::optional<double> &value) const;

    const SectionStyle &m_style;
    const TraitSubsetComparison &m_comparison;
};

} // namespace zev

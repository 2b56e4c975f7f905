#include "SubsetsChartData.h"

#include "common/Traits.h"
#include "subsets/TraitSubsetComparison.h"

#include <algorithm>

namespace zev {

SubsetsChartData SubsetsChartData::from(const TraitSubsetComparison &comparison, const QStringList &traitNames)
{
    const std::vector<int> &criterion = comparison.criterion();
    const int largest = criterion.empty() ? 0 : *std::max_element(criterion.begin(), criterion.end());
    const QStringList names = traitNamesOrDefault(traitNames, largest);

    SubsetsChartData data;
    data.intensity = comparison.intensity();
    data.criterionSize = static_cast<int>(criterion.size());
    if (const TraitSubset *all = comparison.all())
        data.allTraitsR = all->R;
    // A size where no subset has an index is left out: every larger subset
    // then contains one without an index too, so the curve simply ends.
    for (const TraitSubset *subset : comparison.bestBySize()) {
        if (!subset)
            continue;
        BestSubsetPoint point;
        point.size = subset->size();
        for (int trait : comparison.traitsOf(*subset))
            point.traits.append(names.value(trait - 1, defaultTraitName(trait)));
        point.R = subset->R;
        point.accuracy = subset->rIH;
        point.relativeEfficiency = subset->relativeToAll;
        data.best.push_back(point);
    }
    return data;
}

} // namespace zev

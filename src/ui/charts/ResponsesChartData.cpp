/*
 * Turns the results of the indices built for one request into responses-chart data, and names
 * index kinds for the legends. from takes the objective traits and the intensity from the first
 * result and checks every result against those traits. The indices are kept in the order
 * kConstructionKinds lists them, and kinds that were not built are left out.
 */
#include "ResponsesChartData.h"

#include "common/Traits.h"

#include <algorithm>
#include <stdexcept>

namespace zev {

QString indexKindLegend(IndexKind kind)
{
    switch (kind) {
    case IndexKind::General:
        return QStringLiteral("General");
    case IndexKind::CompletelyRestricted:
        return QStringLiteral("Completely restricted");
    case IndexKind::PartiallyRestricted:
        return QStringLiteral("Partially restricted");
    case IndexKind::DesiredGain:
        return QStringLiteral("Desired gains");
    case IndexKind::All:
        break;
    }
    // All, and any value outside the four named cases, throws here instead of returning a name.
    throw std::invalid_argument("indexKindLegend: not one index");
}

ResponsesChartData ResponsesChartData::from(const std::vector<IndexResult> &results, const QStringList &traitNames)
{
    if (results.empty())
        throw std::invalid_argument("ResponsesChartData: no index");
    const std::vector<int> &objective = results.front().objectiveTraits;
    ResponsesChartData data;
    data.traitNumbers = objective;
    // The largest trait number sizes the name list; with no objective traits it is 0.
    const int largest = objective.empty() ? 0 : *std::max_element(objective.begin(), objective.end());
    const QStringList names = traitNamesOrDefault(traitNames, largest);
    // Trait numbers count from 1: trait 3 takes names[2], and a trait beyond the list takes
    // defaultTraitName.
    for (int trait : objective)
        data.traits.append(names.value(trait - 1, defaultTraitName(trait)));
    data.intensity = results.front().intensity;

    for (IndexKind kind : kConstructionKinds) {
        const auto count = std::count_if(results.begin(), results.end(),
                                         [kind](const IndexResult &result) { return result.kind == kind; });
        // A second result of one kind throws, while a kind with no result is skipped, so indices
        // holds only the kinds that were built.
        if (count > 1)
            throw std::invalid_argument("ResponsesChartData: two indices of one kind");
        const auto result =
            std::find_if(results.begin(), results.end(), [kind](const IndexResult &r) { return r.kind == kind; });
        if (result == results.end())
            continue;
        // Every response vector must have one entry per objective trait, so the chart can read
        // responses[trait] for every index.
        if (result->objectiveTraits != objective || result->Rsp.size() != objective.size())
            throw std::invalid_argument("ResponsesChartData: indices for different objectives");
        data.indices.push_back({kind, result->Rsp, aggregateGenotypeResponse(*result), result->rIH});
    }
    return data;
}

} // namespace zev

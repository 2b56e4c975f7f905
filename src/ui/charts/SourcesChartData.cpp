/*
 * Copies a sources construction into chart data: each source keeps its share as a percent (0.25
 * becomes 25, or none where absent), beside both accuracies.
 */
#include "SourcesChartData.h"

#include "sources/SourcesConstruction.h"

namespace zev {

SourcesChartData SourcesChartData::from(const SourcesConstruction &construction)
{
    SourcesChartData data;
    for (const SourceContribution &c : construction.contributions)
        data.shares.push_back({c.source, c.share ? std::optional<double>(100.0 * *c.share) : std::nullopt});
    data.accuracy = construction.result.rIH;
    data.ownRecordsAccuracy = construction.ownAloneAccuracy;
    return data;
}

} // namespace zev

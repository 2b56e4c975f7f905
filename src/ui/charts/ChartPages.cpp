/*
 * Builds the page for a chart kind from the results and gives it that kind's origin note. Each
 * case builds a page only when the results hold data for that kind; otherwise the caller gets
 * nullptr for that tab.
 */
#include "ChartPages.h"

#include "ChartResults.h"
#include "RankingChartPage.h"
#include "SourcesChartPage.h"
#include "ResponsesChartPage.h"
#include "SubsetsChartPage.h"
#include "TrialChartPage.h"

namespace zev {

namespace {

std::unique_ptr<ChartPage> newChartPage(ChartKind kind, const ChartResults &results)
{
    switch (kind) {
    case ChartKind::Responses:
        // The optional is held in a local so its contents can be moved into the page.
        if (std::optional<ResponsesChartData> data = results.responses())
            return std::make_unique<ResponsesChartPage>(std::move(*data));
        break;
    case ChartKind::Subsets:
        // The accessor is called twice, once to test for data and once to read it.
        if (results.subsets())
            return std::make_unique<SubsetsChartPage>(*results.subsets());
        break;
    case ChartKind::Trial:
        if (results.trial())
            return std::make_unique<TrialChartPage>(*results.trial());
        break;
    case ChartKind::Ranking:
        if (results.ranking())
            return std::make_unique<RankingChartPage>(*results.ranking());
        break;
    case ChartKind::Sources:
        if (results.sources())
            return std::make_unique<SourcesChartPage>(*results.sources());
        break;
    }
    return nullptr;
}

} // namespace

std::unique_ptr<ChartPage> createChartPage(ChartKind kind, const ChartResults &results)
{
    std::unique_ptr<ChartPage> page = newChartPage(kind, results);
    // Only a page that was built gets an origin, and setOrigin shifts the top margin of whatever
    // layout the page has by then.
    if (page)
        page->setOrigin(results.originNote(kind));
    return page;
}

} // namespace zev

#include "ChartPages.h"

#include "ChartResults.h"
#include "ResponsesChartPage.h"
#include "TrialChartPage.h"

namespace zev {

std::unique_ptr<ChartPage> createChartPage(ChartKind kind, const ChartResults &results)
{
    switch (kind) {
    case ChartKind::Responses:
        if (std::optional<ResponsesChartData> data = results.responses())
            return std::make_unique<ResponsesChartPage>(std::move(*data));
        break;
    case ChartKind::Trial:
        if (results.trial())
            return std::make_unique<TrialChartPage>(*results.trial());
        break;
    }
    return nullptr;
}

} // namespace zev

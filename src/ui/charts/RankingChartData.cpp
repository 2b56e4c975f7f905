#include "RankingChartData.h"

#include "scoring/CandidateRanking.h"
#include "scoring/CandidateTable.h"

#include <stdexcept>

namespace zev {

RankingChartData RankingChartData::from(const CandidateTable &table, const CandidateRanking &ranking, IndexKind kind)
{
    RankingChartData data;
    data.source = table.source;
    data.kind = kind;
    data.selected = ranking.kept();
    for (int candidate : ranking.order()) {
        const auto k = static_cast<size_t>(candidate);
        // The ranking selects the first `kept` of its order; the chart draws
        // them as the leading bars.
        if (ranking.isSelected(candidate) != (data.size() < data.selected))
            throw std::logic_error("RankingChartData: the selected do not lead the order");
        data.ids.append(table.ids.value(candidate));
        data.scores.push_back(ranking.scores()[k]);
        data.ranks.push_back(ranking.ranks()[k]);
    }
    return data;
}

} // namespace zev

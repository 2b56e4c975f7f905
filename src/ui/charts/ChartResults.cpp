#include "ChartResults.h"

#include "scoring/CandidateRanking.h"
#include "scoring/CandidateTable.h"
#include "subsets/TraitSubsetComparison.h"
#include "trial/TrialAnalysis.h"

namespace zev {

bool ChartResults::sameRequest(const IndexResult &result, const QStringList &traitNames) const
{
    if (m_indices.empty())
        return true;
    const IndexResult &kept = m_indices.begin()->second;
    return kept.criterionTraits == result.criterionTraits && kept.objectiveTraits == result.objectiveTraits
        && kept.intensity == result.intensity && m_traitNames == traitNames;
}

void ChartResults::addConstructions(const std::vector<ConstructionOutcome> &outcomes, const QStringList &traitNames)
{
    bool added = false;
    for (const ConstructionOutcome &outcome : outcomes) {
        if (!outcome.completed())
            continue;
        if (!sameRequest(outcome.result, traitNames))
            m_indices.clear();
        m_indices[outcome.kind] = outcome.result;
        m_traitNames = traitNames;
        added = true;
    }
    if (added)
        emit changed(ChartKind::Responses);
}

void ChartResults::forgetConstructions()
{
    if (m_indices.empty())
        return;
    m_indices.clear();
    emit changed(ChartKind::Responses);
}

void ChartResults::setTrial(const TrialAnalysis *analysis)
{
    if (!analysis && !m_trial)
        return;
    m_trial = analysis ? std::optional<TrialChartData>(TrialChartData::from(*analysis)) : std::nullopt;
    emit changed(ChartKind::Trial);
}

void ChartResults::setSubsets(const TraitSubsetComparison &comparison, const QStringList &traitNames)
{
    m_subsets = SubsetsChartData::from(comparison, traitNames);
    emit changed(ChartKind::Subsets);
}

void ChartResults::setRanking(const CandidateTable &table, const CandidateRanking &ranking, IndexKind kind)
{
    m_ranking = RankingChartData::from(table, ranking, kind);
    emit changed(ChartKind::Ranking);
}

void ChartResults::setSources(const SourcesConstruction &construction)
{
    m_sources = SourcesChartData::from(construction);
    emit changed(ChartKind::Sources);
}

bool ChartResults::has(ChartKind kind) const
{
    switch (kind) {
    case ChartKind::Responses:
        return !m_indices.empty();
    case ChartKind::Subsets:
        return m_subsets.has_value();
    case ChartKind::Trial:
        return m_trial.has_value();
    case ChartKind::Ranking:
        return m_ranking.has_value();
    case ChartKind::Sources:
        return m_sources.has_value();
    }
    return false;
}

std::optional<ResponsesChartData> ChartResults::responses() const
{
    if (m_indices.empty())
        return std::nullopt;
    std::vector<IndexResult> results;
    for (const auto &[kind, result] : m_indices)
        results.push_back(result);
    return ResponsesChartData::from(results, m_traitNames);
}

} // namespace zev

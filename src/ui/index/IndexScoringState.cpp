/*
 * Keeps, for scoring, the last completed index of each kind and the source of a trial's means.
 */
#include "IndexScoringState.h"

namespace zev {

void IndexScoringState::remember(const std::vector<ConstructionOutcome> &outcomes, const QStringList &traitNames)
{
    // A later completed outcome of the same kind replaces the earlier one. The last completed
    // outcome in the vector becomes lastConstructed. Uncompleted outcomes change nothing.
    for (const ConstructionOutcome &outcome : outcomes) {
        if (!outcome.completed())
            continue;
        m_constructed[outcome.kind] = ConstructedIndex{outcome.result, traitNames};
        m_lastConstructed = outcome.kind;
    }
}

void IndexScoringState::setTrialCandidates(std::function<std::optional<CandidateTable>()> trialMeans)
{
    m_trialCandidates = std::move(trialMeans);
}

std::optional<CandidateTable> IndexScoringState::trialMeans() const
{
    // With no function set, this reports that no trial was imported.
    return m_trialCandidates ? m_trialCandidates() : std::nullopt;
}

} // namespace zev

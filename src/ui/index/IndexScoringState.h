#pragma once

#include "common/IndexKind.h"
#include "construction/ConstructionOutcome.h"
#include "scoring/ScoreCandidates.h"

#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace zev {

/// What the Index window keeps for Score Candidates and Export Ranking: the
/// last index of each kind whose construction reached its end, with the
/// data set's trait names of that moment; where the genotype means of an
/// imported trial come from; and the last candidates scored.
class IndexScoringState {
public:
    /// The last candidates scored, ranked, with the trait names of the index
    /// that scored them: what File > Export Ranking writes.
    struct Ranking {
        CandidateTable table;
        CandidateRanking ranking;
        QStringList traitNames;
    };

    /// Keeps the outcomes that reached their end, one per kind, each with
    /// the data set's trait names; the last of them is the one Score
    /// Candidates offers first.
    void remember(const std::vector<ConstructionOutcome> &outcomes, const QStringList &traitNames);
    const std::map<IndexKind, ConstructedIndex> &constructed() const { return m_constructed; }
    bool hasIndex() const { return !m_constructed.empty(); }
    IndexKind lastConstructed() const { return m_lastConstructed; }

    /// A function that gives the genotype means of an imported trial, or
    /// nothing when no trial was imported.
    void setTrialCandidates(std::function<std::optional<CandidateTable>()> trialMeans);
    /// The trial's genotype means, when a trial was imported.
    std::optional<CandidateTable> trialMeans() const;

    void keepRanking(Ranking ranking) { m_ranking = std::move(ranking); }
    const std::optional<Ranking> &ranking() const { return m_ranking; }

private:
    std::map<IndexKind, ConstructedIndex> m_constructed;
    IndexKind m_lastConstructed = IndexKind::General;
    std::function<std::optional<CandidateTable>()> m_trialCandidates;
    std::optional<Ranking> m_ranking;
};

} // namespace zev

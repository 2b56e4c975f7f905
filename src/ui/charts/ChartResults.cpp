/*
 * Keeps the data each chart is drawn from and emits changed() with the chart to draw again.
 * Completed index constructions collect in m_indices, keyed by index kind, and are cleared when a
 * construction for another request arrives or a new data set is loaded. Subsets, ranking, trial
 * and sources each hold one value that the next call replaces whole. Each setter stamps an Origin
 * with the data set name, the clock's time and the generation; newDataSet() raises the generation,
 * so originNote() can mark charts made before it.
 */
#include "ChartResults.h"

#include "scoring/CandidateRanking.h"
#include "scoring/CandidateTable.h"
#include "subsets/TraitSubsetComparison.h"
#include "trial/TrialAnalysis.h"

#include <QLocale>

namespace zev {

// The first kept index stands for all of them, because addConstructions() clears the map before it
// keeps one from another request. An empty map matches anything, so the first construction is
// always kept.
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
        // Outcomes that did not complete leave the kept indices, the names and the stamp
        // untouched.
        if (!outcome.completed())
            continue;
        // Clearing before inserting keeps one request per chart: a General index on traits A and
        // B, then a DesiredGain index on A and C, leaves only the DesiredGain one.
        if (!sameRequest(outcome.result, traitNames))
            m_indices.clear();
        // A later construction of a kind already kept replaces it.
        m_indices[outcome.kind] = outcome.result;
        m_traitNames = traitNames;
        added = true;
    }
    // Stamps and signals once for the whole batch, and only when something was kept.
    if (added) {
        stamp(ChartKind::Responses);
        emit changed(ChartKind::Responses);
    }
}

void ChartResults::forgetConstructions()
{
    // Returning early spares the chart window a redraw when there was nothing to forget.
    if (m_indices.empty())
        return;
    m_indices.clear();
    emit changed(ChartKind::Responses);
}

void ChartResults::setTrial(const TrialAnalysis *analysis)
{
    if (!analysis && !m_trial)
        return;
    // A null analysis clears a present trial. Its origin stays in m_origins, but originNote()
    // checks has() first and returns empty.
    m_trial = analysis ? std::optional<TrialChartData>(TrialChartData::from(*analysis)) : std::nullopt;
    // The trial's own file names its chart, whatever data set is loaded.
    if (analysis)
        m_origins[ChartKind::Trial] = Origin{analysis->source, m_clock(), m_generation};
    emit changed(ChartKind::Trial);
}

void ChartResults::setSubsets(const TraitSubsetComparison &comparison, const QStringList &traitNames)
{
    m_subsets = SubsetsChartData::from(comparison, traitNames);
    stamp(ChartKind::Subsets);
    emit changed(ChartKind::Subsets);
}

void ChartResults::setRanking(const CandidateTable &table, const CandidateRanking &ranking, IndexKind kind)
{
    m_ranking = RankingChartData::from(table, ranking, kind);
    stamp(ChartKind::Ranking);
    emit changed(ChartKind::Ranking);
}

void ChartResults::setSources(const SourcesConstruction &construction)
{
    m_sources = SourcesChartData::from(construction);
    stamp(ChartKind::Sources);
    emit changed(ChartKind::Sources);
}

void ChartResults::newDataSet(const QString &name)
{
    // Origins stamped before this no longer match m_generation, which originNote() reports as
    // earlier data.
    ++m_generation;
    m_dataSetName = name;
    forgetConstructions();
    // Drawn again, now marked as made on the earlier data set.
    for (ChartKind kind : {ChartKind::Subsets, ChartKind::Ranking})
        if (has(kind))
            emit changed(kind);
}

void ChartResults::stamp(ChartKind kind)
{
    m_origins[kind] = Origin{m_dataSetName, m_clock(), m_generation};
}

QString ChartResults::originNote(ChartKind kind) const
{
    const auto found = m_origins.find(kind);
    // has() comes first because an origin can outlive its data, as the responses' origin does
    // after forgetConstructions().
    if (!has(kind) || found == m_origins.end())
        return QString();
    const Origin &origin = found->second;
    // An empty name stands for data entered in the Data window.
    const QString name = origin.dataSet.isEmpty() ? QStringLiteral("as entered in the Data window") : origin.dataSet;
    const QString time = QLocale().toString(origin.time, QLocale::ShortFormat);
    // The trial chart belongs to its trial, not to a data set Load Data replaces.
    if (origin.generation == m_generation || kind == ChartKind::Trial)
        return QStringLiteral("Data: %1, %2").arg(name, time);
    return QStringLiteral("Earlier data: %1, %2, since replaced").arg(name, time);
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
    // The map is ordered by IndexKind, so the chart lists indices in kind order, not construction
    // order.
    for (const auto &[kind, result] : m_indices)
        results.push_back(result);
    return ResponsesChartData::from(results, m_traitNames);
}

} // namespace zev

#pragma once

#include "ChartKind.h"
#include "RankingChartData.h"
#include "ResponsesChartData.h"
#include "SourcesChartData.h"
#include "SubsetsChartData.h"
#include "TrialChartData.h"
#include "construction/ConstructionOutcome.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace zev {

class CandidateRanking;
class TraitSubsetComparison;
struct CandidateTable;
struct TrialAnalysis;

/// The results the charts are drawn from, kept as the windows produce them
/// and never read from a report: the indices the Index window constructed,
/// its last comparison of trait subsets, the analysis of the field trial the
/// data set came from and the last candidates the Index window scored.
/// changed() tells the chart window which chart to draw again.
///
/// The responses chart compares the indices constructed for one request:
/// the last completed construction of each kind on the same criterion and
/// objective traits. A construction for other traits starts the comparison
/// afresh with itself, and so does Load Data (a new data set, weights or
/// intensity: forgetConstructions()), so the chart never sets indices of
/// two requests side by side. A comparison of subsets and a ranking are
/// each whole in themselves: each stays until the next one replaces it, as
/// the Index window keeps its last ranking for Export Ranking.
///
/// Each chart carries where its numbers came from: the name of the data set
/// (a trial's or a data set file's, when it has one) and the time it was
/// made. When Load Data brings a new data set, the responses are forgotten
/// and the comparison of subsets and the ranking, which may still be wanted,
/// are marked "Earlier data" (newDataSet()).
class ChartResults : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Keeps the indices a run of constructions completed (those stopped by
    /// a check or an error change nothing); traitNames are the data set's.
    void addConstructions(const std::vector<ConstructionOutcome> &outcomes, const QStringList &traitNames);
    /// The Index window has a new data set: its earlier indices no longer compare.
    void forgetConstructions();
    /// Load Data brought a new data set, named `name` (empty when it has no
    /// name): the indices are forgotten, and subsets and ranking made on the
    /// earlier data set are marked as such.
    void newDataSet(const QString &name);
    /// The clock that stamps the charts (the system's by default).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    /// Where a chart's numbers came from and when, for its subtitle:
    /// "Data: maize-trial.csv, 13/12/2026 18:42", or "Earlier data: ...,
    /// since replaced" once a new data set has been loaded. Empty for a
    /// chart without results.
    QString originNote(ChartKind kind) const;
    /// The field trial the data set now comes from, or nullptr for none.
    void setTrial(const TrialAnalysis *analysis);
    /// The trait subsets the Index window compared last; traitNames are the data set's.
    void setSubsets(const TraitSubsetComparison &comparison, const QStringList &traitNames);
    /// The candidates the Index window scored last, ranked by an index of this kind.
    void setRanking(const CandidateTable &table, const CandidateRanking &ranking, IndexKind kind);

    /// The index on relatives' records constructed last: its sources' contributions.
    void setSources(const SourcesConstruction &construction);

    /// Whether the chart has something to show.
    bool has(ChartKind kind) const;
    /// The responses chart's data, when an index has been constructed.
    std::optional<ResponsesChartData> responses() const;
    /// The field-trial chart's data, when the data set came from a trial.
    const std::optional<TrialChartData> &trial() const { return m_trial; }
    /// The trait subsets chart's data, once subsets have been compared.
    const std::optional<SubsetsChartData> &subsets() const { return m_subsets; }
    /// The ranking chart's data, once candidates have been scored.
    const std::optional<RankingChartData> &ranking() const { return m_ranking; }
    /// The information sources chart's data, once an index on relatives has been constructed.
    const std::optional<SourcesChartData> &sources() const { return m_sources; }

signals:
    void changed(ChartKind kind);

private:
    /// Where a chart's results came from.
    struct Origin {
        QString dataSet;
        QDateTime time;
        int generation = 0; ///< which data set of the session
    };
    void stamp(ChartKind kind);

    bool sameRequest(const IndexResult &result, const QStringList &traitNames) const;

    std::map<IndexKind, IndexResult> m_indices;
    QStringList m_traitNames;
    std::optional<TrialChartData> m_trial;
    std::optional<SubsetsChartData> m_subsets;
    std::optional<RankingChartData> m_ranking;
    std::optional<SourcesChartData> m_sources;
    std::map<ChartKind, Origin> m_origins;
    QString m_dataSetName;
    int m_generation = 0;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
};

} // namespace zev

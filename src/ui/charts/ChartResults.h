#pragma once

#include "ChartKind.h"
#include "ResponsesChartData.h"
#include "TrialChartData.h"
#include "engine/ConstructionOutcome.h"

#include <QObject>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace zev {

struct TrialAnalysis;

/// The results the charts are drawn from, kept as the windows produce them
/// and never read from a report: the indices the Index window constructed
/// and the analysis of the field trial the data set came from. changed()
/// tells the chart window which chart to draw again.
///
/// The responses chart compares the indices constructed for one request:
/// the last completed construction of each kind on the same criterion and
/// objective traits. A construction for other traits starts the comparison
/// afresh with itself, and so does Load Data (a new data set, weights or
/// intensity: forgetConstructions()), so the chart never sets indices of
/// two requests side by side.
class ChartResults : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Keeps the indices a run of constructions completed (those stopped by
    /// a check or an error change nothing); traitNames are the data set's.
    void addConstructions(const std::vector<ConstructionOutcome> &outcomes, const QStringList &traitNames);
    /// The Index window has a new data set: its earlier indices no longer compare.
    void forgetConstructions();
    /// The field trial the data set now comes from, or nullptr for none.
    void setTrial(const TrialAnalysis *analysis);

    /// Whether the chart has something to show.
    bool has(ChartKind kind) const;
    /// The responses chart's data, when an index has been constructed.
    std::optional<ResponsesChartData> responses() const;
    /// The field-trial chart's data, when the data set came from a trial.
    const std::optional<TrialChartData> &trial() const { return m_trial; }

signals:
    void changed(ChartKind kind);

private:
    bool sameRequest(const IndexResult &result, const QStringList &traitNames) const;

    std::map<IndexKind, IndexResult> m_indices;
    QStringList m_traitNames;
    std::optional<TrialChartData> m_trial;
};

} // namespace zev

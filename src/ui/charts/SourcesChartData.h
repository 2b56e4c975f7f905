#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace zev {

struct SourcesConstruction;

/// One source's bar in the information sources chart.
struct SourceShare {
    QString source;
    std::optional<double> percent; ///< share of the response lost without it, in %; none when not constructible
};

/// What the information sources chart shows, without drawing it: how much
/// each source adds to an index on relatives' records (the share of the
/// response lost without it), and the index's accuracy beside that of the
/// candidate's own records alone.
struct SourcesChartData {
    std::vector<SourceShare> shares;
    double accuracy = 0.0;
    std::optional<double> ownRecordsAccuracy;

    static SourcesChartData from(const SourcesConstruction &construction);
};

} // namespace zev

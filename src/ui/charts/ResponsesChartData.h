#pragma once

#include "common/IndexKind.h"
#include "algebra/IndexResult.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace zev {

/// One index of the responses chart: its kind and what its construction
/// returned, unrounded.
struct IndexResponses {
    IndexKind kind = IndexKind::General;
    std::vector<double> responses; ///< Rsp, one per objective trait in list order
    /// The response of the aggregate genotype (aggregateGenotypeResponse):
    /// DH, but for the desired-gain index the value of its gains.
    double overallResponse = 0.0;
    double accuracy = 0.0; ///< rIH
};

/// What the responses chart shows, without drawing it: for each objective
/// trait the response under each index constructed for one request
/// (grouped bars), and for each index its overall response and accuracy.
/// Restricted traits stand at zero under the restricted indices; that is
/// the point of the picture.
struct ResponsesChartData {
    QStringList traits;                  ///< the objective traits' names, in list order
    std::vector<int> traitNumbers;       ///< their numbers in the data set
    double intensity = 0.0;              ///< the selection intensity the responses are for
    std::vector<IndexResponses> indices; ///< in the order General, Completely restricted, …

    /// The chart of indices constructed for one request: at most one result
    /// of each kind, all with the same objective traits (else
    /// std::invalid_argument; an empty list too). traitNames are the data
    /// set's names ("Trait k" where it has none).
    static ResponsesChartData from(const std::vector<IndexResult> &results, const QStringList &traitNames);
};

/// The name of an index kind in the charts' legends: "General",
/// "Completely restricted", "Partially restricted", "Desired gains".
QString indexKindLegend(IndexKind kind);

} // namespace zev

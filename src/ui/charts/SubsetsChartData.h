#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zev {

class TraitSubsetComparison;

/// The best subset of the criterion with a given number of traits, as the
/// trait subsets chart marks it.
struct BestSubsetPoint {
    int size = 0;          ///< how many criterion traits the subset holds
    QStringList traits;    ///< their names, in the order the criterion lists them
    double R = 0.0;        ///< overall response of the General index on the subset
    double accuracy = 0.0; ///< its rIH
    /// RE = 100 · R / R of the index on all criterion traits; none when that
    /// index does not exist or has no response.
    std::optional<double> relativeEfficiency;
};

/// What the trait subsets chart shows, without drawing it: the curve of
/// diminishing returns. For each number of traits the best subset's overall
/// response R (points joined by a line), the R of the index on the whole
/// criterion as a reference line, and the relative efficiency RE on a
/// second axis. RE is R in per cent of the whole criterion's R, so one curve
/// serves both axes. Numbers are the comparison's own, unrounded.
struct SubsetsChartData {
    double intensity = 0.0;            ///< the selection intensity of the comparison
    int criterionSize = 0;             ///< how many traits the criterion lists
    std::vector<BestSubsetPoint> best; ///< by size, smallest first; sizes without an index are left out
    /// R of the index on every criterion trait; none when P of the whole
    /// criterion gives no index.
    std::optional<double> allTraitsR;

    /// The chart of a comparison; traitNames are the data set's ("Trait k"
    /// where it has none).
    static SubsetsChartData from(const TraitSubsetComparison &comparison, const QStringList &traitNames);
};

} // namespace zev

#pragma once

#include "common/IndexKind.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace zev {

class CandidateRanking;
struct CandidateTable;

/// What the ranking chart shows, without drawing it: the candidates'
/// scores sorted from the best down as bars, the selected ones (the first
/// `selected` of them) in a second colour, and the cut-off, the lowest
/// score selected, as a line. Scores are the ranking's own, unrounded.
struct RankingChartData {
    QString source;                      ///< where the candidates came from ("candidates.csv")
    IndexKind kind = IndexKind::General; ///< the index that scored them
    QStringList ids;                     ///< the candidates' identifiers, best first
    std::vector<double> scores;          ///< their scores, best first
    std::vector<int> ranks;              ///< their ranks (equal scores share the better one)
    int selected = 0;                    ///< how many lead the order and are selected

    int size() const { return static_cast<int>(ids.size()); }
    /// The cut-off: the score of the last candidate selected.
    double cutOff() const { return scores[static_cast<size_t>(selected - 1)]; }

    /// The chart of a ranking of the table's candidates by an index of this kind.
    static RankingChartData from(const CandidateTable &table, const CandidateRanking &ranking, IndexKind kind);
};

} // namespace zev

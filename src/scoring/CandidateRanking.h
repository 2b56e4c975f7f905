#pragma once

#include "CandidateTable.h"
#include "algebra/IndexResult.h"

#include <QString>
#include <optional>
#include <vector>

namespace zev {

/// For one trait with data: what the selected look like beside all the
/// candidates, and what the index predicts.
struct TraitDifferential {
    int trait = 0;
    double meanAll = 0.0;      ///< mean of all candidates
    double meanSelected = 0.0; ///< mean of the selected
    double differential = 0.0; ///< S = meanSelected − meanAll
    /// The genetic response the index predicts for the trait (its report's
    /// Response for an objective trait, Corr. Response for a correlated one),
    /// at the intensity of its construction; none for other traits.
    std::optional<double> predictedResponse;
};

/// The candidates scored with an index, ranked and selected.
///
/// The score of candidate c is I_c = Σ_k b_k (x_ck − x̄_k) over the criterion
/// traits, with the b the construction returned (never rounded) and x̄ the
/// candidates' means: centring changes no ranking and puts the average
/// candidate at 0. The highest score ranks 1; equal scores share the better
/// rank (1, 2, 2, 4); the first `kept` in the ranking are selected, equal
/// scores in the order of the table.
class CandidateRanking {
public:
    /// Ranks the table's candidates by the index and selects `kept` of them.
    /// Returns nothing and sets *refusal when the table has no column for a
    /// criterion trait, kept is not 1 to the number of candidates, or a value
    /// is so large (1e308) that a score or mean leaves the doubles.
    static std::optional<CandidateRanking> rank(const CandidateTable &table, const IndexResult &index, int kept,
                                                const QStringList &traitNames, QString *refusal);

    int size() const { return static_cast<int>(m_scores.size()); }
    int kept() const { return m_kept; }
    /// Per candidate, in table order.
    const std::vector<double> &scores() const { return m_scores; }
    const std::vector<int> &ranks() const { return m_ranks; }
    bool isSelected(int candidate) const { return m_selected[static_cast<size_t>(candidate)]; }
    /// The candidates from the best down (indices into the table).
    const std::vector<int> &order() const { return m_order; }
    /// Their scores, from the best down (scores()[order()[k]]): for writers
    /// that go down a long ranking, which then read them in order.
    const std::vector<double> &orderedScores() const { return m_orderedScores; }
    /// The index's criterion traits (first) and objective and correlated
    /// traits the table has a column for, each once.
    const std::vector<TraitDifferential> &differentials() const { return m_differentials; }
    /// Whether a score equal to the last selected one was left out: the
    /// selection then cut through a tie.
    bool tieAtTheCut() const;

private:
    void score(const CandidateTable &table, const IndexResult &index);
    void rankScores();
    void summarise(const CandidateTable &table, const IndexResult &index);
    /// Why the scores or means cannot be shown (a value of 1e308 made one
    /// infinite), naming the line and trait; empty when all are finite.
    QString tooLarge(const CandidateTable &table, const QStringList &traitNames) const;

    int m_kept = 0;
    std::vector<double> m_scores;
    std::vector<int> m_ranks;
    std::vector<int> m_order;
    std::vector<double> m_orderedScores;
    std::vector<bool> m_selected;
    std::vector<TraitDifferential> m_differentials;
};

} // namespace zev

#include "CandidateRanking.h"

#include "common/LargePages.h"
#include "common/SortOnTwoCores.h"
#include "common/NumberText.h"
#include "common/Traits.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace zev {

namespace {

// The plain sum over the count; where the sum leaves the doubles (values
// near 1e308), the sum of each value over the count, which cannot.
double mean(const std::vector<double> &values)
{
    const double n = static_cast<double>(values.size());
    double sum = 0.0;
    for (double value : values)
        sum += value;
    if (std::isfinite(sum))
        return sum / n;
    double scaled = 0.0;
    for (double value : values)
        scaled += value / n;
    return scaled;
}

bool finite(double x)
{
    return std::isfinite(x);
}

// The response the index predicts for a trait, from its lists.
std::optional<double> predictedResponse(const IndexResult &index, int trait)
{
    for (size_t j = 0; j < index.objectiveTraits.size() && j < index.Rsp.size(); ++j)
        if (index.objectiveTraits[j] == trait)
            return index.Rsp[j];
    for (size_t j = 0; j < index.correlatedTraits.size() && j < index.CorrRsp.size(); ++j)
        if (index.correlatedTraits[j] == trait)
            return index.CorrRsp[j];
    return std::nullopt;
}

} // namespace

std::optional<CandidateRanking> CandidateRanking::rank(const CandidateTable &table, const IndexResult &index, int kept,
                                                       const QStringList &traitNames, QString *refusal)
{
    for (int trait : index.criterionTraits) {
        if (!table.column(trait)) {
            *refusal = QStringLiteral("The candidates from %1 have no column for trait %2 (%3) of the selection "
                                      "criterion, which the index needs.")
                           .arg(table.source)
                           .arg(trait)
                           .arg(traitNameOrDefault(traitNames, trait));
            return std::nullopt;
        }
    }
    if (kept < 1 || kept > table.size()) {
        *refusal = QStringLiteral("Of %1 candidates, %2 cannot be selected: keep 1 to %1.").arg(table.size()).arg(kept);
        return std::nullopt;
    }
    CandidateRanking ranking;
    ranking.m_kept = kept;
    ranking.score(table, index);
    ranking.rankScores();
    ranking.summarise(table, index);
    *refusal = ranking.tooLarge(table, traitNames);
    if (!refusal->isEmpty())
        return std::nullopt;
    return ranking;
}

// I_c = Σ b_k (x_ck − x̄_k), summed over the criterion in its order. A trait
// listed twice in the criterion contributes with each of its coefficients.
void CandidateRanking::score(const CandidateTable &table, const IndexResult &index)
{
    assignLarge(m_scores, static_cast<size_t>(table.size()), 0.0);
    for (size_t k = 0; k < index.criterionTraits.size() && k < index.b.size(); ++k) {
        const std::vector<double> &x = *table.column(index.criterionTraits[k]);
        const double b = index.b[k];
        const double centre = mean(x);
        for (size_t c = 0; c < x.size(); ++c)
            m_scores[c] += b * (x[c] - centre);
    }
}

// A score or a mean that left the doubles comes of a value of enormous size
// (1e308): the largest such value among the traits used is named, by its
// line and trait, and the table refused. Values whose scores are finite
// are scored, however large.
QString CandidateRanking::tooLarge(const CandidateTable &table, const QStringList &traitNames) const
{
    const bool allFinite = std::all_of(m_scores.begin(), m_scores.end(), finite)
        && std::all_of(m_differentials.begin(), m_differentials.end(), [](const TraitDifferential &row) {
               return finite(row.meanAll) && finite(row.meanSelected) && finite(row.differential);
           });
    if (allFinite)
        return QString();
    int trait = 0;
    size_t candidate = 0;
    double largest = -1.0;
    for (size_t k = 0; k < table.traits.size(); ++k)
        for (size_t c = 0; c < table.columns[k].size(); ++c)
            if (std::fabs(table.columns[k][c]) > largest) {
                largest = std::fabs(table.columns[k][c]);
                trait = table.traits[k];
                candidate = c;
            }
    const QString place =
        candidate < table.lines.size() ? QStringLiteral("Line %1").arg(table.lines[candidate]) : table.source;
    return QStringLiteral("%1, trait %2 (%3): the value %4 of candidate %5 is too large to be scored; the index "
                          "scores and means of values of this size leave the range of numbers ZEV computes in.")
        .arg(place)
        .arg(trait)
        .arg(traitNameOrDefault(traitNames, trait))
        .arg(NumberText(QLocale::c()).toText((*table.column(trait))[candidate]))
        .arg(table.ids[static_cast<qsizetype>(candidate)]);
}

void CandidateRanking::rankScores()
{
    const size_t n = m_scores.size();
    // Sorted as (score, candidate) pairs side by side in memory, not as
    // indices that send every comparison to the scores: for a million
    // candidates the difference is the cache's. Candidates of equal score
    // stay in the table's order: the candidate decides between them, which
    // makes the order total, so a sort in place gives what a stable sort
    // would. A score that is not a number (refused afterwards) sorts last.
    using Pair = std::pair<double, int>;
    std::vector<Pair> sorted;
    sorted.reserve(n);
    adviseLargePages(sorted.data(), n * sizeof(Pair));
    for (size_t c = 0; c < n; ++c)
        sorted.emplace_back(std::isnan(m_scores[c]) ? -HUGE_VAL : m_scores[c], static_cast<int>(c));
    const auto before = [](const Pair &x, const Pair &y) {
        return x.first > y.first || (x.first == y.first && x.second < y.second);
    };
    assignLarge(m_order, n, 0);
    assignLarge(m_orderedScores, n, 0.0);
    assignLarge(m_ranks, n, 0);
    m_selected.assign(n, false);
    size_t position = 0;
    double previous = 0.0;
    int rank = 0;
    sortOnTwoCores(sorted, before, [&](const Pair &next) {
        const size_t c = static_cast<size_t>(next.second);
        m_order[position] = static_cast<int>(c);
        m_orderedScores[position] = next.first == -HUGE_VAL ? m_scores[c] : next.first; // the score, not its key
        const bool tied = position > 0 && next.first == previous;
        rank = tied ? rank : static_cast<int>(position) + 1;
        m_ranks[c] = rank;
        m_selected[c] = position < static_cast<size_t>(m_kept);
        previous = next.first;
        ++position;
    });
}

void CandidateRanking::summarise(const CandidateTable &table, const IndexResult &index)
{
    std::vector<int> traits;
    for (const std::vector<int> *list : {&index.criterionTraits, &index.objectiveTraits, &index.correlatedTraits})
        for (int trait : *list)
            if (table.column(trait) && std::find(traits.begin(), traits.end(), trait) == traits.end())
                traits.push_back(trait);
    for (int trait : traits) {
        const std::vector<double> &x = *table.column(trait);
        double selectedSum = 0.0;
        for (int position = 0; position < m_kept; ++position)
            selectedSum += x[static_cast<size_t>(m_order[static_cast<size_t>(position)])];
        TraitDifferential row;
        row.trait = trait;
        row.meanAll = mean(x);
        row.meanSelected = selectedSum / m_kept;
        row.differential = row.meanSelected - row.meanAll;
        row.predictedResponse = predictedResponse(index, trait);
        m_differentials.push_back(row);
    }
}

bool CandidateRanking::tieAtTheCut() const
{
    const size_t kept = static_cast<size_t>(m_kept);
    return kept < m_order.size()
        && m_scores[static_cast<size_t>(m_order[kept])] == m_scores[static_cast<size_t>(m_order[kept - 1])];
}

} // namespace zev

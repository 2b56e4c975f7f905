#pragma once

#include "MixedModelData.h"

#include <array>
#include <vector>

namespace zev {

/// The structure of a trial's mixed model equations, worked out once per
/// fit. Every effect level (an environment × replication intercept, a
/// genotype, a genotype in an environment, a block) owns traitCount
/// consecutive equations. A plot links its levels; two levels that share a
/// plot give a dense traitCount × traitCount block of the equations, whose
/// value is Σ over the shared plots of the inverse residual covariance of
/// the traits observed on that plot. Plots are grouped by which traits they
/// have (their pattern), so a block is Σ count × Q(pattern), and only the
/// counts are kept.
class MixedModelLayout {
public:
    enum Term { Fixed = 0, Genotype = 1, GenotypeEnvironment = 2, Block = 3 };
    static constexpr int TermCount = 4;

    /// One pair of levels (a ≥ b) that share at least one plot, with the
    /// number of shared plots of each pattern.
    struct Pair {
        int a = 0;
        int b = 0;
        std::vector<std::pair<int, int>> patternCounts; ///< (pattern, plots)
    };

    explicit MixedModelLayout(const MixedModelData &data);

    const MixedModelData &data() const { return m_data; }
    int traitCount() const { return m_data.traitCount; }
    int levelCount() const { return m_levelCount; }
    int plotCount() const { return m_data.plotCount(); }
    bool hasTerm(int term) const { return m_termSize[term] > 0; }
    int termOf(int level) const { return m_levelTerm[level]; }
    int firstLevel(int term) const { return m_termStart[term]; }
    int termSize(int term) const { return m_termSize[term]; }

    /// The plot's level in each term, -1 where the model lacks the term.
    const std::array<int, TermCount> &plotLevels(int plot) const { return m_plotLevels[plot]; }
    int plotPattern(int plot) const { return m_plotPattern[plot]; }

    int patternCount() const { return static_cast<int>(m_patterns.size()); }
    /// The traits observed under a pattern, ascending.
    const std::vector<int> &patternTraits(int pattern) const { return m_patterns[pattern]; }
    int patternPlots(int pattern) const { return m_patternPlots[pattern]; }

    const std::vector<Pair> &pairs() const { return m_pairs; }

    /// Plots of a level with trait t observed (a level × trait without any
    /// has no equation of its own to speak of).
    int observedCount(int level, int trait) const { return m_observed[static_cast<size_t>(level) * traitCount() + trait]; }

    /// Observations in all (N) and active fixed effects (p, the fixed
    /// environment × replication intercepts that have a value of the trait).
    int observationCount() const { return m_observationCount; }
    int fixedParameterCount() const { return m_fixedParameterCount; }

private:
    void collectPairs();

    const MixedModelData &m_data;
    std::array<int, TermCount> m_termStart{};
    std::array<int, TermCount> m_termSize{};
    int m_levelCount = 0;
    std::vector<int> m_levelTerm;
    std::vector<std::array<int, TermCount>> m_plotLevels;
    std::vector<int> m_plotPattern;
    std::vector<std::vector<int>> m_patterns;
    std::vector<int> m_patternPlots;
    std::vector<Pair> m_pairs;
    std::vector<int> m_observed;
    int m_observationCount = 0;
    int m_fixedParameterCount = 0;
};

} // namespace zev

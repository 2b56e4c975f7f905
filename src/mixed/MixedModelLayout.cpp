/*
 * Turns the plot records into the structure of the equations: numbers the levels term by term,
 * records each plot's level in every term and its pattern of observed traits, counts observations
 * per level and trait, and lastly lists every pair of levels that share a plot with its
 * per-pattern plot counts. collectPairs() must run after the per-plot loop, since it reads the
 * plot levels and patterns that loop fills.
 */
#include "MixedModelLayout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace zev {

MixedModelLayout::MixedModelLayout(const MixedModelData &data)
    : m_data(data)
{
    const int plots = data.plotCount();
    const int t = data.traitCount;
    m_termSize[Fixed] = data.fixedEffectCount;
    m_termSize[Genotype] = data.genotypeCount;
    m_termSize[Block] = data.blockCount;

    // A genotype × environment level for every pair seen on a plot.
    std::map<std::pair<int, int>, int> genotypeEnvironment;
    // Levels are numbered in the map's (genotype, environment) order, not by first appearance:
    // seen as (0,1), (0,0), (1,0) they become 1, 0, 2.
    if (data.environmentCount > 1) {
        for (int p = 0; p < plots; ++p)
            genotypeEnvironment.emplace(std::make_pair(data.genotype[p], data.environment[p]), 0);
        int next = 0;
        for (auto &entry : genotypeEnvironment)
            entry.second = next++;
        m_termSize[GenotypeEnvironment] = next;
    }
    // Terms take consecutive ranges in enum order; with 4 intercepts, 10 genotypes, no genotype ×
    // environment and 3 blocks the starts are 0, 4, 14, 14 and levelCount is 17.
    for (int term = 0; term < TermCount; ++term) {
        m_termStart[term] = m_levelCount;
        m_levelCount += m_termSize[term];
        m_levelTerm.insert(m_levelTerm.end(), m_termSize[term], term);
    }

    m_observed.assign(static_cast<size_t>(m_levelCount) * t, 0);
    m_plotLevels.resize(plots);
    m_plotPattern.resize(plots);
    std::map<std::vector<int>, int> patternIndex;
    for (int p = 0; p < plots; ++p) {
        std::array<int, TermCount> levels{-1, -1, -1, -1};
        levels[Fixed] = m_termStart[Fixed] + data.fixedEffect[p];
        levels[Genotype] = m_termStart[Genotype] + data.genotype[p];
        if (hasTerm(GenotypeEnvironment))
            levels[GenotypeEnvironment] = m_termStart[GenotypeEnvironment]
                + genotypeEnvironment.at(std::make_pair(data.genotype[p], data.environment[p]));
        if (hasTerm(Block) && data.block[p] >= 0)
            levels[Block] = m_termStart[Block] + data.block[p];
        m_plotLevels[p] = levels;

        // Traits are pushed in ascending order, so plots with the same observed traits give the
        // same key; patterns are numbered by first appearance.
        std::vector<int> traits;
        for (int k = 0; k < t; ++k)
            if (!std::isnan(data.value(p, k)))
                traits.push_back(k);
        auto found = patternIndex.emplace(traits, static_cast<int>(m_patterns.size()));
        if (found.second) {
            m_patterns.push_back(traits);
            m_patternPlots.push_back(0);
        }
        m_plotPattern[p] = found.first->second;
        ++m_patternPlots[found.first->second];
        m_observationCount += static_cast<int>(traits.size());
        for (int level : levels)
            if (level >= 0)
                for (int k : traits)
                    ++m_observed[static_cast<size_t>(level) * t + k];
    }
    // Fixed is the first term, so intercept f is level f.
    for (int f = 0; f < m_termSize[Fixed]; ++f)
        for (int k = 0; k < t; ++k)
            if (observedCount(f, k) > 0)
                ++m_fixedParameterCount;

    collectPairs();
}

void MixedModelLayout::collectPairs()
{
    // Every (a, b, pattern) a plot gives, sorted, then counted in runs.
    struct Entry {
        int a, b, pattern;
        bool operator<(const Entry &o) const { return std::tie(b, a, pattern) < std::tie(o.b, o.a, o.pattern); }
        bool samePair(const Entry &o) const { return a == o.a && b == o.b; }
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(plotCount()) * 10);
    for (int p = 0; p < plotCount(); ++p) {
        const auto &levels = m_plotLevels[p];
        for (int i = 0; i < TermCount; ++i)
            for (int j = 0; j <= i; ++j)
                if (levels[i] >= 0 && levels[j] >= 0)
                    entries.push_back({std::max(levels[i], levels[j]), std::min(levels[i], levels[j]), m_plotPattern[p]});
    }
    // Sorting by column b, then row a, then pattern lists the lower-half blocks column by column
    // and puts equal patterns of a pair next to each other, so runs can be counted.
    std::sort(entries.begin(), entries.end());
    for (size_t k = 0; k < entries.size(); ++k) {
        const Entry &e = entries[k];
        // A new pair starts at the first entry or when (a, b) changes from the previous entry.
        if (m_pairs.empty() || !(k > 0 && entries[k - 1].samePair(e)))
            m_pairs.push_back(Pair{e.a, e.b, {}});
        auto &counts = m_pairs.back().patternCounts;
        if (!counts.empty() && counts.back().first == e.pattern)
            ++counts.back().second;
        else
            counts.emplace_back(e.pattern, 1);
    }
}

} // namespace zev

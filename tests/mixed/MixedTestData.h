#pragma once

#include "mixed/MixedModelData.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace zev::test {

/// A tiny reproducible generator (the tests' data were fed to R from the
/// same sequence): 64-bit linear congruential, top 53 bits as a uniform.
class TestRandom {
public:
    explicit TestRandom(uint64_t seed)
        : m_state(seed)
    {
    }
    double uniform()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) * (1.0 / 9007199254740992.0);
    }
    /// Box–Muller, one value per call.
    double normal()
    {
        const double u = uniform();
        const double v = uniform();
        return std::sqrt(-2.0 * std::log(1.0 - u)) * std::cos(6.283185307179586 * v);
    }

private:
    uint64_t m_state;
};

inline const double kMissing = std::numeric_limits<double>::quiet_NaN();

/// One plot: genotype, environment, replication within environment (fixed
/// effect given as environment × replications + replication), block, values.
struct TestPlot {
    int genotype;
    int environment;
    int replication;
    int block;
    std::vector<double> values;
};

inline MixedModelData makeData(int traits, int genotypes, int environments, int replications, int blocks,
                               const std::vector<TestPlot> &plots)
{
    MixedModelData data;
    data.traitCount = traits;
    data.genotypeCount = genotypes;
    data.environmentCount = environments;
    data.fixedEffectCount = environments * replications;
    data.blockCount = blocks;
    for (const TestPlot &plot : plots) {
        data.genotype.push_back(plot.genotype);
        data.environment.push_back(plot.environment);
        data.fixedEffect.push_back(plot.environment * replications + plot.replication);
        data.block.push_back(blocks > 0 ? plot.block : -1);
        data.values.insert(data.values.end(), plot.values.begin(), plot.values.end());
    }
    return data;
}

} // namespace zev::test

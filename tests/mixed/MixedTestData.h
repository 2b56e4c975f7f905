/*
 * Provides data for the mixed-model tests: a seeded generator, a marker for missing values, and
 * generateTrial. generateTrial turns a TrialShape into MixedModelData, drawing every effect from
 * one TestRandom sequence. The draw order is fixed, so the same seed gives the same plots. Any
 * change in the order or number of draws changes every later value, and with it the reference
 * numbers the tests compare against. Named shapes give the trials used by the REML tests.
 */
#pragma once

#include "mixed/MixedModelData.h"

#include <array>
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
        // Unsigned 64-bit arithmetic wraps around, which the update relies on. The shift keeps the
        // top 53 bits, which a double holds exactly, and the scaling gives a value in [0, 1).
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) * (1.0 / 9007199254740992.0);
    }
    /// Box–Muller, one value per call.
    double normal()
    {
        const double u = uniform();
        const double v = uniform();
        // u is below 1, so 1 − u lies in (0, 1] and the logarithm stays finite. Each call uses two
        // uniforms.
        return std::sqrt(-2.0 * std::log(1.0 - u)) * std::cos(6.283185307179586 * v);
    }

private:
    uint64_t m_state;
};

// NaN marks a missing value. It compares unequal even to itself, so missing values must be
// detected with std::isnan.
inline const double kMissing = std::numeric_limits<double>::quiet_NaN();

// The named shapes are initialised by position, so field order matters. The order is: seed,
// counts, missing probability, standard deviations for genotype (two traits), genotype ×
// environment, block and error (two traits), then the genotype and error correlations.
// blocksPerReplication 0 means no blocks.
struct TrialShape {
    uint64_t seed;
    int traits, genotypes, environments, replications, blocksPerReplication;
    double pMissing;
    double sdG1, sdG2, sdGE, sdB, sdE1, sdE2, corrG, corrE;
};

// Rounds to two decimals, with halves going up, negative numbers included: −1.235 gives
// floor(−123.5 + 0.5) / 100 = −1.23.
inline double round2(double x) { return std::floor(x * 100.0 + 0.5) / 100.0; }

/// The trials of tools/mixed/make_trials.py, draw for draw: genotype
/// effects, then per environment its genotype × environment effects and per
/// replication a random order of the genotypes, the block effects and the
/// plots (two normals for the errors, two uniforms for missing values). A
/// plot whose values are all missing is left out.
inline MixedModelData generateTrial(const TrialShape &s)
{
    TestRandom rnd(s.seed);
    std::vector<std::array<double, 2>> geff;
    for (int g = 0; g < s.genotypes; ++g) {
        const double z1 = rnd.normal();
        const double z2 = rnd.normal();
        // Trait 2 gets sd2·(ρ·z1 + √(1 − ρ²)·z2), which has standard deviation sd2 and correlation
        // ρ with trait 1. Effects exist for two traits only, so traits must not exceed 2.
        geff.push_back({s.sdG1 * z1, s.sdG2 * (s.corrG * z1 + std::sqrt(1 - s.corrG * s.corrG) * z2)});
    }
    MixedModelData data;
    data.traitCount = s.traits;
    data.genotypeCount = s.genotypes;
    data.environmentCount = s.environments;
    // There is one fixed effect per replication in each environment, and one block number per
    // block of each replication.
    data.fixedEffectCount = s.environments * s.replications;
    data.blockCount = s.environments * s.replications * s.blocksPerReplication;
    for (int e = 0; e < s.environments; ++e) {
        std::vector<std::array<double, 2>> geeff;
        for (int g = 0; g < s.genotypes; ++g) {
            const double a = s.sdGE * rnd.normal();
            const double b = s.sdGE * rnd.normal();
            geeff.push_back({a, b});
        }
        for (int r = 0; r < s.replications; ++r) {
            std::vector<int> order(static_cast<size_t>(s.genotypes));
            for (int i = 0; i < s.genotypes; ++i)
                order[static_cast<size_t>(i)] = i;
            // Shuffles backwards from the last position, one uniform per step.
            for (int i = s.genotypes - 1; i > 0; --i) {
                const int j = static_cast<int>(std::floor(rnd.uniform() * (i + 1)));
                std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
            }
            std::vector<double> beff;
            for (int b = 0; b < s.blocksPerReplication; ++b)
                beff.push_back(s.sdB * rnd.normal());
            // Genotypes fill the blocks in shuffled order, perBlock at a time. With 12 genotypes
            // in 4 blocks, positions 0–2 go to block 0 and position 11 to block 3.
            const int perBlock = s.blocksPerReplication ? s.genotypes / s.blocksPerReplication : s.genotypes;
            for (int pos = 0; pos < s.genotypes; ++pos) {
                const int g = order[static_cast<size_t>(pos)];
                const int b = s.blocksPerReplication ? pos / perBlock : 0;
                const double z1 = rnd.normal();
                const double z2 = rnd.normal();
                const double err[2] = {s.sdE1 * z1, s.sdE2 * (s.corrE * z1 + std::sqrt(1 - s.corrE * s.corrE) * z2)};
                std::vector<double> values;
                for (int k = 0; k < s.traits; ++k)
                    values.push_back(round2(10.0 * (k + 1) + (r + 1) + 2.0 * e + geff[static_cast<size_t>(g)][static_cast<size_t>(k)]
                                            + geeff[static_cast<size_t>(g)][static_cast<size_t>(k)]
                                            + (s.blocksPerReplication ? beff[static_cast<size_t>(b)] : 0.0) + err[k]));
                // The uniform is drawn before the trait check, and && evaluates left to right.
                // Both uniforms are therefore used up even for one trait, which keeps the sequence
                // aligned.
                for (int k = 0; k < 2; ++k)
                    if (rnd.uniform() < s.pMissing && k < s.traits)
                        values[static_cast<size_t>(k)] = kMissing;
                bool any = false;
                for (double v : values)
                    any = any || !std::isnan(v);
                // A fully missing plot is skipped only after all its draws, so later draws are not
                // shifted.
                if (!any)
                    continue;
                data.genotype.push_back(g);
                data.environment.push_back(e);
                data.fixedEffect.push_back(e * s.replications + r);
                // With 4 blocks per replication and 3 replications, environment 0, replication 1,
                // block 2 gets (0·3 + 1)·4 + 2 = 6. The value -1 means no block.
                data.block.push_back(s.blocksPerReplication ? (e * s.replications + r) * s.blocksPerReplication + b : -1);
                // Values are stored plot by plot, traitCount values per plot.
                data.values.insert(data.values.end(), values.begin(), values.end());
            }
        }
    }
    return data;
}

// The trials reml_fixtures.R fitted (arguments as in make_trials.py).
inline const TrialShape kSingle{11, 1, 20, 1, 3, 0, 0.12, 1.5, 1.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0};
inline const TrialShape kJoint{23, 1, 10, 4, 2, 0, 0.10, 1.2, 1.0, 0.8, 0.0, 1.0, 1.0, 0.0, 0.0};
inline const TrialShape kAlpha{37, 1, 12, 1, 3, 4, 0.05, 1.3, 1.0, 0.0, 0.9, 0.8, 1.0, 0.0, 0.0};
inline const TrialShape kBivariate{41, 2, 15, 1, 3, 0, 0.15, 1.4, 1.1, 0.0, 0.0, 1.0, 0.7, 0.6, -0.4};
// Both genotypic standard deviations are 0, so the data carry no genotype effect.
inline const TrialShape kBoundary{53, 1, 10, 1, 3, 0, 0.05, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0};

} // namespace zev::test

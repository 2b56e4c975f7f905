// The REML fit of a trial's mixed model: one environment with eight traits
// and missing values, and the joint analysis of a hundred environments
// (16,000 plots) for one and for eight traits.
#include "mixed/RemlFit.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>

using namespace zev;

namespace {

/// Genotype, genotype × environment and residual effects correlated across
/// traits (every pair of traits at 0.5, 0.3 and −0.2), replication
/// intercepts, and values missing at random.
MixedModelData simulatedTrial(int traits, int genotypes, int environments, int replications, double missing)
{
    // With a fixed seed, every run simulates the same trial.
    std::mt19937_64 random(20261213);
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> uniform;
    // For a correlation of 0 or more, each element is sd·(√ρ·shared + √(1−ρ)·own). Its variance is
    // sd², and every pair of elements has covariance sd²·ρ; for sd 1.2 and ρ 0.5 that gives
    // variance 1.44 and covariance 0.72.
    auto correlated = [&](double sd, double correlation) {
        std::vector<double> v(static_cast<size_t>(traits));
        const double shared = normal(random);
        for (double &x : v)
            x = sd * (std::sqrt(std::abs(correlation)) * shared * (correlation < 0 && &x != v.data() ? -1 : 1)
                      + std::sqrt(1 - std::abs(correlation)) * normal(random));
        return v;
    };
    // Genotype effects are drawn once and shared across every environment and replication.
    std::vector<std::vector<double>> g;
    for (int i = 0; i < genotypes; ++i)
        g.push_back(correlated(1.2, 0.5));
    MixedModelData data;
    data.traitCount = traits;
    data.genotypeCount = genotypes;
    data.environmentCount = environments;
    // There is one fixed effect for each pair of environment and replication, indexed
    // e·replications + r; 100 environments with 4 replications give 400 of them.
    data.fixedEffectCount = environments * replications;
    for (int e = 0; e < environments; ++e) {
        // Genotype × environment effects are drawn fresh for each environment. They are added to y
        // only when there is more than one environment.
        std::vector<std::vector<double>> ge;
        for (int i = 0; i < genotypes; ++i)
            ge.push_back(correlated(0.7, 0.3));
        for (int r = 0; r < replications; ++r)
            for (int i = 0; i < genotypes; ++i) {
                // The residual is drawn anew for every plot.
                const std::vector<double> error = correlated(1.0, -0.2);
                data.genotype.push_back(i);
                data.environment.push_back(e);
                data.fixedEffect.push_back(e * replications + r);
                data.block.push_back(-1);
                // The values are stored plot by plot, so trait k of plot p sits at index p·traits
                // + k.
                for (int k = 0; k < traits; ++k) {
                    // The trait mean is 10·(k+1), plus 0.5 for each environment index and 0.3 for
                    // each replication index.
                    const double y = 10.0 * (k + 1) + 0.5 * e + 0.3 * r + g[static_cast<size_t>(i)][static_cast<size_t>(k)]
                        + (environments > 1 ? ge[static_cast<size_t>(i)][static_cast<size_t>(k)] : 0.0)
                        + error[static_cast<size_t>(k)];
                    // Each value independently becomes NaN with probability missing. The uniform
                    // number is drawn even when missing is 0.
                    data.values.push_back(uniform(random) < missing ? std::nan("") : y);
                }
            }
    }
    return data;
}

// Each round refits the whole model. The counters report the iteration count and convergence (1 or
// 0) of the last fit.
void fitTrial(benchmark::State &state, const MixedModelData &data)
{
    int iterations = 0;
    bool converged = false;
    for (auto _ : state) {
        QString why;
        const std::optional<RemlFit> fit = RemlFit::fit(data, {}, &why);
        if (!fit) {
            // Google Benchmark requires leaving the loop once a run is skipped, so the function
            // returns at once.
            state.SkipWithError(why.toStdString().c_str());
            return;
        }
        iterations = fit->iterations;
        converged = fit->converged;
        benchmark::DoNotOptimize(fit->logLikelihood);
    }
    state.counters["iterations"] = iterations;
    state.counters["converged"] = converged;
}

void BM_RemlOneEnvironmentEightTraits(benchmark::State &state)
{
    // Being static, the data set is simulated only once per process. It has 40 genotypes × 4
    // replications = 160 plots of 8 traits, which is 1,280 values, about a tenth of them NaN.
    static const MixedModelData data = simulatedTrial(8, 40, 1, 4, 0.10);
    fitTrial(state, data);
}
BENCHMARK(BM_RemlOneEnvironmentEightTraits)->Unit(benchmark::kMillisecond);

void BM_RemlOneEnvironmentOneTrait(benchmark::State &state)
{
    static const MixedModelData data = simulatedTrial(1, 40, 1, 4, 0.10);
    fitTrial(state, data);
}
BENCHMARK(BM_RemlOneEnvironmentOneTrait)->Unit(benchmark::kMillisecond);

void BM_RemlHundredEnvironmentsOneTrait(benchmark::State &state)
{
    // 100 environments × 4 replications × 40 genotypes = 16,000 plots, with no values missing.
    static const MixedModelData data = simulatedTrial(1, 40, 100, 4, 0.0);
    fitTrial(state, data);
}
BENCHMARK(BM_RemlHundredEnvironmentsOneTrait)->Unit(benchmark::kMillisecond);

void BM_RemlHundredEnvironmentsEightTraits(benchmark::State &state)
{
    static const MixedModelData data = simulatedTrial(8, 40, 100, 4, 0.0);
    fitTrial(state, data);
}
// This case is held at a single round.
BENCHMARK(BM_RemlHundredEnvironmentsEightTraits)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// The data checks that every report, Load Data and zev-index run, on ten
// traits: valid data (every check runs, no sentence is written) and data
// that fail (a sentence is written).

#include "checks/DataChecks.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace zev;

namespace {

// Ten traits with positive definite P and G (heritabilities 0.2 to 0.5),
// the data set of the engine benchmarks.
IndexProblem tenTraits()
{
    const int n = 10;
    IndexProblem problem(n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            const double r = std::pow(0.3, std::abs(i - j));
            problem.data.G(i, j) = r * (0.8 + 0.05 * (i + j - 2));
            problem.data.P(i, j) = (i == j ? 4.0 + 0.2 * (i - 1) : 0.0) + r * (1.2 + 0.05 * (i + j - 2));
        }
        problem.criterionTraits.push_back(i);
    }
    return problem;
}

void BM_DataChecks_ValidRequest(benchmark::State &state)
{
    const IndexProblem problem = tenTraits();
    for (auto _ : state)
        benchmark::DoNotOptimize(DataChecks::request(problem));
}

void BM_DataChecks_FailingRequest(benchmark::State &state)
{
    IndexProblem problem = tenTraits();
    problem.data.G(10, 10) = 20.0; // a heritability above 1
    for (auto _ : state)
        benchmark::DoNotOptimize(DataChecks::request(problem));
}

} // namespace

BENCHMARK(BM_DataChecks_ValidRequest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataChecks_FailingRequest)->Unit(benchmark::kMicrosecond);

// Trait subsets: the General index on all 1,023 subsets of ten criterion
// traits with ten objective traits, in-process and as a whole zev-index run
// (beside a run that only starts and prints its help, which is what the
// machine's process start costs).

#include "ZevIndexProcess.h"
#include "datafile/ClipText.h"
#include "datafile/MatrixDataFile.h"
#include "algebra/IndexProblem.h"
#include "subsets/TraitSubsetComparison.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

using namespace zev;

namespace {

constexpr int kTraits = 10;

// A random positive definite P and G = 0.35 P, as in the other benchmarks.
IndexProblem tenTraitProblem()
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    double L[kTraits][kTraits];
    for (auto &row : L)
        for (double &v : row)
            v = uniform(random);
    IndexProblem problem(kTraits);
    for (int r = 1; r <= kTraits; ++r) {
        problem.data.economicWeights(r, 1) = 1.0 + 0.1 * r;
        for (int c = 1; c <= kTraits; ++c) {
            double sum = r == c ? kTraits : 0.0;
            for (int k = 0; k < kTraits; ++k)
                sum += L[r - 1][k] * L[c - 1][k];
            problem.data.P(r, c) = sum;
            problem.data.G(r, c) = 0.35 * sum;
        }
    }
    problem.data.selectionIntensity = 1.4;
    for (int t = 1; t <= kTraits; ++t) {
        problem.criterionTraits.push_back(t);
        problem.objectiveTraits.push_back(t);
    }
    return problem;
}

void BM_AllSubsetsOfTenTraits(benchmark::State &state)
{
    const IndexProblem problem = tenTraitProblem();
    for (auto _ : state)
        benchmark::DoNotOptimize(TraitSubsetComparison::compute(problem));
}
BENCHMARK(BM_AllSubsetsOfTenTraits)->Unit(benchmark::kMicrosecond);

QString clipOf(const Matrix &m)
{
    QList<QStringList> rows;
    for (int r = 1; r <= kTraits; ++r) {
        QStringList row;
        for (int c = 1; c <= kTraits; ++c)
            row.append(QString::number(m(r, c), 'g', 17));
        rows.append(row);
    }
    return ClipText::join(rows);
}

void BM_ZevIndexSubsetsProcessJson(benchmark::State &state)
{
    const IndexProblem problem = tenTraitProblem();
    QTemporaryDir dir;
    MatrixDataFile::write(dir.filePath("P.zev"), clipOf(problem.data.P));
    MatrixDataFile::write(dir.filePath("G.zev"), clipOf(problem.data.G));
    const QStringList arguments = {"--p",         dir.filePath("P.zev"),
                                   "--g",         dir.filePath("G.zev"),
                                   "--weights",   "1.1,1.2,1.3,1.4,1.5,1.6,1.7,1.8,1.9,2",
                                   "--intensity", "1.4",
                                   "--criterion", "1,2,3,4,5,6,7,8,9,10",
                                   "--objective", "1,2,3,4,5,6,7,8,9,10",
                                   "--kind",      "subsets",
                                   "--top",       QString::number(state.range(0)),
                                   "--json"};
    runZevIndexProcess(state, arguments);
}
// --top 20 (the default) and --top 0 (every subset, 650 kB of JSON).
BENCHMARK(BM_ZevIndexSubsetsProcessJson)->Arg(20)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The process that does nothing but start and print its help, for scale.
void BM_ZevIndexProcessHelp(benchmark::State &state)
{
    runZevIndexProcess(state, {QStringLiteral("--help")});
}
BENCHMARK(BM_ZevIndexProcessHelp)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

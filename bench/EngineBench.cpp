// The four index constructions through the in-memory Index window, at the
// largest request the window takes: 10 criterion and 10 objective traits,
// and for the restricted and desired-gain kinds 8 restricted and 8
// correlated-response traits (an 18 × 18 bordered system).

#include "construction/InMemoryIndexWindowModel.h"
#include "construction/IndexConstructions.h"
#include "common/InMemoryResultDocument.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace zev;

namespace {

QStringList traitList(int count)
{
    QStringList traits;
    for (int t = 1; t <= count; ++t)
        traits << QString::number(t);
    return traits;
}

// Ten traits with positive definite P and G (heritabilities 0.2 to 0.5).
void loadTenTraits(InMemoryIndexWindowModel &window, int restricted, int correlated)
{
    const int n = 10;
    std::vector<std::vector<double>> P(n, std::vector<double>(n)), G(n, std::vector<double>(n));
    std::vector<double> weights;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const double r = std::pow(0.3, std::abs(i - j));
            G[i][j] = r * (0.8 + 0.05 * (i + j));
            P[i][j] = (i == j ? 4.0 + 0.2 * i : 0.0) + r * (1.2 + 0.05 * (i + j));
        }
        weights.push_back(1.0 + 0.1 * i);
    }
    window.loadData(P, G, weights, 1.4);
    window.setRow(QStringLiteral("txtIndex"), traitList(n));
    window.setRow(QStringLiteral("txtAggre"), traitList(n));
    window.setRow(QStringLiteral("txtCorr"), traitList(correlated));
    window.setRow(QStringLiteral("txtRestr"), traitList(restricted));
    QStringList degrees, gains;
    for (int k = 1; k <= restricted; ++k)
        degrees << QStringLiteral("0.5");
    for (int k = 1; k <= n; ++k)
        gains << QString::number(0.1 * k);
    window.setRow(QStringLiteral("txtPartial"), degrees);
    window.setRow(QStringLiteral("txtDesire"), gains);
}

// The report writer appends to the document and shows a notice; both are
// reset every round so the document does not grow over the run.
void resetOutputs(InMemoryIndexWindowModel &window)
{
    window.clearMessages();
    window.documents().document()->setText(QString());
}

template <typename Construct>
void runConstruction(benchmark::State &state, int restricted, int correlated, Construct construct)
{
    InMemoryIndexWindowModel window;
    loadTenTraits(window, restricted, correlated);
    for (auto _ : state) {
        construct(window);
        resetOutputs(window);
    }
}

void BM_General_NoReport(benchmark::State &state)
{
    runConstruction(state, 0, 0, [](auto &w) { ConstructGeneralIndex(w, false); });
}

void BM_General_Report(benchmark::State &state)
{
    runConstruction(state, 0, 0, [](auto &w) { ConstructGeneralIndex(w, true); });
}

void BM_CompletelyRestricted_Report(benchmark::State &state)
{
    runConstruction(state, 8, 8, [](auto &w) { ConstructRestrictedIndex(w, true); });
}

void BM_PartiallyRestricted_Report(benchmark::State &state)
{
    runConstruction(state, 8, 8, [](auto &w) { ConstructPartiallyRestrictedIndex(w); });
}

void BM_DesiredGain_Report(benchmark::State &state)
{
    runConstruction(state, 8, 8, [](auto &w) { ConstructDesiredGainIndex(w); });
}

// The option "All Indices simultaneously": the four in order, each with its report.
void BM_All(benchmark::State &state)
{
    runConstruction(state, 8, 8, [](auto &w) {
        ConstructGeneralIndex(w, true);
        ConstructRestrictedIndex(w, true);
        ConstructPartiallyRestrictedIndex(w);
        ConstructDesiredGainIndex(w);
    });
}

} // namespace

BENCHMARK(BM_General_NoReport)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_General_Report)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompletelyRestricted_Report)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartiallyRestricted_Report)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DesiredGain_Report)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_All)->Unit(benchmark::kMicrosecond);

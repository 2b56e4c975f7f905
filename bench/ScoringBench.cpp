// Scoring and ranking candidates: 10,000 candidates on 10 traits, from the
// table in memory and from its text; and the intensity of a finite sample.

#include "scoring/CandidateRanking.h"
#include "scoring/CandidateTableReader.h"
#include "scoring/SelectionIntensity.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace zev;

namespace {

constexpr int kCandidates = 10000;
constexpr int kTraits = 10;

// The weights b run from −0.25 for trait 1 to 0.65 for trait 10, changing sign between trait 3
// (−0.05) and trait 4 (0.05), so the index has negative as well as positive weights.
IndexResult tenTraitIndex()
{
    IndexResult index;
    index.intensity = 1.755;
    for (int t = 1; t <= kTraits; ++t) {
        index.criterionTraits.push_back(t);
        index.objectiveTraits.push_back(t);
        index.b.push_back(0.1 * t - 0.35);
        index.Rsp.push_back(0.01 * t);
    }
    return index;
}

CandidateTable randomCandidates()
{
    // The fixed seed gives the same table on every run: ids C0 to C9999 and ten columns, one per
    // trait, with each value drawn from a normal of mean 50 and SD 10.
    std::mt19937 random(3);
    std::normal_distribution<double> normal(50.0, 10.0);
    CandidateTable table;
    table.source = QStringLiteral("benchmark");
    for (int t = 1; t <= kTraits; ++t) {
        table.traits.push_back(t);
        table.columns.emplace_back();
    }
    for (int c = 0; c < kCandidates; ++c) {
        table.ids.append(QStringLiteral("C%1").arg(c));
        // Values are drawn candidate by candidate across the ten columns, so that draw order fixes
        // which value lands in which cell.
        for (auto &column : table.columns)
            column.push_back(normal(random));
    }
    return table;
}

void BM_ScoreAndRankTenThousand(benchmark::State &state)
{
    const CandidateTable table = randomCandidates();
    const IndexResult index = tenTraitIndex();
    QString refusal;
    for (auto _ : state)
        benchmark::DoNotOptimize(CandidateRanking::rank(table, index, kCandidates / 10, {}, &refusal));
}
BENCHMARK(BM_ScoreAndRankTenThousand)->Unit(benchmark::kMillisecond);

void BM_ReadTenThousandCandidates(benchmark::State &state)
{
    const CandidateTable table = randomCandidates();
    // The header names the traits 1 to 10, matching table.traits. The values are written with
    // three decimals, so the parser reads rounded numbers, not the table's full doubles.
    QString text = QStringLiteral("id,1,2,3,4,5,6,7,8,9,10\n");
    // The text is built once, before timing, so each round measures only the parse of the whole
    // table.
    for (int c = 0; c < kCandidates; ++c) {
        text += table.ids[c];
        for (const auto &column : table.columns)
            text += QLatin1Char(',') + QString::number(column[static_cast<size_t>(c)], 'f', 3);
        text += QLatin1Char('\n');
    }
    QString error;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CandidateTableReader::read(text, {}, QStringLiteral("benchmark"), QLocale::c(), &error));
}
BENCHMARK(BM_ReadTenThousandCandidates)->Unit(benchmark::kMillisecond);

void BM_IntensityOfTheBestTenPercentOfTenThousand(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SelectionIntensity::forCandidates(1000, 10000));
}
BENCHMARK(BM_IntensityOfTheBestTenPercentOfTenThousand)->Unit(benchmark::kMicrosecond);

} // namespace

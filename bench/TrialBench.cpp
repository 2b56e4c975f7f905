// A field trial from its text to P and G: 10 traits × 200 genotypes × 4
// replications (8,000 values) read, checked, gathered and analysed; and a
// large table whose plot number is chosen as the replication, refused.

#include "trial/TrialImport.h"

#include <benchmark/benchmark.h>
#include <random>

using namespace zev;

namespace {

constexpr int kTraits = 10;
constexpr int kGenotypes = 200;
constexpr int kReplications = 4;

// A plot export as a spreadsheet writes it: plot number, genotype, rep and
// ten traits with plausible magnitudes (yields in the thousands, heights in
// the hundreds, percentages) and a few decimals.
QString trialText(char separator, int genotypes = kGenotypes)
{
    std::mt19937 random(20240601);
    std::normal_distribution<double> noise(0.0, 1.0);
    const QChar sep = QLatin1Char(separator);
    QString text = QStringLiteral("plot") + sep + QStringLiteral("genotype") + sep + QStringLiteral("rep");
    for (int t = 1; t <= kTraits; ++t)
        text += sep + QStringLiteral("trait %1").arg(t);
    text += QLatin1Char('\n');
    std::vector<double> effects(static_cast<size_t>(genotypes * kTraits));
    for (double &e : effects)
        e = noise(random);
    int plot = 0;
    for (int j = 1; j <= kReplications; ++j)
        for (int i = 0; i < genotypes; ++i) {
            text += QString::number(++plot) + sep + QStringLiteral("G%1").arg(i + 1) + sep + QString::number(j);
            for (int t = 0; t < kTraits; ++t) {
                const double scale = t == 0 ? 1000.0 : t < 4 ? 100.0 : 10.0;
                const double value =
                    scale * (5.0 + 0.6 * effects[static_cast<size_t>(i * kTraits + t)] + 0.4 * noise(random) + 0.1 * j);
                QString number = QString::number(value, 'f', t == 0 ? 0 : 2);
                if (separator == ';')
                    number.replace(QLatin1Char('.'), QLatin1Char(','));
                text += sep + number;
            }
            text += QLatin1Char('\n');
        }
    return text;
}

void analyse(benchmark::State &state, char separator, int genotypes = kGenotypes)
{
    const QString text = trialText(separator, genotypes);
    for (auto _ : state) {
        TrialRefusal refusal;
        const std::optional<TrialTable> table = readTrialTable(text, QLocale::c(), &refusal);
        const std::optional<TrialAnalysis> analysis =
            analyseTrial(*table, table->proposedChoice(), QStringLiteral("bench"), QLocale::c(), &refusal);
        if (!analysis || analysis->traitCount() != kTraits || analysis->genotypeCount() != genotypes)
            state.SkipWithError("the trial was refused");
        benchmark::DoNotOptimize(analysis->P(kTraits, kTraits));
    }
    state.counters["values"] = kTraits * genotypes * kReplications;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size() * 2);
}

void BM_TrialTextToPAndG_Comma(benchmark::State &state)
{
    analyse(state, ',');
}

// A national variety trial export: 100,000 genotypes in 4 replications,
// 4,000,000 values, about 40 MB of text.
void BM_TrialTextToPAndG_HundredThousandGenotypes(benchmark::State &state)
{
    analyse(state, ',', 100'000);
}
BENCHMARK(BM_TrialTextToPAndG_HundredThousandGenotypes)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_TrialTextToPAndG_Comma)->Unit(benchmark::kMillisecond);

void BM_TrialTextToPAndG_SemicolonDecimalComma(benchmark::State &state)
{
    analyse(state, ';');
}
BENCHMARK(BM_TrialTextToPAndG_SemicolonDecimalComma)->Unit(benchmark::kMillisecond);

// 30,000 entries in 3 replications with the plot number chosen as the
// replication: refused after one pass over the plots, never laying out
// 30,000 genotypes × 90,000 "replications" (2.7 × 10⁹ cells).
void BM_TrialPlotNumberAsReplicationRefused(benchmark::State &state)
{
    QString text = QStringLiteral("plot_id,germplasmName,rep_id,yield\n");
    int plot = 0;
    for (int rep = 1; rep <= 3; ++rep)
        for (int entry = 1; entry <= 30000; ++entry)
            text += QStringLiteral("%1,E%2,%3,%4\n").arg(++plot).arg(entry).arg(rep).arg(entry % 97 + rep);
    TrialRefusal refusal;
    const std::optional<TrialTable> table = readTrialTable(text, QLocale::c(), &refusal);
    TrialChoice choice = table->proposedChoice();
    choice.replicationColumn = 0;
    for (auto _ : state) {
        if (analyseTrial(*table, choice, QStringLiteral("bench"), QLocale::c(), &refusal))
            state.SkipWithError("the plot number was taken as the replication");
        benchmark::DoNotOptimize(refusal.text.size());
    }
    state.counters["plots"] = plot;
}
BENCHMARK(BM_TrialPlotNumberAsReplicationRefused)->Unit(benchmark::kMillisecond);

} // namespace

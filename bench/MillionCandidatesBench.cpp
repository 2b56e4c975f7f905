// A breeding programme's yearly export scored whole: 1,000,000 candidates of
// 10 traits (about 70 MB of CSV) from the file to the JSON ranking, by
// zev-index as a script runs it (--score FILE --keep 1000 --json).
//
// With ZEV_BENCH_DIR set, the files are written there and kept, so the same
// table can be scored the R way beside it (bench/r/compare_with_r.sh).

#include "datafile/MatrixDataFile.h"
#include "ZevIndexProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

using namespace zev;

namespace {

constexpr int kTraits = 10;

QString matrixText(double scale)
{
    QStringList rows;
    for (int r = 1; r <= kTraits; ++r) {
        QStringList row;
        for (int c = 1; c <= kTraits; ++c)
            row.append(QString::number(scale * (r == c ? 10.0 : 2.0)));
        rows.append(row.join(QLatin1Char('\t')));
    }
    return rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Writes P.zev, G.zev and candidates.csv (written once, reused).
void writeFiles(const QString &dir, int candidates)
{
    const QString csv = dir + QStringLiteral("/candidates-%1.csv").arg(candidates);
    MatrixDataFile::write(dir + QStringLiteral("/P.zev"), matrixText(1.0));
    MatrixDataFile::write(dir + QStringLiteral("/G.zev"), matrixText(0.35));
    if (QFile::exists(csv))
        return;
    QFile file(csv);
    if (!file.open(QIODevice::WriteOnly))
        return;
    std::mt19937 random(20241213);
    std::normal_distribution<double> normal(50.0, 10.0);
    QByteArray text = "id";
    for (int t = 1; t <= kTraits; ++t)
        text += ",Trait " + QByteArray::number(t);
    text += '\n';
    for (int c = 0; c < candidates; ++c) {
        text += 'C' + QByteArray::number(c + 1000000);
        for (int t = 0; t < kTraits; ++t)
            text += ',' + QByteArray::number(normal(random), 'f', 2);
        text += '\n';
        if (text.size() > (1 << 20)) {
            file.write(text);
            text.clear();
        }
    }
    file.write(text);
}

void BM_ZevIndexScoreProcessJson(benchmark::State &state)
{
    const int candidates = static_cast<int>(state.range(0));
    QTemporaryDir temporary;
    const QString dir = qEnvironmentVariableIsSet("ZEV_BENCH_DIR") ? qEnvironmentVariable("ZEV_BENCH_DIR")
                                                                   : temporary.path();
    QDir().mkpath(dir);
    writeFiles(dir, candidates);
    const QString all = QStringLiteral("1,2,3,4,5,6,7,8,9,10");
    const QStringList arguments = {"--p",         dir + "/P.zev",
                                   "--g",         dir + "/G.zev",
                                   "--weights",   "1,1,1,1,1,1,1,1,1,1",
                                   "--criterion", all,
                                   "--objective", all,
                                   "--score",     dir + QStringLiteral("/candidates-%1.csv").arg(candidates),
                                   "--keep",      "1000",
                                   "--json"};
    // The ranking is written to a file, as the R way writes its CSV.
    runZevIndexProcess(state, arguments, dir + QStringLiteral("/ranking-zev.json"));
    state.counters["candidates"] = candidates;
}
BENCHMARK(BM_ZevIndexScoreProcessJson)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

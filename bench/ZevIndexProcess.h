#pragma once

// zev-index run as a whole process, once per benchmark iteration: what a
// script that calls it pays, start-up included. ZEV_INDEX_PATH is set by the
// build.

#include <QProcess>
#include <QStringList>
#include <benchmark/benchmark.h>

inline void runZevIndexProcess(benchmark::State &state, const QStringList &arguments)
{
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral(ZEV_INDEX_PATH), arguments);
        process.waitForFinished(-1);
        if (process.exitCode() != 0)
            state.SkipWithError("zev-index failed");
        benchmark::DoNotOptimize(process.readAllStandardOutput());
    }
}

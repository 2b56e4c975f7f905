#pragma once

// zev-index run as a whole process, once per benchmark iteration: what a
// script that calls it pays, start-up included. ZEV_INDEX_PATH is set by the
// build.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

/// outputFile: where the standard output goes, as a script that keeps it
/// would write it; when empty, it is read through a pipe (small outputs).
inline void runZevIndexProcess(benchmark::State &state, const QStringList &arguments,
                               const QString &outputFile = QString())
{
    for (auto _ : state) {
        QProcess process;
        if (!outputFile.isEmpty())
            process.setStandardOutputFile(outputFile);
        process.start(QStringLiteral(ZEV_INDEX_PATH), arguments);
        process.waitForFinished(-1);
        if (process.exitCode() != 0)
            state.SkipWithError("zev-index failed");
        benchmark::DoNotOptimize(process.readAllStandardOutput());
    }
}

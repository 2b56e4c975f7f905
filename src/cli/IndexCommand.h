#pragma once

#include "IndexCommandOptions.h"

#include <QString>
#include <QStringList>

namespace zev {

class InMemoryIndexWindowModel;
struct TrialAnalysis;

/// zev-index: fills the in-memory Index window as Load Data and a breeder
/// would, runs the requested constructions through the engine, and prints
/// the reports or a JSON object.
class IndexCommand {
public:
    /// Exit statuses.
    enum Status {
        Completed = 0,
        CheckFailed = 1,
        RunTimeError = 2,
        UsageError = 64,
        TrialRefused = 65,    ///< the --trial table was refused (its message names line and column)
        InputUnreadable = 66, ///< the --trial file cannot be read
    };

    struct Outcome {
        int status = Completed;
        QString output;      ///< for standard output
        QString errorOutput; ///< for standard error
    };

    /// Runs with the arguments (program name first) and returns what to print.
    Outcome execute(const QStringList &arguments) const;

    /// execute(), then prints and returns the exit status.
    int run(const QStringList &arguments) const;

private:
    static Outcome usageError(const QString &error);
    static bool fill(InMemoryIndexWindowModel &window, const IndexCommandOptions &options,
                     const TrialAnalysis *trial, QString *error);
};

} // namespace zev

#pragma once

#include "IndexCommandOptions.h"
#include "construction/ConstructionOutcome.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zev {

class InMemoryIndexWindowModel;
class OutputSink;
struct DataProblem;
struct DataSetTexts;
struct TrialAnalysis;

/// zev-index: fills the in-memory Index window as Load Data and a breeder
/// would, runs the requested constructions through the engine, and prints
/// the reports or a JSON object.
class IndexCommand {
public:
    /// Exit statuses.
    enum Status {
        Completed = 0,        ///< every construction reached its end
        CheckFailed = 1,      ///< a check message stopped a construction
        RunTimeError = 2,     ///< a run-time error stopped one (the construction's error message)
        DataCheckFailed = 3,  ///< with --strict: the data failed a data check, nothing was constructed
        UsageError = 64,      ///< an option, or the form of a --p or --g file, is not as it must be
        InputRefused = 65,    ///< the --trial table, --parameters or --data file was refused (the message says where)
        InputUnreadable = 66, ///< a --p, --g, --trial, --parameters, --data or --score file is missing, not a regular
                              ///< file, too large or unreadable
        InternalError = 70,   ///< an unexpected error (a fault of zev-index) ended the run; said on standard error
        OutputError = 74,     ///< the output, or the --save-data file, could not be written
    };

    /// The status of a construction, comparison or scoring that ended so.
    static int statusOf(ConstructionEnd end);

    struct Outcome {
        int status = Completed;
        QString output;      ///< for standard output
        QString errorOutput; ///< for standard error
    };

    /// Runs with the arguments (program name first) and returns what to print.
    Outcome execute(const QStringList &arguments) const;
    /// The same, with standard output written to `output` as it is made (a
    /// ranking of every candidate is never held whole); the outcome's output
    /// is then empty.
    Outcome execute(const QStringList &arguments, OutputSink &output) const;

    /// execute(), then prints and returns the exit status: OutputError, with
    /// a message on standard error, when the output could not be written
    /// whole (a full disk, a closed standard output or pipe).
    int run(const QStringList &arguments) const;

private:
    Outcome compute(const QStringList &arguments, OutputSink &output) const;
    static Outcome usageError(const QString &error);
    static Outcome failure(int status, const QString &error);
    /// --strict with failed data checks: status 3, the warnings on standard
    /// error, or the JSON with its data checks and no constructions.
    static Outcome stoppedByDataChecks(bool asJson, const std::vector<DataProblem> &problems, QJsonObject object);
    static void fill(InMemoryIndexWindowModel &window, const IndexCommandOptions &options, const DataSetTexts &data);
    /// Fills the window with the data set (the --p and --g files, the
    /// trial's estimates, or the data set `read` from --parameters or
    /// --data) and the request, and runs the data checks on them (without an
    /// index, on the trial's estimates alone). The outcome when the input is
    /// refused.
    static std::optional<Outcome> fillAndCheck(InMemoryIndexWindowModel &window, const IndexCommandOptions &options,
                                               const TrialAnalysis *trial, const DataSetTexts *read,
                                               std::vector<DataProblem> &problems);
};

} // namespace zev

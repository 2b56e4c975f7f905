#include "IndexCommand.h"

#include "DataSetFiles.h"
#include "DataSetInput.h"
#include "OutputSink.h"
#include "ResultJson.h"
#include "StreamedJson.h"
#include "TrialCommand.h"
#include "TrialJson.h"
#include "checks/DataChecks.h"
#include "ScoreCommand.h"
#include "SourcesCommand.h"
#include "SubsetCommand.h"
#include "common/IndexBoxNames.h"
#include "common/LineBreak.h"
#include "common/InMemoryResultDocument.h"
#include "dataset/DataSetTexts.h"
#include "construction/InMemoryIndexWindowModel.h"
#include "construction/IndexConstructions.h"
#include "construction/LoadDataChecks.h"
#include "construction/RequestDataChecks.h"
#include "subsets/CompareTraitSubsets.h"
#include "trial/TrialImport.h"
#include "trial/TrialReport.h"
#include "scoring/ScoreCandidates.h"
#include "scoring/TrialCandidates.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zev {

namespace {

QString toLf(QString text)
{
    return text.replace(kCrLf, QLatin1String("\n"));
}

QString warnings(const std::vector<DataProblem> &problems)
{
    QString text;
    for (const QString &line : DataChecks::warningLines(problems))
        text += line + QLatin1Char('\n');
    return text;
}

// The message boxes that stopped a construction, comparison or scoring (their
// ids among the `stops` the outcomes carry), "title: text" with LF line
// ends; the completion notices are left out.
QString messageLines(const std::vector<Message> &messages, const QStringList &stops)
{
    QString text;
    for (const Message &message : messages)
        if (!message.id.isEmpty() && stops.contains(message.id))
            text += message.title + QStringLiteral(": ") + toLf(message.text) + QLatin1Char('\n');
    return text;
}

// The trial's columns of text or of no values, which the analysis left out:
// a column that was meant to be a trait is not lost unsaid. (Design columns
// and traits not chosen are listed in the report and the JSON.)
QString leftOutNote(const TrialAnalysis &trial)
{
    QStringList names;
    for (const TrialLeftOutColumn &column : trial.columnsLeftOut) {
        if (column.reason == TrialLeftOutColumn::Reason::Text || column.reason == TrialLeftOutColumn::Reason::Empty)
            names.append(
                QStringLiteral("\"%1\" (%2)").arg(column.column, TrialLeftOutColumn::reasonName(column.reason)));
    }
    if (names.isEmpty())
        return QString();
    constexpr qsizetype kShown = 10;
    QString list = names.mid(0, kShown).join(QStringLiteral(", "));
    if (names.size() > kShown)
        list += QStringLiteral(" \u2026 and %1 more").arg(names.size() - kShown);
    return QStringLiteral("Note: the trial analysis left out the columns %1.\n").arg(list);
}

// The trial's flags as warnings. When an index is built on the trial, the
// data checks of its request name the estimates' problems themselves, so
// the flags that come from the data checks are not repeated.
QString trialWarnings(const TrialAnalysis &trial, CommandMode mode)
{
    QString text;
    for (const TrialFlag &flag : trial.flags)
        if (mode == CommandMode::Trial || !isDataCheckId(flag.id))
            text += QStringLiteral("Warning: ") + flag.text + QLatin1Char('\n');
    return text + leftOutNote(trial);
}

QString json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// Writes everything and makes sure it left the process: a buffered write
// succeeds even on a full disk or a closed stream, the flush does not.
bool writeAll(std::FILE *stream, const QByteArray &bytes)
{
    if (!bytes.isEmpty()
        && std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream)
            != static_cast<size_t>(bytes.size()))
        return false;
    return std::fflush(stream) == 0 && !std::ferror(stream);
}

// --by-environment: each environment's analysis, and the environments that
// could not be analysed as warnings (and in the JSON).
IndexCommand::Outcome eachEnvironment(const TrialCommand::Outcome &analysed, bool asJson)
{
    IndexCommand::Outcome outcome;
    QString text;
    QJsonArray trials;
    for (const TrialAnalysis &analysis : analysed.each) {
        text += TrialReport::compose(analysis, QLocale::c());
        trials.append(TrialJson::analysis(analysis));
        outcome.errorOutput += trialWarnings(analysis, CommandMode::Trial);
    }
    for (const QString &refused : analysed.refused)
        outcome.errorOutput += QStringLiteral("Warning: ") + refused + QLatin1Char('\n');
    if (asJson) {
        outcome.output = json(QJsonObject{{QStringLiteral("trials"), trials},
                                          {QStringLiteral("refused"), QJsonArray::fromStringList(analysed.refused)}});
    } else {
        outcome.output = toLf(text);
        if (!outcome.output.endsWith(QLatin1Char('\n')))
            outcome.output += QLatin1Char('\n');
    }
    return outcome;
}

// The reports appended to the document, sent to standard output as they
// come with LF line ends (a CR at the end of a piece waits for the next, in
// case an LF follows it), ending in a line break.
class ReportOutput {
public:
    explicit ReportOutput(OutputSink &sink) : m_sink(sink) {}

    void append(const QString &text)
    {
        if (text.isEmpty())
            return;
        QString piece = m_heldCr ? QStringLiteral("\r") + text : text;
        m_heldCr = piece.endsWith(QLatin1Char('\r'));
        if (m_heldCr)
            piece.chop(1);
        piece = toLf(std::move(piece));
        if (piece.isEmpty())
            return;
        m_sink.write(piece.toUtf8());
        m_endsWithLf = piece.endsWith(QLatin1Char('\n'));
        m_any = true;
    }

    void finish()
    {
        if (m_heldCr) {
            m_sink.write('\r');
            m_endsWithLf = false;
        }
        if ((m_any || m_heldCr) && !m_endsWithLf)
            m_sink.write('\n');
    }

private:
    OutputSink &m_sink;
    bool m_heldCr = false;
    bool m_endsWithLf = false;
    bool m_any = false;
};

} // namespace

int IndexCommand::statusOf(ConstructionEnd end)
{
    switch (end) {
    case ConstructionEnd::Completed:
        return Completed;
    case ConstructionEnd::StoppedByCheck:
        return CheckFailed;
    case ConstructionEnd::RunTimeError:
        break;
    }
    return RunTimeError;
}

IndexCommand::Outcome IndexCommand::usageError(const QString &error)
{
    // One line that points to the help, not the help itself: the message
    // must not scroll away behind a hundred lines.
    return {UsageError, QString(),
            QStringLiteral("zev-index: ") + error + QLatin1Char('\n') + IndexCommandOptions::helpPointer()};
}

IndexCommand::Outcome IndexCommand::failure(int status, const QString &error)
{
    return {status, QString(), QStringLiteral("zev-index: ") + error + QLatin1Char('\n')};
}

void IndexCommand::fill(InMemoryIndexWindowModel &window, const IndexCommandOptions &options, const DataSetTexts &data)
{
    loadDataSet(window, data);
    DataSetFiles::request(options).applyTo(window);
}

IndexCommand::Outcome IndexCommand::execute(const QStringList &arguments) const
{
    OutputSink output;
    Outcome outcome = execute(arguments, output);
    outcome.output = QString::fromUtf8(output.collected());
    return outcome;
}

IndexCommand::Outcome IndexCommand::execute(const QStringList &arguments, OutputSink &output) const
{
    Outcome outcome = compute(arguments, output);
    output.write(outcome.output.toUtf8());
    outcome.output.clear();
    return outcome;
}

IndexCommand::Outcome IndexCommand::compute(const QStringList &arguments, OutputSink &output) const
{
    QString error;
    std::optional<IndexCommandOptions> options = IndexCommandOptions::parse(arguments, &error);
    if (!options)
        return usageError(error);
    if (options->help)
        return {Completed, IndexCommandOptions::usage(), QString()};
    const DataSetFiles::Reading read = DataSetFiles::read(*options);
    if (read.failed())
        return failure(read.status, read.error);
    if (SourcesCommand::requested(*options))
        return SourcesCommand::execute(*options, read);

    std::optional<TrialAnalysis> trial;
    if (!options->trialFile.isEmpty()) {
        TrialCommand::Outcome analysed = TrialCommand::analyse(*options);
        if (!analysed.analysis)
            return analysed.status == UsageError ? usageError(analysed.error)
                                                 : failure(analysed.status, analysed.error);
        if (options->byEnvironment)
            return eachEnvironment(analysed, options->json);
        trial = std::move(analysed.analysis);
    }

    std::optional<CandidateSource> candidates;
    if (!options->scoreFile.isEmpty() && !(candidates = CandidateSource::fromFile(options->scoreFile, &error)))
        return {InputUnreadable, QString(), QStringLiteral("zev-index: ") + error + QLatin1Char('\n')};
    if (options->scoreTrialMeans && trial)
        candidates = CandidateSource::fromTable(trialCandidates(*trial));
    InMemoryIndexWindowModel window(QLocale::c());
    std::vector<DataProblem> problems;
    if (std::optional<Outcome> refused =
            fillAndCheck(window, *options, trial ? &*trial : nullptr, read.data ? &*read.data : nullptr, problems))
        return *refused;
    if (!DataSetFiles::save(*options, window, &error))
        return failure(OutputError, error);
    StreamedJson json;
    json.root.insert(QStringLiteral("dataChecks"), ResultJson::dataChecks(problems));
    if (options->strict && !problems.empty())
        return stoppedByDataChecks(options->json, problems, json.root);

    // Only the output asked for is made: with --json the document wants no
    // text, so no report is composed; otherwise the reports leave for
    // standard output as they are appended, and no JSON is built.
    InMemoryResultDocument &document = *window.documents().document();
    ReportOutput reports(output);
    if (options->json)
        document.discardAppends();
    else
        document.forwardAppendsTo([&reports](const QString &text) { reports.append(text); });
    StreamedJson *const jsonOutput = options->json ? &json : nullptr;
    Outcome outcome;
    QStringList stops; // the ids of the messages that stopped a construction, comparison or scoring
    if (trial) {
        // As in the windows: the analysis goes to the document before the reports.
        if (document.wantsText())
            document.appendText(TrialReport::compose(*trial, window.locale()));
        if (jsonOutput)
            json.root.insert(QStringLiteral("trial"), TrialJson::analysis(*trial));
        outcome.errorOutput += trialWarnings(*trial, options->mode);
    }
    const std::vector<ConstructionOutcome> constructions = options->mode == CommandMode::Index
        ? constructIndex(window, options->kind)
        : std::vector<ConstructionOutcome>();
    for (const ConstructionOutcome &construction : constructions) {
        outcome.status = std::max(outcome.status, IndexCommand::statusOf(construction.end));
        if (!construction.completed())
            stops.append(construction.stop);
        if (construction.completed() && jsonOutput)
            json.root.insert(IndexCommandOptions::kindName(construction.kind),
                             ResultJson::result(construction.result));
        if (candidates && construction.completed())
            outcome.status = std::max(
                outcome.status, ScoreCommand::run(window, *options, construction, *candidates, jsonOutput, stops));
    }
    if (options->mode == CommandMode::Subsets)
        outcome.status = std::max(outcome.status, SubsetCommand::run(window, *options, jsonOutput, stops));
    if (options->json) {
        json.root.insert(QStringLiteral("messages"), ResultJson::messages(window.messages(), stops));
        json.writeTo(output);
    } else {
        reports.finish();
        // Without an index the trial's flags already carry its data checks.
        if (options->mode != CommandMode::Trial)
            outcome.errorOutput += warnings(problems);
        outcome.errorOutput += messageLines(window.messages(), stops);
    }
    return outcome;
}

IndexCommand::Outcome IndexCommand::stoppedByDataChecks(bool asJson, const std::vector<DataProblem> &problems,
                                                        QJsonObject object)
{
    if (!asJson)
        return {DataCheckFailed, QString(),
                warnings(problems)
                    + QStringLiteral("zev-index: the data failed its checks (--strict): nothing "
                                     "constructed\n")};
    object.insert(QStringLiteral("messages"), QJsonArray());
    return {DataCheckFailed, json(object), QString()};
}

std::optional<IndexCommand::Outcome> IndexCommand::fillAndCheck(InMemoryIndexWindowModel &window,
                                                                const IndexCommandOptions &options,
                                                                const TrialAnalysis *trial, const DataSetTexts *read,
                                                                std::vector<DataProblem> &problems)
{
    if (options.mode == CommandMode::Trial) {
        // A trial's estimates are numbers: they always read.
        problems = loadDataChecks(trialDataSet(*trial, window.locale()), window.locale()).value_or(std::vector<DataProblem>());
        return std::nullopt;
    }
    // A trial's estimates enter as the Data window's import puts them into
    // the grids, and its names come with them; published parameters and a
    // saved data set come whole in the same way.
    const DataSetInput::Reading input = trial ? DataSetInput::complete(options, trialDataSet(*trial, window.locale()))
        : read                                ? DataSetInput::complete(options, *read)
                                              : DataSetInput::read(options);
    if (input.failure == DataSetInput::Failure::Unreadable)
        return failure(InputUnreadable, input.error);
    if (input.failure == DataSetInput::Failure::Malformed)
        return usageError(input.error);
    fill(window, options, input.data);
    // A data set that does not read is not checked: the construction
    // refuses it and says what does not read.
    problems = requestDataChecks(window).value_or(std::vector<DataProblem>());
    return std::nullopt;
}

int IndexCommand::run(const QStringList &arguments) const
{
    OutputSink output(stdout);
    const Outcome outcome = execute(arguments, output);
    const bool outputWritten = output.flush();
    const int outputErrno = output.errorNumber();
    const bool errorsWritten = writeAll(stderr, outcome.errorOutput.toUtf8());
    if (!outputWritten) {
        std::fprintf(stderr, "zev-index: the output could not be written: %s\n", std::strerror(outputErrno));
        std::fflush(stderr);
        return OutputError;
    }
    return errorsWritten ? outcome.status : static_cast<int>(OutputError);
}

} // namespace zev

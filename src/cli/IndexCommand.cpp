#include "IndexCommand.h"

#include "MatrixTextFile.h"
#include "ResultJson.h"
#include "TrialCommand.h"
#include "TrialJson.h"
#include "common/IndexBoxNames.h"
#include "common/LineBreak.h"
#include "common/NumberText.h"
#include "engine/DataSetTexts.h"
#include "engine/InMemoryIndexWindowModel.h"
#include "engine/IndexConstructions.h"
#include "report/ReportKind.h"
#include "trial/TrialImport.h"
#include "trial/TrialReport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdio>

namespace zev {

namespace {

int statusOf(ConstructionEnd end)
{
    switch (end) {
    case ConstructionEnd::Completed:
        return IndexCommand::Completed;
    case ConstructionEnd::StoppedByCheck:
        return IndexCommand::CheckFailed;
    case ConstructionEnd::RunTimeError:
        break;
    }
    return IndexCommand::RunTimeError;
}

bool isCompletionMessage(const Message &message)
{
    return message == ReportKind::of(IndexKind::General).completionMessage()
        || message == ReportKind::of(IndexKind::CompletelyRestricted).completionMessage()
        || message == ReportKind::of(IndexKind::PartiallyRestricted).completionMessage()
        || message == ReportKind::of(IndexKind::DesiredGain).completionMessage();
}

int filledRows(const QList<QStringList> &rows)
{
    int n = 0;
    for (const QStringList &row : rows)
        if (!row.isEmpty() && !row.first().trimmed().isEmpty())
            ++n;
    return n;
}

QString toLf(QString text)
{
    return text.replace(kCrLf, QLatin1String("\n"));
}

} // namespace

IndexCommand::Outcome IndexCommand::usageError(const QString &error)
{
    return {UsageError, QString(), QStringLiteral("zev-index: ") + error + QLatin1Char('\n') + IndexCommandOptions::usage()};
}

bool IndexCommand::fill(InMemoryIndexWindowModel &window, const IndexCommandOptions &options,
                        const TrialAnalysis *trial, QString *error)
{
    DataSetTexts data;
    if (trial) {
        // The trial's estimates enter as the Data window's import puts them
        // into the grids, and its names come with them.
        data = trialDataSet(*trial, window.locale());
        data.total = options.traits.value_or(data.total);
    } else {
        const auto P = MatrixTextFile::read(options.pFile, error);
        const auto G = P ? MatrixTextFile::read(options.gFile, error) : std::nullopt;
        if (!P || !G)
            return false;
        data.total = options.traits.value_or(QString::number(filledRows(*P)));
        data.P = *P;
        data.G = *G;
    }
    const NumberText numbers(window.locale());
    const int n = numbers.isNumeric(data.total) ? static_cast<int>(std::nearbyint(numbers.toReal(data.total))) : -1;
    if (n < 1 || n > kMaxTraits) {
        *error = QStringLiteral("--traits must be a number of traits from 1 to %1, not \"%2\"")
                     .arg(kMaxTraits)
                     .arg(data.total);
        return false;
    }
    data.weights = options.weights;
    if (data.weights.isEmpty())
        data.weights = QStringList(n, QStringLiteral("1"));
    data.intensity = options.intensity;
    loadDataSet(window, data);
    window.setRow(box::txtIndex, options.criterion);
    window.setRow(box::txtAggre, options.objective);
    window.setRow(box::txtCorr, options.correlated);
    window.setRow(box::txtRestr, options.restricted);
    window.setRow(box::txtPartial, options.degrees);
    window.setRow(box::txtDesire, options.desired);
    window.setDecimalPlacesText(options.decimals);
    for (int k = 0; k < kReportSections; ++k)
        window.setChecked(static_cast<ReportSection>(k), options.show[static_cast<size_t>(k)]);
    return true;
}

IndexCommand::Outcome IndexCommand::execute(const QStringList &arguments) const
{
    QString error;
    const std::optional<IndexCommandOptions> options = IndexCommandOptions::parse(arguments, &error);
    if (!options)
        return usageError(error);
    if (options->help)
        return {Completed, IndexCommandOptions::usage(), QString()};

    std::optional<TrialAnalysis> trial;
    if (!options->trialFile.isEmpty()) {
        TrialCommand::Outcome analysed = TrialCommand::analyse(*options);
        if (!analysed.analysis)
            return analysed.status == UsageError
                ? usageError(analysed.error)
                : Outcome{analysed.status, QString(), QStringLiteral("zev-index: ") + analysed.error + QLatin1Char('\n')};
        trial = std::move(analysed.analysis);
    }

    InMemoryIndexWindowModel window(QLocale::c());
    if (options->mode == CommandMode::Index && !fill(window, *options, trial ? &*trial : nullptr, &error))
        return usageError(error);

    ResultDocument &document = window.firstResultDocument();
    const qsizetype start = document.text().size();
    Outcome outcome;
    QJsonObject json;
    if (trial) {
        // As in the windows: the analysis goes to the document before the reports.
        document.appendText(TrialReport::compose(*trial, window.locale()));
        json.insert(QStringLiteral("trial"), TrialJson::analysis(*trial));
        for (const TrialFlag &flag : trial->flags)
            outcome.errorOutput += QStringLiteral("Warning: ") + flag.text + QLatin1Char('\n');
    }
    const std::vector<ConstructionOutcome> constructions = options->mode == CommandMode::Index
        ? constructIndex(window, options->kind)
        : std::vector<ConstructionOutcome>();
    for (const ConstructionOutcome &construction : constructions) {
        outcome.status = std::max(outcome.status, statusOf(construction.end));
        if (construction.completed())
            json.insert(IndexCommandOptions::kindName(construction.kind), ResultJson::result(construction.result));
    }
    if (options->json) {
        json.insert(QStringLiteral("messages"), ResultJson::messages(window.messages()));
        outcome.output = QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
    } else {
        outcome.output = toLf(window.firstResultDocument().text().mid(start));
        if (!outcome.output.isEmpty() && !outcome.output.endsWith(QLatin1Char('\n')))
            outcome.output += QLatin1Char('\n');
        for (const Message &message : window.messages())
            if (!isCompletionMessage(message))
                outcome.errorOutput += message.title + QStringLiteral(": ") + toLf(message.text) + QLatin1Char('\n');
    }
    return outcome;
}

int IndexCommand::run(const QStringList &arguments) const
{
    const Outcome outcome = execute(arguments);
    const QByteArray out = outcome.output.toUtf8();
    const QByteArray err = outcome.errorOutput.toUtf8();
    std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
    std::fwrite(err.constData(), 1, static_cast<size_t>(err.size()), stderr);
    std::fflush(stdout);
    return outcome.status;
}

} // namespace zev

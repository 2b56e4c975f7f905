#include "IndexCommand.h"

#include "MatrixTextFile.h"
#include "ResultJson.h"
#include "engine/InMemoryIndexWindowModel.h"
#include "engine/IndexConstructions.h"
#include "engine/NumberText.h"
#include "matrix/ZevError.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <functional>

namespace zev {

namespace {

const QString kErrorMessageStart = QStringLiteral("An error has occurred. Please check your data.");
const QString kCompletionTitle = QStringLiteral("Selection Index");

void runKind(InMemoryIndexWindowModel &window, const QString &kind)
{
    if (kind == QLatin1String("general"))
        ConstructGeneralIndex(window, true);
    else if (kind == QLatin1String("restricted"))
        ConstructRestrictedIndex(window, true);
    else if (kind == QLatin1String("partial"))
        ConstructPartiallyRestrictedIndex(window);
    else
        ConstructDesiredGainIndex(window);
}

// How a construction ended, told by the last message it showed: its
// completion message, the construction's error message, or a check message.
int statusOf(const std::vector<Message> &messages, size_t first)
{
    if (messages.size() <= first)
        return IndexCommand::CheckFailed;
    const Message &last = messages.back();
    if (last.title == kCompletionTitle)
        return IndexCommand::Completed;
    if (last.text.startsWith(kErrorMessageStart))
        return IndexCommand::RunTimeError;
    return IndexCommand::CheckFailed;
}

QString cellOf(const QList<QStringList> &rows, int r, int c)
{
    if (r > rows.size() || c > rows[r - 1].size())
        return QString();
    return rows[r - 1][c - 1];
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
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

IndexCommand::Outcome IndexCommand::usageError(const QString &error)
{
    return {UsageError, QString(), QStringLiteral("zev-index: ") + error + QLatin1Char('\n') + IndexCommandOptions::usage()};
}

bool IndexCommand::fill(InMemoryIndexWindowModel &window, const IndexCommandOptions &options, QString *error)
{
    const auto P = MatrixTextFile::read(options.pFile, error);
    const auto G = P ? MatrixTextFile::read(options.gFile, error) : std::nullopt;
    if (!P || !G)
        return false;
    const QString total = options.traits.value_or(QString::number(filledRows(*P)));
    int n = 0;
    try {
        n = NumberText(window.locale()).toWhole(total);
    } catch (const ZevError &) {
        n = -1;
    }
    if (n < 1 || n > 10) {
        *error = QStringLiteral("--traits must be a number of traits from 1 to 10, not \"%1\"").arg(total);
        return false;
    }
    window.setText(QStringLiteral("txtTotal"), total);
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            window.setCell(MatrixGridId::P, r, c, cellOf(*P, r, c));
            window.setCell(MatrixGridId::G, r, c, cellOf(*G, r, c));
        }
    }
    QStringList weights = options.weights;
    if (weights.isEmpty())
        for (int k = 0; k < n; ++k)
            weights.append(QStringLiteral("1"));
    for (int k = 1; k <= weights.size(); ++k)
        window.setText(QStringLiteral("txtEcon"), k, weights[k - 1]);
    window.setText(QStringLiteral("txtIntensity"), options.intensity);
    window.setRow(QStringLiteral("txtIndex"), options.criterion);
    window.setRow(QStringLiteral("txtAggre"), options.objective);
    window.setRow(QStringLiteral("txtCorr"), options.correlated);
    window.setRow(QStringLiteral("txtRestr"), options.restricted);
    window.setRow(QStringLiteral("txtPartial"), options.degrees);
    window.setRow(QStringLiteral("txtDesire"), options.desired);
    window.setDecimalPlacesText(options.decimals);
    for (int k = 0; k < 4; ++k)
        window.setChecked(k, options.show[k]);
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

    InMemoryIndexWindowModel window(QLocale::c());
    if (!fill(window, *options, &error))
        return usageError(error);

    ResultDocument &document = window.firstResultDocument();
    const qsizetype start = document.text().size();
    Outcome outcome;
    QJsonObject json;
    for (const QString &kind : options->kinds) {
        const size_t first = window.messages().size();
        runKind(window, kind);
        const int status = statusOf(window.messages(), first);
        outcome.status = std::max(outcome.status, status);
        if (status == Completed)
            json.insert(kind, ResultJson::frame(window, kind));
    }
    if (options->json) {
        json.insert(QStringLiteral("messages"), ResultJson::messages(window.messages()));
        outcome.output = QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
    } else {
        outcome.output = toLf(window.firstResultDocument().text().mid(start));
        if (!outcome.output.isEmpty() && !outcome.output.endsWith(QLatin1Char('\n')))
            outcome.output += QLatin1Char('\n');
        for (const Message &message : window.messages())
            if (message.title != kCompletionTitle)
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

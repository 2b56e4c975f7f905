/*
 * Reads the trial file named by --trial and turns the command-line column, trait and environment
 * choices into a TrialChoice, starting from the table's own proposal and overriding each part an
 * option names. It then analyses either the whole trial or each environment. The order matters:
 * environment columns are set on the table first, then the genotype and replication columns,
 * because the proposed traits and block column depend on those two. The block, traits and
 * environment come last. A file that cannot be opened or read is InputUnreadable, a refused table
 * or analysis is InputRefused, and a bad option is UsageError.
 */
#include "TrialCommand.h"

#include "IndexCommand.h"
#include "common/ShortList.h"
#include "common/Traits.h"
#include "trial/TrialImport.h"

#include <QFileInfo>
#include <algorithm>

namespace zev {

namespace {

QString quotedList(const QStringList &items)
{
    return ShortList::quoted(items);
}

// A failure carries no analysis and empty lists, only the status and the message.
TrialCommand::Outcome failure(int status, const QString &error)
{
    return {std::nullopt, {}, {}, status, error};
}

// A column named on the command line: its header, exactly or else without
// regard to case.
int findColumn(const DelimitedTable &cells, const QString &name)
{
    // An exact match returns at once, even after an earlier case-insensitive one. Otherwise the
    // first case-insensitive match is kept. With columns "yield" and "Yield" and the name "Yield",
    // the result is 1. With no match it is -1.
    int folded = -1;
    for (int c = 0; c < static_cast<int>(cells.columns.size()); ++c) {
        if (cells.columns[c] == name)
            return c;
        if (folded < 0 && cells.columns[c].compare(name, Qt::CaseInsensitive) == 0)
            folded = c;
    }
    return folded;
}

bool chooseColumn(const TrialTable &table, const char *option, const std::optional<QString> &name, int &column,
                  QString *error)
{
    // An option that was not given leaves `column` as the proposal set it.
    if (!name)
        return true;
    column = findColumn(table.cells(), *name);
    if (column >= 0)
        return true;
    *error = QStringLiteral("--%1: the trial has no column \"%2\"; its columns are %3")
                 .arg(QLatin1String(option), *name, quotedList(table.cells().columns));
    return false;
}

bool chooseTraits(const TrialTable &table, const std::optional<QStringList> &names, TrialChoice &choice, QString *error)
{
    // With no traits named, the proposal stands, but a trial offering more than kMaxTraits traits
    // is refused instead of silently cut.
    if (!names) {
        const QStringList offered = table.traitCandidates(choice.genotypeColumn, choice.replicationColumn);
        if (offered.size() > kMaxTraits) {
            *error = QStringLiteral("the trial offers %1 traits (%2); choose at most %3 with --trial-traits")
                         .arg(offered.size())
                         .arg(quotedList(offered))
                         .arg(kMaxTraits);
            return false;
        }
        return true;
    }
    // Named traits may also be columns whose names mark design columns.
    const QStringList offered = table.possibleTraits(choice.genotypeColumn, choice.replicationColumn);
    choice.traits.clear();
    for (const QString &name : *names) {
        // An exact spelling is preferred. Otherwise the first case-insensitive match is taken, and
        // the table's own spelling is stored in the choice.
        const auto match = std::find_if(offered.begin(), offered.end(), [&name](const QString &trait) {
            return trait.compare(name, Qt::CaseInsensitive) == 0;
        });
        const QString exact = offered.contains(name) ? name : QString();
        if (exact.isEmpty() && match == offered.end()) {
            *error = QStringLiteral("--trial-traits: the trial has no trait \"%1\"; it offers %2")
                         .arg(name, offered.isEmpty() ? QStringLiteral("none") : quotedList(offered));
            return false;
        }
        choice.traits.append(exact.isEmpty() ? *match : exact);
    }
    return true;
}

bool chooseEnvironment(const TrialTable &table, const IndexCommandOptions &options, TrialChoice &choice, QString *error)
{
    const QStringList &environments = table.environments();
    // With no --environment, --by-environment decides between each environment and all of them
    // pooled.
    choice.scope = options.byEnvironment ? EnvironmentScope::Each : EnvironmentScope::All;
    if (!options.environment)
        return true;
    // A table with no environment list holds one environment, so naming one is refused.
    if (environments.isEmpty()) {
        *error = QStringLiteral("--environment: the trial holds a single environment");
        return false;
    }
    // The message names every environment column, joined as "a" and "b", and lists the values they
    // hold.
    if (!environments.contains(*options.environment)) {
        QStringList columns;
        for (const int c : table.environmentColumns())
            columns.append(table.cells().columnName(c));
        *error = QStringLiteral("--environment: column \"%1\" has no \"%2\"; it holds %3")
                     .arg(columns.join(QStringLiteral("\" and \"")), *options.environment, quotedList(environments));
        return false;
    }
    // A named environment sets the scope to One even when --by-environment was given.
    choice.scope = EnvironmentScope::One;
    choice.environment = *options.environment;
    return true;
}

bool chooseEnvironmentColumns(TrialTable &table, const std::optional<QStringList> &names, QString *error)
{
    if (!names)
        return true;
    std::vector<int> columns;
    for (const QString &name : *names) {
        int column = -1;
        if (!chooseColumn(table, "environment-column", name, column, error))
            return false;
        columns.push_back(column);
    }
    // The columns are set on the table before proposedChoice() is called, so the proposal reflects
    // them.
    table.useEnvironmentColumns(columns);
    return true;
}

} // namespace

TrialCommand::Outcome TrialCommand::analyse(const IndexCommandOptions &options)
{
    TrialRefusal refusal;
    const std::unique_ptr<TableFile> file = openTrialFile(options.trialFile, &refusal);
    if (!file)
        return failure(IndexCommand::InputUnreadable, refusal.text);
    const QString source = QFileInfo(options.trialFile).fileName();
    std::optional<TrialTable> table = TrialTable::read(*file, QLocale::c(), &refusal);
    // A file that failed while it was read is unreadable, not refused.
    if (!table)
        return failure(file->readFailed() ? IndexCommand::InputUnreadable : IndexCommand::InputRefused,
                       source + QStringLiteral(": ") + refusal.text);

    QString error;
    if (!chooseEnvironmentColumns(*table, options.environmentColumns, &error))
        return failure(IndexCommand::UsageError, error);
    TrialChoice choice = table->proposedChoice();
    if (!chooseColumn(*table, "genotype", options.genotypeColumn, choice.genotypeColumn, &error)
        || !chooseColumn(*table, "replication", options.replicationColumn, choice.replicationColumn, &error))
        return failure(IndexCommand::UsageError, error);
    // The proposal's traits and blocks are those for the proposed columns.
    choice.traits = table->traitCandidates(choice.genotypeColumn, choice.replicationColumn).mid(0, kMaxTraits);
    choice.blockColumn = table->proposedBlockColumn(choice.genotypeColumn, choice.replicationColumn);
    if (!chooseColumn(*table, "block", options.blockColumn, choice.blockColumn, &error)
        || !chooseTraits(*table, options.trialTraits, choice, &error)
        || !chooseEnvironment(*table, options, choice, &error))
        return failure(IndexCommand::UsageError, error);
    choice.basis = options.basis;
    choice.method = options.method;

    if (options.byEnvironment) {
        std::optional<TrialAnalyses> each = analyseEachEnvironment(*table, choice, source, QLocale::c(), &refusal);
        if (!each)
            return failure(IndexCommand::InputRefused, source + QStringLiteral(": ") + refusal.text);
        // The first analysis is copied as the main one, and every analysis and each environment's
        // refusals go with it.
        Outcome outcome{each->analyses.front(), std::move(each->analyses), each->refusals, IndexCommand::Completed,
                        QString()};
        return outcome;
    }
    std::optional<TrialAnalysis> analysis = analyseTrial(*table, choice, source, QLocale::c(), &refusal);
    if (!analysis)
        return failure(IndexCommand::InputRefused, source + QStringLiteral(": ") + refusal.text);
    // A single analysis leaves the per-environment lists empty.
    return {std::move(analysis), {}, {}, IndexCommand::Completed, QString()};
}

} // namespace zev

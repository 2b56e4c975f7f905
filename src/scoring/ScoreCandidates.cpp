/*
 * Runs Index > Score Candidates for one index and one source of candidates. scoreCandidates()
 * calls score() and turns a thrown ZevError into the construction's error message and a
 * RunTimeError outcome. score() takes the table ready-made, or reads it from the file, or else
 * from the text; it then works out how many to keep, ranks the candidates, appends the report and
 * shows the completion message. Every refusal on the way goes through refuse(), which shows a
 * "candidates-refused" warning and returns StoppedByCheck with that message's id.
 */
#include "ScoreCandidates.h"

#include "CandidateTableReader.h"
#include "ScoringReport.h"
#include "common/IndexWindowModel.h"
#include "common/NumberText.h"
#include "common/ResultDocument.h"
#include "construction/IndexMessages.h"
#include "matrix/ZevError.h"

#include <QFileInfo>

namespace zev {

namespace {

ScoringOutcome refuse(IndexWindowModel &window, const QString &text)
{
    // The message's id is returned in the outcome's stop field, so the caller can tell which
    // message ended the run.
    const Message message = scoringRefused(text);
    window.showMessage(message);
    return {ConstructionEnd::StoppedByCheck, std::nullopt, std::nullopt, message.id};
}

ScoringOutcome score(IndexWindowModel &window, const ConstructedIndex &index, const CandidateSource &source,
                     const KeepRule &keep)
{
    QString refusal;
    // The source is const, so its table is copied; a ready table wins over a file, and a file wins
    // over the text.
    std::optional<CandidateTable> table = source.table;
    if (!table && source.file)
        table = CandidateTableReader::read(*source.file, index.traitNames, source.description, window.locale(),
                                           &refusal);
    else if (!table)
        table =
            CandidateTableReader::read(source.text, index.traitNames, source.description, window.locale(), &refusal);
    if (!table)
        return refuse(window, refusal);
    // The number kept depends on the table's size, so it can only be checked after reading; the
    // index's intensity matters only to the intensity rule.
    const std::optional<int> kept = keep.keptOf(table->size(), index.result.intensity, &refusal);
    if (!kept)
        return refuse(window, refusal);
    std::optional<CandidateRanking> ranking =
        CandidateRanking::rank(*table, index.result, *kept, index.traitNames, &refusal);
    if (!ranking)
        return refuse(window, refusal);
    // The decimal places chosen in the Index window are text, read as a whole number with the
    // user's locale.
    const SectionStyle style(NumberText(window.locale()).toWhole(window.decimalPlacesText()), window.locale(),
                             window.currentDateTime(), index.traitNames);
    ResultDocument &document = window.firstResultDocument();
    // The report is built only when the document takes text, but the completion message and the
    // caret move happen either way.
    if (document.wantsText())
        ScoringReport(style, index.result, *table, *ranking, keep).appendTo(document);
    window.showMessage(scoringCompleted());
    window.firstResultDocument().moveCaretToEnd();
    // Both the table and the ranking are moved into the outcome, so the caller gets them without
    // another copy.
    return {ConstructionEnd::Completed, std::move(table), std::move(ranking), QString()};
}

} // namespace

std::optional<CandidateSource> CandidateSource::fromFile(const QString &path, QString *error)
{
    QString why;
    std::unique_ptr<TableFile> file = TableFile::open(path, &why);
    if (!file) {
        *error = QStringLiteral("The candidates could not be read: ") + why;
        return std::nullopt;
    }
    // The description is the file's name alone, without its folder; the text stays empty because
    // the file is read when scoring.
    CandidateSource source = fromText(QString(), QFileInfo(path).fileName());
    source.file = std::move(file);
    return source;
}

ScoringOutcome scoreCandidates(IndexWindowModel &window, const ConstructedIndex &index, const CandidateSource &source,
                               const KeepRule &keep)
{
    // Only ZevError is caught; any other exception passes on to the caller.
    try {
        return score(window, index, source, keep);
    } catch (const ZevError &error) {
        const Message message = IndexMessages::constructionError(error.description());
        window.showMessage(message);
        return {ConstructionEnd::RunTimeError, std::nullopt, std::nullopt, message.id};
    }
}

Message scoringCompleted()
{
    // The id "scoring-completed" lets the message be recognised apart from its wording.
    return {QStringLiteral("Selection Index"),
            QStringLiteral("Scoring of the candidates completed") + kCrLf + kCrLf
                + QStringLiteral("Check Result window to view the result"),
            MessageIcon::Information, MessageButtons::Ok, QStringLiteral("scoring-completed")};
}

Message scoringRefused(const QString &text)
{
    return {QStringLiteral("Score Candidates"), text, MessageIcon::Warning, MessageButtons::Ok,
            QStringLiteral("candidates-refused")};
}

} // namespace zev

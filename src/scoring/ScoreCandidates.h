#pragma once

#include "CandidateRanking.h"
#include "CandidateTable.h"
#include "KeepRule.h"
#include "common/Message.h"
#include "datafile/TableFile.h"
#include "construction/ConstructionOutcome.h"

#include <QStringList>
#include <memory>
#include <optional>

namespace zev {

class IndexWindowModel;

/// An index that reached its end, as scoring needs it: the result its
/// construction returned (b at full precision, the trait lists, the
/// responses) and the names of the data set's traits at that time (empty for
/// a data set without names).
struct ConstructedIndex {
    IndexResult result;
    QStringList traitNames;
};

/// Where the candidates come from: a text to read (a file's or the
/// clipboard's, described as "candidates.csv" or "the clipboard"), or a
/// table already made (a trial's genotype means).
struct CandidateSource {
    QString text;
    QString description;
    std::optional<CandidateTable> table;
    /// A file, read record by record when the candidates are scored.
    std::shared_ptr<TableFile> file;

    static CandidateSource fromText(const QString &text, const QString &description)
    {
        return {text, description, std::nullopt, nullptr};
    }
    static CandidateSource fromTable(CandidateTable table)
    {
        QString description = table.source;
        return {QString(), description, std::move(table), nullptr};
    }
    /// A file, opened as the trial import opens its tables (a regular file,
    /// UTF-8, Windows-1252 or UTF-16) and read record by record when the
    /// candidates are scored, described by its name; nothing, with *error
    /// naming the file and the reason, when it cannot be opened or is not text.
    static std::optional<CandidateSource> fromFile(const QString &path, QString *error);
};

/// How scoring ended and, when it completed, the candidates and their ranking.
struct ScoringOutcome {
    ConstructionEnd end = ConstructionEnd::StoppedByCheck;
    std::optional<CandidateTable> table;
    std::optional<CandidateRanking> ranking;
    QString stop; ///< the id of the message that stopped it (Message::id); empty when completed

    bool completed() const { return end == ConstructionEnd::Completed; }
};

/// Index > Score Candidates: reads the candidates, scores them with the
/// index, ranks and selects them by the rule, appends the section to the
/// first result document (decimals as chosen in the Index window), tells the
/// breeder it is there and moves the document's caret to the end. A table
/// that cannot be read, a criterion trait without a column or a selection
/// that keeps no candidate is refused with a message naming the line, column
/// or number at fault (StoppedByCheck); a run-time error shows the
/// construction's error message. Nothing is thrown but programming errors.
ScoringOutcome scoreCandidates(IndexWindowModel &window, const ConstructedIndex &index, const CandidateSource &source,
                               const KeepRule &keep);

/// The message that announces the finished section ("scoring-completed"),
/// and the one that refuses candidates or a selection ("candidates-refused").
Message scoringCompleted();
Message scoringRefused(const QString &text);

} // namespace zev

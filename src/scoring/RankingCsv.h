#pragma once

#include "CandidateRanking.h"

#include <QString>
#include <QStringList>

namespace zev {

/// File > Export Ranking: the ranked candidates as comma-separated values
/// for a spreadsheet. One line per candidate, best first: identifier, score,
/// rank, selected ("yes" or "no"), then the value of each trait the ranking
/// summarises. The first line names the columns (traits by name, "Trait k"
/// without names). Numbers have a decimal point and up to 15 significant
/// digits; a cell holding a comma, a quote or a line break is quoted.
class RankingCsv {
public:
    /// The text, lines ending in CR LF.
    static QString text(const CandidateTable &table, const CandidateRanking &ranking, const QStringList &traitNames);

    /// Writes the text to `path` through SafeSave (all or nothing, and only
    /// onto a regular file). Returns false with *error naming the file and
    /// the reason.
    static bool save(const QString &path, const CandidateTable &table, const CandidateRanking &ranking,
                     const QStringList &traitNames, QString *error);
};

} // namespace zev

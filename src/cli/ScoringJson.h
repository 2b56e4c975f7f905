#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace zev {

class CandidateRanking;
class JsonStreamWriter;
struct CandidateTable;

/// The JSON form of zev-index --score, every number at full precision:
/// "ranking": [{"id", "rank", "score", "selected"}...] best first,
/// "differentials": [{"trait", "meanAll", "meanSelected", "differential",
/// "response", "name"?}...] and "selection": {"candidates", "kept",
/// "proportion", "intensity", "intensityOfCandidates"}.
class ScoringJson {
public:
    /// Writes the ranking, every candidate from the best down, as it goes.
    static void writeRanking(JsonStreamWriter &json, const CandidateTable &table, const CandidateRanking &ranking);

    /// traitNames: the data set's names of traits 1..n, empty when it has
    /// none (then no "name").
    static QJsonArray differentials(const CandidateRanking &ranking, const QStringList &traitNames);

    static QJsonObject selection(const CandidateRanking &ranking);
};

} // namespace zev

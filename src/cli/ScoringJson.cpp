#include "ScoringJson.h"

#include "JsonStreamWriter.h"
#include "scoring/CandidateRanking.h"
#include "scoring/CandidateTable.h"
#include "scoring/SelectionIntensity.h"

namespace zev {

// Every candidate from the best down, written as it goes: a ranking of a
// million candidates is never held as JSON objects.
void ScoringJson::writeRanking(JsonStreamWriter &json, const CandidateTable &table, const CandidateRanking &ranking)
{
    json.beginArray();
    for (int c : ranking.order()) {
        const size_t candidate = static_cast<size_t>(c);
        json.beginObject();
        json.key(QLatin1StringView("id"));
        json.value(table.ids[c]);
        json.key(QLatin1StringView("rank"));
        json.value(ranking.ranks()[candidate]);
        json.key(QLatin1StringView("score"));
        json.value(ranking.scores()[candidate]);
        json.key(QLatin1StringView("selected"));
        json.value(ranking.isSelected(c));
        json.endObject();
    }
    json.endArray();
}

QJsonArray ScoringJson::differentials(const CandidateRanking &ranking, const QStringList &traitNames)
{
    QJsonArray list;
    for (const TraitDifferential &row : ranking.differentials()) {
        QJsonObject object{{QStringLiteral("trait"), row.trait},
                           {QStringLiteral("meanAll"), row.meanAll},
                           {QStringLiteral("meanSelected"), row.meanSelected},
                           {QStringLiteral("differential"), row.differential},
                           {QStringLiteral("response"),
                            row.predictedResponse ? QJsonValue(*row.predictedResponse) : QJsonValue(QJsonValue::Null)}};
        if (row.trait <= traitNames.size())
            object.insert(QStringLiteral("name"), traitNames[row.trait - 1]);
        list.append(object);
    }
    return list;
}

// How many were kept and the intensity of that selection: in a large
// population and expected among these candidates (null when all are kept).
QJsonObject ScoringJson::selection(const CandidateRanking &ranking)
{
    const int n = ranking.size();
    const int kept = ranking.kept();
    const bool some = kept < n;
    return {{QStringLiteral("candidates"), n},
            {QStringLiteral("kept"), kept},
            {QStringLiteral("proportion"), static_cast<double>(kept) / n},
            {QStringLiteral("intensity"),
             some ? QJsonValue(SelectionIntensity::forProportion(static_cast<double>(kept) / n))
                  : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("intensityOfCandidates"), SelectionIntensity::forCandidates(kept, n)}};
}

} // namespace zev

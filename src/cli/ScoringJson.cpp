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
    // The candidates are visited in the order of their scores, all over the
    // table's memory: what a row needs is fetched a few rows ahead, so the
    // writing does not wait on memory row by row.
    const std::vector<int> &order = ranking.order();
    constexpr size_t kAhead = 16;
    for (size_t k = 0; k < order.size(); ++k) {
        if (k + kAhead < order.size()) {
            const size_t ahead = static_cast<size_t>(order[k + kAhead]);
            __builtin_prefetch(table.ids.constData() + ahead);
            __builtin_prefetch(ranking.scores().data() + ahead);
            __builtin_prefetch(ranking.ranks().data() + ahead);
        }
        if (k + kAhead / 2 < order.size())
            __builtin_prefetch(table.ids[order[k + kAhead / 2]].constData());
        const int c = order[k];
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

#include "ScoreCommand.h"

#include "IndexCommand.h"
#include "engine/InMemoryIndexWindowModel.h"
#include "scoring/ScoreCandidates.h"
#include "scoring/SelectionIntensity.h"

#include <QJsonArray>
#include <memory>

namespace zev {

namespace {

KeepRule keepRule(const IndexCommandOptions &options)
{
    if (options.keep)
        return KeepRule::count(*options.keep);
    if (options.keepFraction)
        return KeepRule::proportion(*options.keepFraction);
    if (options.selected)
        return KeepRule::proportion(*options.selected);
    return KeepRule::ofIntensity();
}

// Every candidate from the best down, written as it goes: a ranking of a
// million candidates is never held as JSON objects.
void writeRanking(JsonStreamWriter &json, const CandidateTable &table, const CandidateRanking &ranking)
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

QJsonArray differentials(const CandidateRanking &ranking, const QStringList &traitNames)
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
QJsonObject selection(const CandidateRanking &ranking)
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

} // namespace

int ScoreCommand::run(InMemoryIndexWindowModel &window, const IndexCommandOptions &options,
                      const ConstructionOutcome &construction, const CandidateSource &candidates, StreamedJson *json)
{
    const ConstructedIndex index{construction.result, window.traitNames()};
    ScoringOutcome outcome = scoreCandidates(window, index, candidates, keepRule(options));
    if (!outcome.completed())
        return IndexCommand::statusOf(outcome.end);
    if (!json)
        return IndexCommand::Completed;
    json->root.insert(QStringLiteral("differentials"), differentials(*outcome.ranking, window.traitNames()));
    json->root.insert(QStringLiteral("selection"), selection(*outcome.ranking));
    const auto scored = std::make_shared<const ScoringOutcome>(std::move(outcome));
    json->root.insert(QStringLiteral("ranking"), json->later([scored](JsonStreamWriter &writer) {
        writeRanking(writer, *scored->table, *scored->ranking);
    }));
    return IndexCommand::Completed;
}

} // namespace zev

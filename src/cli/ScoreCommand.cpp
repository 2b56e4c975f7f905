#include "ScoreCommand.h"

#include "IndexCommand.h"
#include "engine/InMemoryIndexWindowModel.h"
#include "scoring/ScoreCandidates.h"
#include "scoring/SelectionIntensity.h"

#include <QJsonArray>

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

QJsonArray ranking(const CandidateTable &table, const CandidateRanking &ranking)
{
    QJsonArray list;
    for (int c : ranking.order()) {
        const size_t candidate = static_cast<size_t>(c);
        list.append(QJsonObject{{QStringLiteral("id"), table.ids[c]},
                                {QStringLiteral("score"), ranking.scores()[candidate]},
                                {QStringLiteral("rank"), ranking.ranks()[candidate]},
                                {QStringLiteral("selected"), ranking.isSelected(c)}});
    }
    return list;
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
                      const ConstructionOutcome &construction, const CandidateSource &candidates, QJsonObject &json)
{
    const ConstructedIndex index{construction.result, window.traitNames()};
    const ScoringOutcome outcome = scoreCandidates(window, index, candidates, keepRule(options));
    if (!outcome.completed())
        return IndexCommand::statusOf(outcome.end);
    json.insert(QStringLiteral("ranking"), ranking(*outcome.table, *outcome.ranking));
    json.insert(QStringLiteral("differentials"), differentials(*outcome.ranking, window.traitNames()));
    json.insert(QStringLiteral("selection"), selection(*outcome.ranking));
    return IndexCommand::Completed;
}

} // namespace zev

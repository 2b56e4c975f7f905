/*
 * Runs scoring after a construction and turns its end into an exit status. The index is made from
 * the construction's result and the window's trait names. The candidates are scored under the keep
 * rule derived from the options. With JSON output, differentials and selection are inserted at
 * once, while the ranking is left to a deferred writer that owns the outcome.
 */
#include "ScoreCommand.h"

#include "IndexCommand.h"
#include "ScoringJson.h"
#include "construction/InMemoryIndexWindowModel.h"
#include "datafile/TableFile.h"
#include "scoring/ScoreCandidates.h"

#include <memory>

namespace zev {

namespace {

// The precedence is --keep, then --keep-fraction, then --selected, then the intensity. With --keep
// 10 and --selected 0.2, ten candidates are kept.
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

} // namespace

int ScoreCommand::run(InMemoryIndexWindowModel &window, const IndexCommandOptions &options,
                      const ConstructionOutcome &construction, const CandidateSource &candidates, StreamedJson *json,
                      QStringList &stops)
{
    const ConstructedIndex index{construction.result, window.traitNames()};
    ScoringOutcome outcome = scoreCandidates(window, index, candidates, keepRule(options));
    if (!outcome.completed()) {
        // The stop id is recorded before the status is chosen, so both exits carry it.
        stops.append(outcome.stop);
        // A candidate file that failed while it was read is unreadable,
        // not refused.
        if (candidates.file && candidates.file->readFailed())
            return IndexCommand::InputUnreadable;
        return IndexCommand::statusOf(outcome.end);
    }
    // Text output ends here, because no JSON is built for it.
    if (!json)
        return IndexCommand::Completed;
    json->root.insert(QStringLiteral("differentials"),
                      ScoringJson::differentials(*outcome.ranking, window.traitNames()));
    json->root.insert(QStringLiteral("selection"), ScoringJson::selection(*outcome.ranking));
    // The outcome is moved into shared ownership so that its table and ranking outlive this call
    // until the deferred writer runs.
    const auto scored = std::make_shared<const ScoringOutcome>(std::move(outcome));
    json->root.insert(QStringLiteral("ranking"), json->later([scored](JsonStreamWriter &writer) {
        ScoringJson::writeRanking(writer, *scored->table, *scored->ranking);
    }));
    return IndexCommand::Completed;
}

} // namespace zev

/*
 * Runs the trait-subset comparison on the filled window and records its stop message when it did
 * not complete. Only when it completed and JSON is wanted does it move the comparison into a
 * shared pointer, which the deferred "ranked" writer keeps alive until the JSON is written out.
 */
#include "SubsetCommand.h"

#include "IndexCommand.h"
#include "SubsetJson.h"
#include "construction/InMemoryIndexWindowModel.h"
#include "subsets/CompareTraitSubsets.h"

#include <memory>

namespace zev {

int SubsetCommand::run(InMemoryIndexWindowModel &window, const IndexCommandOptions &options, StreamedJson *json,
                       QStringList &stops)
{
    SubsetComparisonOutcome comparison = compareTraitSubsets(window, options.top);
    if (!comparison.completed())
        stops.append(comparison.stop);
    if (comparison.end == ConstructionEnd::Completed && json) {
        auto kept = std::make_shared<const TraitSubsetComparison>(std::move(*comparison.comparison));
        json->root.insert(QStringLiteral("subsets"),
                          SubsetJson::comparison(std::move(kept), options.top, window.traitNames(), *json));
    }
    return IndexCommand::statusOf(comparison.end);
}

} // namespace zev

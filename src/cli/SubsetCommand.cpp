#include "SubsetCommand.h"

#include "IndexCommand.h"
#include "SubsetJson.h"
#include "engine/InMemoryIndexWindowModel.h"
#include "subsets/CompareTraitSubsets.h"

namespace zev {

int SubsetCommand::run(InMemoryIndexWindowModel &window, const IndexCommandOptions &options, QJsonObject &json)
{
    const SubsetComparisonOutcome comparison = compareTraitSubsets(window, options.top);
    if (comparison.end == ConstructionEnd::Completed)
        json.insert(QStringLiteral("subsets"),
                    SubsetJson::comparison(*comparison.comparison, options.top, window.traitNames()));
    return IndexCommand::statusOf(comparison.end);
}

} // namespace zev

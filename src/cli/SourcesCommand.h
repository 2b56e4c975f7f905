#pragma once

#include "DataSetFiles.h"
#include "IndexCommand.h"

namespace zev {

/// zev-index --sources FILE: an index on the records of the candidate's
/// relatives. The data set comes from --parameters (with its c2 column and
/// common-environment correlations, when given), --data, or --p and --g (no
/// common environment then); --objective, --weights, --intensity (or
/// --selected), --restricted, --degrees, --desired and --kind as for any
/// index. The criterion is the sources' (source, trait) pairs, so
/// --criterion, --correlated, --trial, --score and --kind subsets or trial
/// do not go with it.
class SourcesCommand {
public:
    /// Whether the options ask for sources at all.
    static bool requested(const IndexCommandOptions &options) { return !options.sourcesFile.isEmpty(); }

    /// Runs the request; `read` is what DataSetFiles::read gave.
    static IndexCommand::Outcome execute(const IndexCommandOptions &options, const DataSetFiles::Reading &read);
};

} // namespace zev

#pragma once

#include "IndexCommandOptions.h"

#include <QJsonObject>

namespace zev {

class InMemoryIndexWindowModel;

/// zev-index --kind subsets: compares every subset of the criterion in the
/// filled in-memory Index window as Index > Compare Trait Subsets does (its
/// section goes into the document), and puts "subsets" into the JSON object
/// when the comparison completed.
class SubsetCommand {
public:
    /// The exit status: Completed, CheckFailed or RunTimeError, as for a construction.
    static int run(InMemoryIndexWindowModel &window, const IndexCommandOptions &options, QJsonObject &json);
};

} // namespace zev

#pragma once

#include "IndexCommandOptions.h"

#include "StreamedJson.h"

#include <QStringList>

namespace zev {

class InMemoryIndexWindowModel;

/// zev-index --kind subsets: compares every subset of the criterion in the
/// filled in-memory Index window as Index > Compare Trait Subsets does (its
/// section goes into the document), and puts "subsets" into the JSON object
/// when the comparison completed and there is one (text output builds no
/// JSON).
class SubsetCommand {
public:
    /// The exit status: Completed, CheckFailed or RunTimeError, as for a
    /// construction; when it stopped, the id of its message is appended to `stops`.
    static int run(InMemoryIndexWindowModel &window, const IndexCommandOptions &options, StreamedJson *json,
                   QStringList &stops);
};

} // namespace zev

#pragma once

#include "common/IndexResult.h"

namespace zev {

/// How one construction in the Index window ended.
enum class ConstructionEnd {
    Completed,      ///< every result shown (and the report written, when asked for)
    StoppedByCheck, ///< a check of the request or of the data stopped it with its message
    RunTimeError,   ///< a run-time error stopped it with the construction's error message
};

/// What a construction did: how it ended and, when it completed, every
/// value it computed (as its frame shows them).
struct ConstructionOutcome {
    IndexKind kind = IndexKind::General;
    ConstructionEnd end = ConstructionEnd::StoppedByCheck;
    IndexResult result; ///< meaningful only when completed

    bool completed() const { return end == ConstructionEnd::Completed; }
};

} // namespace zev

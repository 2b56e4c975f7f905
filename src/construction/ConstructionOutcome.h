#pragma once

#include "algebra/IndexResult.h"

#include <QString>

namespace zev {

/// How one construction in the Index window ended.
enum class ConstructionEnd {
    Completed,      ///< every result shown (and the report written, when asked for)
    StoppedByCheck, ///< a check of the request or of the data stopped it with its message
    RunTimeError,   ///< a run-time error stopped it with the construction's error message
};

/// What a construction did: how it ended, when it completed every value it
/// computed (as its frame shows them), and otherwise the reason it stopped.
struct ConstructionOutcome {
    IndexKind kind = IndexKind::General;
    ConstructionEnd end = ConstructionEnd::StoppedByCheck;
    IndexResult result; ///< meaningful only when completed
    /// The id of the message that stopped it (Message::id: a check's, or
    /// "run-time-error"); empty when it completed.
    QString stop;

    bool completed() const { return end == ConstructionEnd::Completed; }
};

} // namespace zev

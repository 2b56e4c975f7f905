#pragma once

#include "IndexCommandOptions.h"

#include <QJsonObject>

namespace zev {

class InMemoryIndexWindowModel;
struct CandidateSource;
struct ConstructionOutcome;

/// zev-index --score: scores, ranks and selects the candidates with the
/// index a construction returned, as Index > Score Candidates does (its
/// section goes into the document after the report), and puts "ranking",
/// "differentials" and "selection" into the JSON object.
class ScoreCommand {
public:
    /// The exit status of the scoring: Completed, CheckFailed (the
    /// candidates or the selection refused, with the message) or RunTimeError.
    static int run(InMemoryIndexWindowModel &window, const IndexCommandOptions &options,
                   const ConstructionOutcome &construction, const CandidateSource &candidates, QJsonObject &json);
};

} // namespace zev

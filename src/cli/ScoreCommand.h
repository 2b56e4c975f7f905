#pragma once

#include "IndexCommandOptions.h"

#include "StreamedJson.h"

#include <QStringList>

namespace zev {

class InMemoryIndexWindowModel;
struct CandidateSource;
struct ConstructionOutcome;

/// zev-index --score: scores, ranks and selects the candidates with the
/// index a construction returned, as Index > Score Candidates does (its
/// section goes into the document after the report), and puts "ranking",
/// "differentials" and "selection" into the JSON object (the ranking written
/// as it goes), when there is one: text output builds no JSON.
class ScoreCommand {
public:
    /// The exit status of the scoring: Completed, CheckFailed (the
    /// candidates or the selection refused, with the message) or RunTimeError;
    /// when it stopped, the id of its message is appended to `stops`.
    static int run(InMemoryIndexWindowModel &window, const IndexCommandOptions &options,
                   const ConstructionOutcome &construction, const CandidateSource &candidates, StreamedJson *json,
                   QStringList &stops);
};

} // namespace zev

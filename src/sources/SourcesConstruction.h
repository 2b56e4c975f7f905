#pragma once

#include "SourcesIndex.h"
#include "algebra/IndexResult.h"

#include <optional>

namespace zev {

/// How much one source adds: the share of the index's response (in the
/// aggregate genotype) lost when the index is built without it,
/// (R − R without s) / R. Nothing when the index cannot be built without it
/// (a restricted index left with too few pairs to hold its restrictions).
struct SourceContribution {
    QString source;
    std::optional<double> share;
};

/// An index on relatives, constructed: the problem built, the result of the
/// kind asked for (b in the order of the criterion pairs), each source's
/// contribution, and the accuracy of the same kind of index on the
/// candidate's own records alone, for comparison.
struct SourcesConstruction {
    SourcesIndex index;
    IndexResult result;
    std::vector<SourceContribution> contributions;
    /// The traits "own records alone" are taken on: those of the own source,
    /// or, without one, every trait the sources record (the candidate had it
    /// been measured, as for a trait of one sex).
    std::vector<int> ownTraits;
    std::optional<double> ownAloneAccuracy; ///< nothing when that index cannot be built

    /// Builds and constructs one kind (not All). Nothing, with *why, when
    /// SourcesIndex::build refuses the request. The construction itself
    /// raises as IndexEngine does: ZevError for an arithmetic fault,
    /// SingularSystemError for a restricted system that cannot be inverted.
    static std::optional<SourcesConstruction> construct(const SourcesRequest &request, IndexKind kind, QString *why);
};

} // namespace zev

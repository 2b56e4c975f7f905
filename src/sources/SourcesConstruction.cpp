/*
 * Builds an index on relatives for one kind, then measures each source by rebuilding the same
 * request without it and comparing the aggregate-genotype response, and finally builds an index on
 * the candidate's own records alone for comparison. The rebuilds go through without, which copies
 * the set minus one source with its remaining relationships; withSources, which swaps that set
 * into a copy of the request; and resultOf, which turns a refusal or a thrown fault into nothing.
 * So a failed rebuild only leaves that one share or the own-alone accuracy empty, while the main
 * construction is not guarded.
 */
#include "SourcesConstruction.h"

#include "algebra/IndexEngine.h"
#include "algebra/SingularSystemError.h"
#include "matrix/ZevError.h"

#include <set>

namespace zev {

namespace {

/// The response of the index a request makes, or nothing when it cannot be
/// made (a refusal or an arithmetic fault).
std::optional<IndexResult> resultOf(const SourcesRequest &request, IndexKind kind)
{
    QString ignored;
    // The refusal sentence is dropped on purpose: a rebuild that cannot be made yields an empty
    // share, not an error for the caller.
    const std::optional<SourcesIndex> index = SourcesIndex::build(request, &ignored);
    if (!index)
        return std::nullopt;
    try {
        return IndexEngine::construct(index->problem, kind);
    } catch (const ZevError &) {
        return std::nullopt;
    } catch (const SingularSystemError &) {
        return std::nullopt;
    }
}

SourcesRequest withSources(const SourcesRequest &request, SourceSet sources)
{
    SourcesRequest changed = request;
    changed.sources = std::move(sources);
    return changed;
}

// The set without source `left`, keeping the custom relationships among the rest.
SourceSet without(const SourceSet &sources, int left)
{
    SourceSet rest;
    for (int s = 0; s < sources.count(); ++s)
        if (s != left)
            rest.add(sources.source(s));
    // Each unordered pair is visited once (s < t). Every relationship that has a value is passed
    // on by name, because the numbers of the sources after `left` shift down by one in the new
    // set.
    for (int s = 0; s < sources.count(); ++s)
        for (int t = s + 1; t < sources.count(); ++t)
            if (s != left && t != left && sources.relationship(s, t))
                rest.setRelationship(sources.source(s).name, sources.source(t).name, *sources.relationship(s, t));
    return rest;
}

std::optional<double> shareLost(double response, const std::optional<IndexResult> &reduced)
{
    // With no reduced result, or a zero response that would be divided by, the share is nothing.
    // For example, response 10 and reduced response 7.5 give (10 − 7.5) / 10 = 0.25.
    if (!reduced || response == 0.0)
        return std::nullopt;
    return (response - aggregateGenotypeResponse(*reduced)) / response;
}

std::vector<int> ownTraitsOf(const SourceSet &sources)
{
    // A source with the Own kind's name counts only if its kind is also Own.
    const int own = sources.indexOf(sourceKindName(SourceKind::Own));
    if (own >= 0 && sources.source(own).kind == SourceKind::Own)
        return sources.source(own).traits;
    // Without an own source, the traits of all sources are merged, sorted and without repeats by
    // the std::set: traits 1;2 and 2;3 give 1, 2, 3.
    std::set<int> traits;
    for (const InformationSource &source : sources.sources())
        traits.insert(source.traits.begin(), source.traits.end());
    return {traits.begin(), traits.end()};
}

} // namespace

std::optional<SourcesConstruction> SourcesConstruction::construct(const SourcesRequest &request, IndexKind kind,
                                                                  QString *why)
{
    std::optional<SourcesIndex> index = SourcesIndex::build(request, why);
    if (!index)
        return std::nullopt;
    IndexResult result = IndexEngine::construct(index->problem, kind);
    SourcesConstruction built{std::move(*index), std::move(result), {}, {}, {}};
    const double response = aggregateGenotypeResponse(built.result);
    const SourceSet &sources = request.sources;
    for (int s = 0; s < sources.count(); ++s) {
        // A single source gets the share 1 directly, since removing it would leave a set with no
        // sources, which cannot be built.
        const std::optional<double> share = sources.count() == 1
            ? std::optional<double>(1.0)
            : shareLost(response, resultOf(withSources(request, without(sources, s)), kind));
        built.contributions.push_back({sources.source(s).name, share});
    }
    built.ownTraits = ownTraitsOf(sources);
    SourceSet own;
    // One own record (n = 1) on ownTraits replaces every source. If that index cannot be built,
    // ownAloneAccuracy stays empty.
    own.add(InformationSource::standard(SourceKind::Own, 1, built.ownTraits));
    if (const std::optional<IndexResult> alone = resultOf(withSources(request, own), kind))
        built.ownAloneAccuracy = alone->rIH;
    return built;
}

} // namespace zev

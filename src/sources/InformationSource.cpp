/*
 * Builds information sources two ways: a standard kind takes its name, a, w and common-environment
 * flag from StandardRelationships, while a custom source takes them all from the caller.
 */
#include "InformationSource.h"

#include "StandardRelationships.h"

namespace zev {

InformationSource InformationSource::standard(SourceKind kind, int n, std::vector<int> traits)
{
    // Neither factory checks n, the traits or the range of a and w; SourceSet::problem does that.
    InformationSource source;
    source.kind = kind;
    source.name = sourceKindName(kind);
    source.n = n;
    source.traits = std::move(traits);
    source.commonEnvironment = StandardRelationships::commonEnvironmentWithin(kind);
    source.a = StandardRelationships::toCandidate(kind);
    source.w = StandardRelationships::within(kind);
    return source;
}

InformationSource InformationSource::custom(const QString &name, int n, std::vector<int> traits, double a, double w,
                                            bool commonEnvironment)
{
    InformationSource source;
    source.kind = SourceKind::Custom;
    source.name = name;
    source.n = n;
    source.traits = std::move(traits);
    source.commonEnvironment = commonEnvironment;
    source.a = a;
    source.w = w;
    return source;
}

} // namespace zev

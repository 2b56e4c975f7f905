/*
 * Builds the fixed source-index requests that the sources tests share: a one-trait request set by
 * heritability and common-environment fraction, and a two-trait request with four information
 * sources.
 */
#include "SourcesTestData.h"

namespace zev::test {

SourcesRequest oneTrait(double h2, double c2)
{
    SourcesRequest request(1);
    request.data.P(1, 1) = 1.0;
    // With P(1, 1) = 1 the genetic variance equals h², so the heritability is written directly
    // into G.
    request.data.G(1, 1) = h2;
    request.data.economicWeights(1, 1) = 1.0;
    request.data.selectionIntensity = 1.0;
    request.C(1, 1) = c2;
    request.objectiveTraits = {1};
    return request;
}

SourcesRequest twoTraitExample()
{
    SourcesRequest request(2);
    const double P[2][2] = {{4, 2}, {2, 9}};
    const double G[2][2] = {{1, 0.5}, {0.5, 3}};
    const double C[2][2] = {{0.5, 0.25}, {0.25, 1}};
    // The arrays are 0-based and the matrices 1-based, hence the k − 1 and l − 1 offsets.
    for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) {
            request.data.P(k, l) = P[k - 1][l - 1];
            request.data.G(k, l) = G[k - 1][l - 1];
            request.C(k, l) = C[k - 1][l - 1];
        }
    request.data.economicWeights(1, 1) = 2.0;
    request.data.economicWeights(2, 1) = 1.0;
    request.data.selectionIntensity = 1.0;
    request.objectiveTraits = {1, 2};
    // The second argument is the number of relatives and the third the traits recorded on them.
    request.sources.add(InformationSource::standard(SourceKind::Own, 1, {1, 2}));
    request.sources.add(InformationSource::standard(SourceKind::FullSibs, 4, {1}));
    request.sources.add(InformationSource::standard(SourceKind::Progeny, 10, {2}));
    request.sources.add(InformationSource::standard(SourceKind::Dam, 1, {1}));
    return request;
}

} // namespace zev::test

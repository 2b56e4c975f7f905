/*
 * Turns a SourcesRequest into an IndexProblem whose criteria are means of relatives: each (source,
 * trait) pair becomes an extra trait n + i after the data set's n traits. build first checks the
 * sources, the common-environment parameters, the objective and the number of pairs. It then
 * copies the original n×n P, G and weights, fills the pair block from covariance, and links pair i
 * to trait l through the source's a. The pair block of P, the pair-by-objective genetic
 * covariances G12 and the objective's G are also kept on the SourcesIndex.
 */
#include "SourcesIndex.h"

#include "common/Traits.h"
#include "dataset/ParameterChecks.h"

namespace zev {

namespace {

// Pairs are ordered by source and then by each source's listed traits: own 1;2 followed by dam 1
// gives (0,1), (0,2), (1,1).
std::vector<CriterionPair> pairsOf(const SourceSet &sources)
{
    std::vector<CriterionPair> pairs;
    for (int s = 0; s < sources.count(); ++s)
        for (int trait : sources.source(s).traits)
            pairs.push_back({s, trait});
    return pairs;
}

QString traitProblem(const SourcesRequest &request)
{
    const TraitMatrixData &data = request.data;
    for (int k = 1; k <= data.traitCount; ++k) {
        // Traits without a common-environment variance skip the check.
        if (request.C(k, k) == 0.0)
            continue;
        const double p = data.P(k, k);
        // The check receives C and G of trait k as shares of its phenotypic variance.
        const QString rule = ParameterChecks::commonEnvironmentProblem(request.C(k, k) / p, data.G(k, k) / p);
        if (!rule.isEmpty())
            return QStringLiteral("trait %1: %2").arg(k).arg(rule);
    }
    if (request.objectiveTraits.empty())
        return QStringLiteral("the objective names no trait");
    for (int trait : request.objectiveTraits)
        if (trait < 1 || trait > data.traitCount)
            return QStringLiteral("the objective names trait %1; the data set has traits 1 to %2")
                .arg(trait)
                .arg(data.traitCount);
    return QString();
}

/// The covariances of two criterion pairs: phenotypic (P) or of the means'
/// breeding values (genetic = true).
double covariance(const SourcesRequest &request, const CriterionPair &x, const CriterionPair &y, bool genetic)
{
    const SourceSet &sources = request.sources;
    const double g = request.data.G(x.trait, y.trait);
    const double c = request.C(x.trait, y.trait);
    if (x.source != y.source) {
        // The dereference holds because build calls this only after SourceSet::problem has refused
        // any custom source lacking a q. Between two sources, the genetic covariance is q·G, and
        // the phenotypic covariance adds C only when both sources share an environment.
        const double q = *sources.relationship(x.source, y.source);
        const double f = !genetic && sources.sharesEnvironment(x.source, y.source) ? 1.0 : 0.0;
        return q * g + f * c;
    }
    const InformationSource &s = sources.source(x.source);
    // For the mean of n relatives, the variance is [P + (n−1)(wG + eC)] / n. For example, n = 6, w
    // = 0.5, P = 1, G = 0.4, C = 0.1 and e = 1 give (1 + 5·0.3) / 6 ≈ 0.417.
    const double others = s.n - 1.0;
    if (genetic)
        return (1.0 + others * s.w) * g / s.n;
    const double e = s.commonEnvironment ? 1.0 : 0.0;
    return (request.data.P(x.trait, y.trait) + others * (s.w * g + e * c)) / s.n;
}

} // namespace

std::optional<SourcesIndex> SourcesIndex::build(const SourcesRequest &request, QString *why)
{
    const TraitMatrixData &data = request.data;
    const int n = data.traitCount;
    QString problem = request.sources.problem(n);
    if (problem.isEmpty())
        problem = traitProblem(request);
    const std::vector<CriterionPair> pairs = pairsOf(request.sources);
    // The pair limit is tested only when no earlier problem was found, so the first fault found is
    // the one reported.
    if (problem.isEmpty() && static_cast<int>(pairs.size()) > kMaxPairs)
        problem = QStringLiteral("the sources record %1 traits in all; an index takes at most %2")
                      .arg(pairs.size())
                      .arg(kMaxPairs);
    if (!problem.isEmpty()) {
        *why = problem;
        return std::nullopt;
    }

    const int m = static_cast<int>(pairs.size());
    const int nA = static_cast<int>(request.objectiveTraits.size());
    SourcesIndex index;
    index.pairs = pairs;
    index.problem = IndexProblem(n + m);
    TraitMatrixData &all = index.problem.data;
    all.selectionIntensity = data.selectionIntensity;
    all.traitNames = traitNamesOrDefault(data.traitNames, n);
    for (int k = 1; k <= n; ++k) {
        all.economicWeights(k, 1) = data.economicWeights(k, 1);
        for (int l = 1; l <= n; ++l) {
            all.P(k, l) = data.P(k, l);
            all.G(k, l) = data.G(k, l);
        }
    }
    index.P = Matrix(m, m);
    for (int i = 1; i <= m; ++i) {
        const CriterionPair &x = pairs[static_cast<size_t>(i - 1)];
        all.traitNames.append(request.sources.source(x.source).name + QStringLiteral(": ")
                              + traitNameOrDefault(data.traitNames, x.trait));
        for (int j = 1; j <= m; ++j) {
            const CriterionPair &y = pairs[static_cast<size_t>(j - 1)];
            // index.P holds the same values as the pair block of the enlarged P.
            index.P(i, j) = all.P(n + i, n + j) = covariance(request, x, y, false);
            all.G(n + i, n + j) = covariance(request, x, y, true);
        }
        const double a = request.sources.source(x.source).a;
        for (int l = 1; l <= n; ++l)
            all.G(n + i, l) = all.G(l, n + i) = a * data.G(x.trait, l);
        index.problem.criterionTraits.push_back(n + i);
    }
    index.problem.objectiveTraits = request.objectiveTraits;
    index.problem.restrictedTraits = request.restrictedTraits;
    index.problem.restrictionDegrees = request.restrictionDegrees;
    index.problem.desiredGains = request.desiredGains;
    index.G12 = Matrix(m, nA);
    index.objectiveG = Matrix(nA, nA);
    for (int j = 1; j <= nA; ++j) {
        const int l = request.objectiveTraits[static_cast<size_t>(j - 1)];
        for (int i = 1; i <= m; ++i)
            index.G12(i, j) = all.G(n + i, l);
        for (int k = 1; k <= nA; ++k)
            index.objectiveG(k, j) = data.G(request.objectiveTraits[static_cast<size_t>(k - 1)], l);
    }
    return index;
}

} // namespace zev

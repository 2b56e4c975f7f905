/*
 * Copies a trial analysis into the plain values that the field-trial chart draws: trait names, h²,
 * the p of each trait's genotype F-test with its outcome at 5 %, and the full genotypic
 * correlation matrix. When other environments were analysed as well, it also collects h² per
 * environment.
 */
#include "TrialChartData.h"

#include "trial/TrialAnalysis.h"

#include <cmath>

namespace zev {

namespace {

GenotypeTest testAtFivePercent(double p)
{
    // NaN p means no F-test could be made. Otherwise p must be strictly below 0.05 to count as
    // significant, so p = 0.05 itself is not significant.
    if (std::isnan(p))
        return GenotypeTest::NotDefined;
    return p < TrialChartData::kSignificanceLevel ? GenotypeTest::Significant : GenotypeTest::NotSignificant;
}

} // namespace

TrialChartData TrialChartData::from(const TrialAnalysis &analysis)
{
    TrialChartData data;
    data.source = analysis.source;
    data.environment = analysis.environment;
    data.basis = analysis.basis;
    data.traits = analysis.traits;
    data.heritability = analysis.h2;
    data.pValues = analysis.p;
    for (double p : analysis.p)
        data.tests.push_back(testAtFivePercent(p));
    const int n = analysis.traitCount();
    data.genotypicCorrelations.assign(static_cast<size_t>(n), std::vector<double>(static_cast<size_t>(n)));
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            data.genotypicCorrelations[size_t(a)][size_t(b)] = analysis.genotypicCorrelation(a, b);
    // The analysed environment goes first and then the others, so that environments and
    // heritabilityByEnvironment stay aligned by index. Without other environments both stay empty,
    // and the chart reads that as a single analysis.
    if (!analysis.otherEnvironments.empty()) {
        data.environments.append(analysis.environment);
        data.heritabilityByEnvironment.push_back(analysis.h2);
        for (const TrialAnalysis &other : analysis.otherEnvironments) {
            data.environments.append(other.environment);
            data.heritabilityByEnvironment.push_back(other.h2);
        }
    }
    return data;
}

} // namespace zev

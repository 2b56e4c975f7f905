#include "TrialEstimateFlags.h"

#include "TrialAnalysis.h"
#include "checks/DataChecks.h"
#include "common/EstimateNumberFormat.h"

#include <cmath>

namespace zev {

namespace {

QString traitLabel(const TrialAnalysis &a, int t)
{
    return QStringLiteral("trait %1 (\"%2\")").arg(t + 1).arg(a.traits[t]);
}

QString basisWords(const TrialAnalysis &a)
{
    return a.basis == TrialBasis::GenotypeMean ? QStringLiteral("among the genotype means")
                                               : QStringLiteral("among the plots");
}

} // namespace

std::vector<TrialFlag> flagTrialEstimates(const TrialAnalysis &a, const QLocale &locale)
{
    const EstimateNumberFormat format(locale);
    std::vector<TrialFlag> flags;
    for (int t = 0; t < a.traitCount(); ++t) {
        const double genotypic = a.G(t + 1, t + 1);
        if (genotypic < 0.0)
            flags.push_back({QStringLiteral("negative-genotypic-variance"), t,
                             QStringLiteral("The genotypic variance of %1 is negative (%2): its genotype means differ "
                                            "less than its error variation alone would make them differ (F = %3, "
                                            "below 1). It is kept as estimated, not set to zero; its heritability "
                                            "is negative and its genotypic correlations are not defined.")
                                 .arg(traitLabel(a, t), format.significant(genotypic), format.significant(a.F[t]))});
    }
    for (int t = 0; t < a.traitCount(); ++t) {
        if (a.method == TrialMethod::Anova && std::isnan(a.F[t]))
            flags.push_back({QStringLiteral("no-error-variation"), t,
                             QStringLiteral("%1 has no error variation: every plot is exactly its genotype's and "
                                            "its replication's effect, so F and its p-value are not defined.")
                                 .arg(traitLabel(a, t).replace(0, 1, QLatin1Char('T')))});
        if (std::isnan(a.h2[t]))
            flags.push_back({QStringLiteral("no-phenotypic-variation"), t,
                             QStringLiteral("%1 does not vary %2, so its heritability is not defined.")
                                 .arg(traitLabel(a, t).replace(0, 1, QLatin1Char('T')), basisWords(a))});
        if (std::isnan(a.cv[t]))
            flags.push_back({QStringLiteral("zero-mean"), t,
                             QStringLiteral("The mean of %1 is 0, so its coefficient of variation is not defined.")
                                 .arg(traitLabel(a, t))});
    }
    // The data checks on the estimated P and G (can they be covariance
    // matrices: correlations within −1..1, P positive definite, P − G
    // positive semi-definite) add their findings here, so the analysis, the
    // windows and zev-index report them with the trial's own flags. A
    // negative genotypic variance or a trait that does not vary is flagged
    // above already, in the trial's own words.
    if (a.traitCount() < 1 || a.P.rows() != a.traitCount() || a.G.rows() != a.traitCount())
        return flags;
    TraitMatrixData data(a.traitCount());
    data.P = a.P;
    data.G = a.G;
    data.traitNames = a.traits;
    for (const DataProblem &problem : DataChecks::dataSet(data, locale))
        if (problem.check != DataCheckId::PVariance && problem.check != DataCheckId::GVariance)
            flags.push_back({problem.check, -1, problem.text + QLatin1Char('.')});
    return flags;
}

} // namespace zev

/*
 * Turns a restricted-maximum-likelihood fit of the mixed model into a TrialAnalysis with the same
 * fields the analysis of variance fills, so the report and the flagging code can read either kind.
 * It runs RemlFit::fit, refuses on failure or cancellation, then copies the fitted matrices,
 * adjusted means and BLUPs. From the harmonic means of environments and plots per genotype it
 * builds the phenotypic matrix P, and from P it derives each trait's mean, h² and CV. Fields of
 * the analysis of variance become zero matrices or NaN. The flags are flagTrialEstimates' own,
 * followed by one for each boundary the fit reports.
 */
#include "TrialRemlAnalysis.h"

#include "TrialEstimateFlags.h"
#include "TrialMixedData.h"

#include <QSet>
#include <cmath>
#include <limits>

namespace zev {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Harmonic mean of the counts, NaN for none. For example, genotypes with 3, 3 and 6 plots give 3 /
// (1/3 + 1/3 + 1/6) = 3.6.
double harmonicMean(const std::vector<int> &counts)
{
    double sum = 0.0;
    for (const int count : counts)
        sum += 1.0 / count;
    return counts.empty() ? kNaN : static_cast<double>(counts.size()) / sum;
}

// Per genotype: the environments it was grown in and its plots.
void countPerGenotype(const MixedModelData &model, std::vector<int> &environments, std::vector<int> &plots)
{
    // One set of environment indexes per genotype, so an environment repeated on several plots
    // counts once. Genotype indexes must lie in [0, genotypeCount).
    std::vector<QSet<int>> seen(static_cast<size_t>(model.genotypeCount));
    plots.assign(static_cast<size_t>(model.genotypeCount), 0);
    for (int p = 0; p < model.plotCount(); ++p) {
        const size_t g = static_cast<size_t>(model.genotype[static_cast<size_t>(p)]);
        seen[g].insert(model.environment[static_cast<size_t>(p)]);
        ++plots[g];
    }
    environments.clear();
    for (const QSet<int> &s : seen)
        environments.push_back(static_cast<int>(s.size()));
}

Matrix zeros(int n)
{
    return Matrix(n, n);
}

} // namespace

// Assembled from clauses. For two environments, incomplete blocks and three traits it reads
// "…effects of its genotype and of its genotype in that environment, of its incomplete block
// within the replication and a residual (random), each random effect correlated across the
// traits."
QString TrialRemlAnalysis::modelInWords(const TrialMixedData &data)
{
    const MixedModelData &m = data.model;
    QString text = m.environmentCount > 1
        ? QStringLiteral("Each plot's value is the mean of its replication in its environment (fixed), plus the "
                         "effects of its genotype and of its genotype in that environment")
        : QStringLiteral("Each plot's value is the mean of its replication (fixed), plus the effect of its genotype");
    if (m.blockCount > 0)
        text += QStringLiteral(", of its incomplete block within the replication");
    text += QStringLiteral(" and a residual (random)");
    if (m.traitCount > 1)
        text += QStringLiteral(", each random effect correlated across the traits");
    return text + QLatin1Char('.');
}

std::optional<TrialAnalysis> TrialRemlAnalysis::of(const TrialMixedData &data, TrialBasis basis,
                                                   const RemlOptions &options, const QLocale &locale,
                                                   TrialRefusal *refusal, bool *cancelled)
{
    QString why;
    // On failure, why holds RemlFit::fit's sentence, which becomes the refusal text. The refusal
    // pointer is written without a check, so it must not be null.
    const std::optional<RemlFit> fit = RemlFit::fit(data.model, options, &why);
    // A cancelled fit still returns a value, so cancellation is tested before failure. Otherwise a
    // cancelled run would go on to be analysed.
    if (fit && fit->cancelled) {
        if (cancelled)
            *cancelled = true;
        *refusal = {QStringLiteral("The analysis was cancelled."), 0, QString()};
        return std::nullopt;
    }
    if (!fit) {
        *refusal = {why, 0, QString()};
        return std::nullopt;
    }
    const MixedModelData &m = data.model;
    const int n = data.traitCount();

    TrialAnalysis a;
    a.method = TrialMethod::Reml;
    a.model = modelInWords(data);
    a.traits = data.traits;
    a.genotypes = data.genotypes;
    a.basis = basis;
    if (m.environmentCount > 1)
        a.environments = data.environments;
    a.hasGE = m.environmentCount > 1;
    a.hasB = m.blockCount > 0;
    a.G = fit->G;
    a.E = fit->R;
    // GE and B come from the fit only when the model has them; otherwise they are zero matrices,
    // so the P formula below adds nothing for them.
    a.GE = a.hasGE ? fit->GE : zeros(n);
    a.B = a.hasB ? fit->B : zeros(n);
    // The mean products of the analysis of variance have no meaning here and stay zero.
    a.MPR = a.MPG = a.MPE = zeros(n);
    a.converged = fit->converged;
    a.iterations = fit->iterations;
    a.logLikelihood = fit->logLikelihood;
    a.genotypeMeans = fit->adjustedMeans;
    a.blups = fit->blups;
    a.plotCount = m.plotCount();
    a.blockCount = m.blockCount;
    a.duplicatedPlots = data.duplicatedPlots;
    a.missingPlots = data.missingPlots;
    a.notes = data.notes;
    // Each environment's row of missing-value counts is copied, with -1 for the traits that
    // environment did not measure at all, so a count of missing plots is not confused with an
    // absent trait.
    for (size_t e = 0; e < data.missingValues.size(); ++e) {
        std::vector<int> row = data.missingValues[e];
        for (int t = 0; t < n; ++t)
            if (data.notMeasured[e][static_cast<size_t>(t)])
                row[static_cast<size_t>(t)] = -1;
        a.missingValues.push_back(row);
    }
    for (const RemlBoundary &boundary : fit->boundaries)
        a.boundaries.append(boundary.text);

    std::vector<int> environments;
    std::vector<int> plots;
    countPerGenotype(m, environments, plots);
    a.environmentsPerGenotype = harmonicMean(environments);
    a.plotsPerGenotype = harmonicMean(plots);
    // e and er are the harmonic means used as divisors on the genotype-mean basis. When every
    // genotype has the same count they equal that count.
    const double e = a.environmentsPerGenotype;
    const double er = a.plotsPerGenotype;
    a.P = zeros(n);
    // The matrices are indexed from 1. On the plot basis every component enters whole, B included;
    // on the genotype-mean basis B is left out, since blocks are adjusted for in the means.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            a.P(i, j) = basis == TrialBasis::GenotypeMean ? a.G(i, j) + a.GE(i, j) / e + a.E(i, j) / er
                                                          : a.G(i, j) + a.GE(i, j) + a.B(i, j) + a.E(i, j);

    // Each trait's mean is the mean of the finite adjusted means only; NaN when no genotype has
    // one.
    for (int t = 0; t < n; ++t) {
        // A genotype without any value of the trait has no adjusted mean.
        double sum = 0.0;
        int count = 0;
        for (const std::vector<double> &means : a.genotypeMeans) {
            if (std::isfinite(means[static_cast<size_t>(t)])) {
                sum += means[static_cast<size_t>(t)];
                ++count;
            }
        }
        const double mean = count > 0 ? sum / count : kNaN;
        const double p = a.P(t + 1, t + 1);
        a.means.push_back(mean);
        // h² is NaN unless P(k,k) is positive, and CV is NaN when the mean is zero.
        a.h2.push_back(p > 0.0 ? a.G(t + 1, t + 1) / p : kNaN);
        a.cv.push_back(mean != 0.0 ? 100.0 * std::sqrt(a.E(t + 1, t + 1)) / mean : kNaN);
        a.F.push_back(kNaN);
        a.p.push_back(kNaN);
        a.sem.push_back(kNaN);
        a.lsd.push_back(kNaN);
    }
    a.t975 = kNaN;
    // The boundary flags come after flagTrialEstimates' own and are attached to the boundary's
    // first trait.
    a.flags = flagTrialEstimates(a, locale);
    for (const RemlBoundary &boundary : fit->boundaries)
        a.flags.push_back({QStringLiteral("boundary"), boundary.traitA, boundary.text});
    return a;
}

} // namespace zev

/*
 * Computes the analysis of variance of a randomised complete block trial from gathered plots.
 * centre() first splits each trait's values into a grand mean, genotype deviations, replication
 * deviations and residuals. TrialAnalysis::of then forms every pairwise mean product from sums of
 * products of these parts and derives the G, E and P matrices from them. It refuses the analysis
 * when a product is not finite, then fills the per-trait statistics and computes the flags last.
 * The correlation methods read the filled G and P matrices, whose indices are 1-based.
 */
#include "TrialAnalysis.h"

#include "ProbabilityDistributions.h"
#include "TrialEstimateFlags.h"
#include "TrialPlots.h"

#include <cmath>
#include <limits>

namespace zev {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// One trait's values split into their centred parts: the genotype
/// deviations x̄ᵢ − x̄, the replication deviations x̄ⱼ − x̄ and the
/// residuals xᵢⱼ − x̄ᵢ − x̄ⱼ + x̄.
struct CentredTrait {
    double mean = 0.0;
    std::vector<double> genotype;
    std::vector<double> replication;
    std::vector<double> residual; ///< genotype i, replication j at i × r + j
};

// The mean is first taken as the plain average, then corrected by the
// average of the deviations from it; the deviations' own averages (which
// would be exactly 0 with an exact mean) are taken out of the genotype and
// replication deviations, so each set sums to zero as the formulas assume.
CentredTrait centre(const TrialPlots &plots, int trait)
{
    const int g = plots.genotypeCount();
    const int r = plots.replicationCount();
    const double count = static_cast<double>(g) * r;
    // Values are stored trait by trait: trait t's g × r block starts at t·g·r, and genotype i in
    // replication j sits at i·r + j. With g = 3 and r = 2, the second trait starts at 6.
    const double *y = plots.values.data() + static_cast<size_t>(trait) * g * r;

    double sum = 0.0;
    for (int k = 0; k < g * r; ++k)
        sum += y[k];
    const double rough = sum / count;

    CentredTrait c;
    c.genotype.assign(static_cast<size_t>(g), 0.0);
    c.replication.assign(static_cast<size_t>(r), 0.0);
    c.residual.resize(static_cast<size_t>(g) * r);
    double deviationSum = 0.0;
    for (int i = 0; i < g; ++i) {
        for (int j = 0; j < r; ++j) {
            const double d = y[i * r + j] - rough;
            c.residual[static_cast<size_t>(i * r + j)] = d;
            c.genotype[static_cast<size_t>(i)] += d;
            c.replication[static_cast<size_t>(j)] += d;
            deviationSum += d;
        }
    }
    const double shift = deviationSum / count;
    c.mean = rough + shift;
    for (double &v : c.genotype)
        v = v / r - shift;
    for (double &v : c.replication)
        v = v / g - shift;
    for (int i = 0; i < g; ++i)
        for (int j = 0; j < r; ++j)
            c.residual[static_cast<size_t>(i * r + j)] -=
                shift + c.genotype[static_cast<size_t>(i)] + c.replication[static_cast<size_t>(j)];
    return c;
}

// Runs over a's length, so b must be at least as long; callers pass matching parts of two traits.
double sumOfProducts(const std::vector<double> &a, const std::vector<double> &b)
{
    double sum = 0.0;
    for (size_t k = 0; k < a.size(); ++k)
        sum += a[k] * b[k];
    return sum;
}

// Matrix indices are 1-based, and this checks every column of the row `trait`.
bool allFinite(const Matrix &m, int trait)
{
    for (int k = 1; k <= m.columns(); ++k)
        if (!std::isfinite(m(trait, k)))
            return false;
    return true;
}

// A zero denominator gives NaN rather than infinity, for example F without error variation or CV
// with a mean of 0.
double ratio(double numerator, double denominator)
{
    return denominator != 0.0 ? numerator / denominator : kNaN;
}

} // namespace

double TrialAnalysis::genotypicCorrelation(int a, int b) const
{
    // Trait a sits at a + 1 in the 1-based matrix. A negative genotypic variance gives NaN as
    // well.
    const double va = G(a + 1, a + 1);
    const double vb = G(b + 1, b + 1);
    return va > 0.0 && vb > 0.0 ? G(a + 1, b + 1) / std::sqrt(va * vb) : kNaN;
}

double TrialAnalysis::phenotypicCorrelation(int a, int b) const
{
    const double va = P(a + 1, a + 1);
    const double vb = P(b + 1, b + 1);
    return va > 0.0 && vb > 0.0 ? P(a + 1, b + 1) / std::sqrt(va * vb) : kNaN;
}

std::optional<TrialAnalysis> TrialAnalysis::of(const TrialPlots &plots, TrialBasis basis, const QLocale &locale,
                                               TrialRefusal *refusal)
{
    const int g = plots.genotypeCount();
    const int r = plots.replicationCount();
    const int n = plots.traitCount();

    TrialAnalysis a;
    a.traits = plots.traits;
    a.genotypes = plots.genotypes;
    a.replications = plots.replications;
    a.basis = basis;
    a.dfReplications = r - 1;
    a.dfGenotypes = g - 1;
    a.dfError = (g - 1) * (r - 1);

    std::vector<CentredTrait> centred;
    centred.reserve(static_cast<size_t>(n));
    for (int t = 0; t < n; ++t)
        centred.push_back(centre(plots, t));

    // Each of the six matrices is sized n × n in place of its 1 × 1 default.
    a.MPR = a.MPG = a.MPE = a.G = a.E = a.P = Matrix(n, n);
    for (int x = 0; x < n; ++x) {
        // Only pairs with y ≥ x are computed. The loop below writes each value at (x, y) and (y,
        // x), so every matrix comes out symmetric.
        for (int y = x; y < n; ++y) {
            const CentredTrait &cx = centred[static_cast<size_t>(x)];
            const CentredTrait &cy = centred[static_cast<size_t>(y)];
            // Each genotype mean stands for r plots, so its products are scaled by r; replication
            // products are scaled by g in the same way.
            const double mpg = r * sumOfProducts(cx.genotype, cy.genotype) / a.dfGenotypes;
            const double mpr = g * sumOfProducts(cx.replication, cy.replication) / a.dfReplications;
            const double mpe = sumOfProducts(cx.residual, cy.residual) / a.dfError;
            const double genotypic = (mpg - mpe) / r;
            // On the genotype-mean basis MPG / r equals G + E / r; the plot basis adds the whole
            // error variance.
            const double phenotypic = basis == TrialBasis::GenotypeMean ? mpg / r : genotypic + mpe;
            for (const auto &[i, j] : {std::pair{x + 1, y + 1}, std::pair{y + 1, x + 1}}) {
                a.MPG(i, j) = mpg;
                a.MPR(i, j) = mpr;
                a.MPE(i, j) = mpe;
                a.G(i, j) = genotypic;
                a.E(i, j) = mpe;
                a.P(i, j) = phenotypic;
            }
        }
    }
    // Checking every row of each matrix covers all its entries, so the refusal names the first
    // trait whose row holds a non-finite value. E is not checked separately because it equals MPE.
    for (int t = 1; t <= n; ++t) {
        for (const Matrix *m : {&a.MPG, &a.MPR, &a.MPE, &a.G, &a.P}) {
            if (!allFinite(*m, t)) {
                *refusal = {QStringLiteral("The values of trait \"%1\" are too large to analyse: their squares "
                                           "exceed the range of double precision.")
                                .arg(a.traits[t - 1]),
                            0, QString()};
                return std::nullopt;
            }
        }
    }

    // Taken once on the error degrees of freedom and reused for every trait's LSD.
    a.t975 = studentTQuantile(0.975, a.dfError);
    a.genotypeMeans.assign(static_cast<size_t>(g), std::vector<double>(static_cast<size_t>(n)));
    for (int t = 0; t < n; ++t) {
        const CentredTrait &c = centred[static_cast<size_t>(t)];
        for (int i = 0; i < g; ++i)
            a.genotypeMeans[static_cast<size_t>(i)][static_cast<size_t>(t)] =
                c.mean + c.genotype[static_cast<size_t>(i)];
        const double mse = a.MPE(t + 1, t + 1);
        const double f = ratio(a.MPG(t + 1, t + 1), mse);
        a.means.push_back(c.mean);
        a.F.push_back(f);
        // A NaN F skips the tail computation and gives a NaN p.
        a.p.push_back(std::isnan(f) ? kNaN : fDistributionUpperTail(f, a.dfGenotypes, a.dfError));
        a.cv.push_back(ratio(100.0 * std::sqrt(mse), c.mean));
        // A trait that does not vary has P(k,k) = 0, so its h² is NaN.
        a.h2.push_back(a.P(t + 1, t + 1) > 0.0 ? a.G(t + 1, t + 1) / a.P(t + 1, t + 1) : kNaN);
        a.sem.push_back(std::sqrt(mse / r));
        a.lsd.push_back(a.t975 * std::sqrt(2.0 * mse / r));
    }
    // Called last because flagTrialEstimates reads the filled analysis.
    a.flags = flagTrialEstimates(a, locale);
    return a;
}

} // namespace zev

/*
 * Tests RemlFit::fit, the REML estimation of variance components from MixedModelData. The fit is
 * compared with the analysis of variance on a balanced trial, with reference fits on generated
 * trials and with a simulation of known G and R. Refusals, cancellation and the iteration limit
 * are tested too. When the data cannot be fitted, fit returns an empty optional and writes a
 * reason into its QString argument. Otherwise the result carries 1-based G, GE, B and R, the
 * log-likelihood, per-genotype BLUPs and adjusted means, boundary notes, and the converged,
 * cancelled and iterations fields.
 */
#include "MixedTestData.h"
#include "mixed/RemlFit.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

namespace zev::test {
namespace {

/// A balanced complete trial in one environment: g genotypes × r
/// replications, plot r × g + genotype, values from a fixed formula with
/// genotype and replication effects and a correlated error.
MixedModelData balancedTrial(int traits, int genotypes, int replications, uint64_t seed)
{
    TestRandom random(seed);
    MixedModelData data;
    data.traitCount = traits;
    data.genotypeCount = genotypes;
    data.fixedEffectCount = replications;
    // Genotype effects have standard deviation 2 and are drawn independently for each trait.
    std::vector<double> genotypeEffect(static_cast<size_t>(genotypes * traits));
    for (double &e : genotypeEffect)
        e = 2.0 * random.normal();
    for (int rep = 0; rep < replications; ++rep)
        for (int g = 0; g < genotypes; ++g) {
            // One shared normal per plot is added to every trait with weight 0.6. Errors of two
            // traits thus have covariance 0.36, and each has variance 1.36.
            const double shared = random.normal();
            for (int k = 0; k < traits; ++k)
                data.values.push_back(10.0 * (k + 1) + rep + genotypeEffect[static_cast<size_t>(g * traits + k)]
                                      + 0.6 * shared + random.normal());
            // Plots are appended replication by replication, so plot rep·genotypes + g holds
            // genotype g; anovaEstimates reads them back in that order.
            data.genotype.push_back(g);
            data.environment.push_back(0);
            data.fixedEffect.push_back(rep);
            // -1 marks a plot without an incomplete block.
            data.block.push_back(-1);
        }
    return data;
}

/// The analysis of variance of a balanced complete trial worked from its
/// definition: G = (MPG − MPE)/r, R = MPE.
void anovaEstimates(const MixedModelData &data, int genotypes, int replications, Eigen::MatrixXd *G, Eigen::MatrixXd *R)
{
    const int t = data.traitCount;
    // y reads plot r·genotypes + g. This is right only for data in balancedTrial's order with no
    // missing values.
    auto y = [&](int g, int r, int k) { return data.value(r * genotypes + g, k); };
    Eigen::MatrixXd gm(genotypes, t), rm(replications, t);
    Eigen::VectorXd mean = Eigen::VectorXd::Zero(t);
    gm.setZero();
    rm.setZero();
    for (int g = 0; g < genotypes; ++g)
        for (int r = 0; r < replications; ++r)
            for (int k = 0; k < t; ++k) {
                gm(g, k) += y(g, r, k) / replications;
                rm(r, k) += y(g, r, k) / genotypes;
                mean[k] += y(g, r, k) / (genotypes * replications);
            }
    Eigen::MatrixXd mpg = Eigen::MatrixXd::Zero(t, t), mpe = Eigen::MatrixXd::Zero(t, t);
    for (int g = 0; g < genotypes; ++g) {
        const Eigen::VectorXd d = gm.row(g).transpose() - mean;
        // Mean products between genotypes: r·Σ d·dᵀ over g − 1 degrees of freedom.
        mpg += replications * d * d.transpose() / (genotypes - 1);
    }
    for (int g = 0; g < genotypes; ++g)
        for (int r = 0; r < replications; ++r) {
            Eigen::VectorXd d(t);
            for (int k = 0; k < t; ++k)
                d[k] = y(g, r, k) - gm(g, k) - rm(r, k) + mean[k];
            mpe += d * d.transpose() / ((genotypes - 1) * (replications - 1));
        }
    *G = (mpg - mpe) / replications;
    *R = mpe;
}

TEST(RemlFit, BalancedCompleteTrialGivesTheAnalysisOfVariance)
{
    const int genotypes = 12, replications = 3, traits = 3;
    const MixedModelData data = balancedTrial(traits, genotypes, replications, 7);
    Eigen::MatrixXd G, R;
    anovaEstimates(data, genotypes, replications, &G, &R);
    // REML matches these estimates only when they lie inside the parameter space, so G is first
    // asserted to be positive definite.
    ASSERT_GT(Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(G).eigenvalues().minCoeff(), 0.0);
    QString why;
    const std::optional<RemlFit> fit = RemlFit::fit(data, {}, &why);
    ASSERT_TRUE(fit) << why.toStdString();
    EXPECT_TRUE(fit->converged);
    for (int a = 0; a < traits; ++a)
        for (int b = 0; b < traits; ++b) {
            // fit counts traits from 1, Eigen from 0. The tolerance is relative to the diagonal,
            // so off-diagonals near zero are still judged on a sensible scale.
            EXPECT_NEAR(fit->G(a + 1, b + 1), G(a, b), 1e-9 * std::abs(G(a, a))) << a << b;
            EXPECT_NEAR(fit->R(a + 1, b + 1), R(a, b), 1e-9 * std::abs(R(a, a))) << a << b;
        }
    EXPECT_TRUE(fit->boundaries.empty());
}

} // namespace
} // namespace zev::test

namespace zev::test {
namespace {

/// A univariate fit by lme4 (tools/mixed/reml_fixtures.R): variance
/// components, REML log-likelihood, BLUPs of the genotypes and the adjusted
/// means (generalised least squares with genotypes fixed and the variances
/// at the REML estimates).
struct UnivariateCase {
    const char *name;
    TrialShape shape;
    double G, GE, B, R, logLik;
    std::vector<double> blups;
    std::vector<double> adjusted;
};

const std::vector<UnivariateCase> &univariateCases()
{
    // A GE or B of 0.0 means the model has no such term.
    static const std::vector<UnivariateCase> cases = {
        {"single environment, missing plots: y ~ rep + (1|gen)", kSingle, 2.66336196012642, 0.0, 0.0, 1.17080128286501,
         -99.2314290382386,
         {-1.28282886552824, 2.33624639606077, -0.737881876142533, -0.861267637519877, -1.67240958658425,
          -0.403422107929626, 1.17676285098952, -0.919414013796894, 1.12733843115406, -2.19572697307739,
          -1.04733604160633, 0.659260102124081, -1.64624371725959, -0.381560033234499, 0.17083054139715,
          -0.183862353892644, 2.36752933706288, -0.604275097285593, 3.59890307770668, 0.499357567362289},
         {10.3899999999998, 14.7116276380457, 10.965300664932, 10.8733333333333, 9.94333333333333, 11.3630716970223,
          13.21, 10.8066666666667, 13.1533333333333, 9.34333333333333, 10.66, 12.6166666666667, 9.97333333333333,
          11.4233333333333, 12.0566666666667, 11.65, 14.7430716970223, 11.1180716970223, 16.2553006649321,
          12.4333333333333}},
        {"four environments: y ~ env/rep + (1|gen) + (1|gen:env)", kJoint, 1.5958442994804, 0.631534477734557, 0.0,
         0.853300799314718, -117.959386912922,
         {-0.535772358801709, 0.278066060502606, -0.482924054737747, 1.75629859362014, -0.133022227152873,
          1.77651524258142, 0.0500534474785577, 0.321121849096868, -2.08281985516581, -0.947516697422072},
         {14.38125, 15.33, 14.4357585618281, 17.077426439411, 14.8487062281311, 17.1008932531642, 15.0663474526809,
          15.3862262699404, 12.5473409200747, 13.90125}},
        {"incomplete blocks: y ~ rep + (1|rep:block) + (1|gen)", kAlpha, 0.819750590616048, 0.0, 0.720287522575013,
         0.339191230257907, -49.27626797852,
         {1.07771695432146, -1.22189283308086, -0.653361299707542, -0.267787291055098, -0.368581165932317,
          -0.523013310170719, 0.723424207752855, 0.273692973625987, -0.275182703809014, 0.466272065488688,
          1.53001313104381, -0.761300728477435},
         {13.6290224343761, 10.9446077485758, 11.4463008981926, 11.9377431977885, 11.9554112989292, 11.6395085733086,
          13.2202708252389, 12.630691974094, 11.9525067696192, 12.9054112989292, 14.1377045556974, 11.4270738263993}},
    };
    return cases;
}

void expectRelative(double actual, double expected, double tolerance, const std::string &what)
{
    // The floor of 1e-300 keeps the tolerance above zero when the expected value is 0, where a
    // purely relative bound would demand exact equality.
    EXPECT_NEAR(actual, expected, tolerance * std::max(std::abs(expected), 1e-300)) << what;
}

TEST(RemlFit, AgreesWithLme4OnUnivariateTrials)
{
    for (const UnivariateCase &c : univariateCases()) {
        SCOPED_TRACE(c.name);
        const MixedModelData data = generateTrial(c.shape);
        QString why;
        const std::optional<RemlFit> fit = RemlFit::fit(data, {}, &why);
        ASSERT_TRUE(fit) << why.toStdString();
        EXPECT_TRUE(fit->converged);
        EXPECT_FALSE(fit->cancelled);
        expectRelative(fit->G(1, 1), c.G, 1e-6, "G");
        expectRelative(fit->R(1, 1), c.R, 1e-6, "R");
        // A component absent from the model must come back as exactly 0, not merely small.
        if (c.GE > 0)
            expectRelative(fit->GE(1, 1), c.GE, 1e-6, "GE");
        else
            EXPECT_EQ(fit->GE(1, 1), 0.0);
        if (c.B > 0)
            expectRelative(fit->B(1, 1), c.B, 1e-6, "B");
        else
            EXPECT_EQ(fit->B(1, 1), 0.0);
        expectRelative(fit->logLikelihood, c.logLik, 1e-8, "logLik");
        ASSERT_EQ(fit->blups.size(), c.blups.size());
        ASSERT_EQ(fit->adjustedMeans.size(), c.adjusted.size());
        // BLUPs are deviations around 0: agree relative to their spread.
        for (size_t g = 0; g < c.blups.size(); ++g) {
            EXPECT_NEAR(fit->blups[g][0], c.blups[g], 1e-6) << "BLUP " << g;
            expectRelative(fit->adjustedMeans[g][0], c.adjusted[g], 1e-7, "adjusted mean " + std::to_string(g));
        }
        EXPECT_TRUE(fit->boundaries.empty());
    }
}

TEST(RemlFit, ReportsAGenotypicVarianceOnTheBoundary)
{
    const MixedModelData data = generateTrial(kBoundary);
    QString why;
    const std::optional<RemlFit> fit = RemlFit::fit(data, {}, &why);
    ASSERT_TRUE(fit) << why.toStdString();
    EXPECT_TRUE(fit->converged);
    // lme4: gen variance 5.1e-18 (0), residual 0.608656711111112, logLik -32.615719666906.
    EXPECT_EQ(fit->G(1, 1), 0.0);
    expectRelative(fit->R(1, 1), 0.608656711111112, 1e-6, "R");
    expectRelative(fit->logLikelihood, -32.615719666906, 1e-8, "logLik");
    ASSERT_EQ(fit->boundaries.size(), 1u);
    EXPECT_EQ(fit->boundaries[0].component, QStringLiteral("G"));
    // traitA and traitB count from 0, while the text counts traits from 1.
    EXPECT_EQ(fit->boundaries[0].traitA, 0);
    EXPECT_EQ(fit->boundaries[0].traitB, 0);
    EXPECT_EQ(fit->boundaries[0].text,
              QStringLiteral("The genotypic variance of trait 1 is estimated at 0, on the boundary of its range."));
    const std::vector<double> adjusted{12.5533333333333, 11.9766666666667, 12.1892879256966, 11.6, 11.2866666666667,
                                       11.6333333333333, 11.98,           12.6433333333333, 12.3366666666667, 11.7828173374613};
    for (size_t g = 0; g < adjusted.size(); ++g) {
        // With G at 0, every BLUP is 0.
        EXPECT_NEAR(fit->blups[g][0], 0.0, 1e-9);
        expectRelative(fit->adjustedMeans[g][0], adjusted[g], 1e-7, "adjusted mean");
    }
}

TEST(RemlFit, AgreesWithADenseBivariateFitWithMissingTraits)
{
    // Dense REML from its definition in R, maximised over the Cholesky
    // factors of G and R (tools/mixed/reml_fixtures.R).
    const MixedModelData data = generateTrial(kBivariate);
    QString why;
    const std::optional<RemlFit> fit = RemlFit::fit(data, {}, &why);
    ASSERT_TRUE(fit) << why.toStdString();
    EXPECT_TRUE(fit->converged);
    const double G[2][2] = {{0.910705627575928, 0.169295893381963}, {0.169295893381963, 0.809747508137612}};
    const double R[2][2] = {{0.980629523912016, -0.387241826314482}, {-0.387241826314482, 0.549782145120686}};
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            expectRelative(fit->G(a + 1, b + 1), G[a][b], 1e-6, "G");
            expectRelative(fit->R(a + 1, b + 1), R[a][b], 1e-6, "R");
        }
    expectRelative(fit->logLikelihood, -113.201207585449, 1e-9, "logLik");
}

} // namespace
} // namespace zev::test

namespace zev::test {
namespace {

TEST(RemlFit, RecoversGFromASimulationWithValuesMissingAtRandom)
{
    // G = [2 0.8; 0.8 1], R = [1 −0.3; −0.3 0.8], 200 genotypes × 4
    // replications, 10 % of the values missing at random.
    const int genotypes = 200, replications = 4;
    const double g11 = 2.0, g12 = 0.8, g22 = 1.0, r11 = 1.0, r12 = -0.3, r22 = 0.8;
    // Standard deviations are the square roots of the variances. Correlations are cov/√(var·var):
    // 0.8/√2 ≈ 0.566 for G and −0.3/√0.8 ≈ −0.335 for R.
    TrialShape shape{20261213, 2, genotypes, 1, replications, 0, 0.10, std::sqrt(g11), std::sqrt(g22), 0.0, 0.0,
                     std::sqrt(r11), std::sqrt(r22), g12 / std::sqrt(g11 * g22), r12 / std::sqrt(r11 * r22)};
    const MixedModelData data = generateTrial(shape);
    QString why;
    const std::optional<RemlFit> fit = RemlFit::fit(data, {}, &why);
    ASSERT_TRUE(fit) << why.toStdString();
    EXPECT_TRUE(fit->converged);
    // Sampling errors as for the analysis of variance of g genotype means
    // with covariance P = G + R / r: var(Ĝab) ≈ (Paa Pbb + Pab²) / (g − 1).
    const double p11 = g11 + r11 / replications, p12 = g12 + r12 / replications, p22 = g22 + r22 / replications;
    const double se11 = std::sqrt(2.0 / (genotypes - 1)) * p11;
    const double se22 = std::sqrt(2.0 / (genotypes - 1)) * p22;
    // For a = b the formula becomes 2·Paa²/(g − 1). p11 = 2 + 1/4 = 2.25 gives se11 =
    // √(2/199)·2.25 ≈ 0.226, so G(1,1) may lie within about 0.68 of 2.
    const double se12 = std::sqrt((p11 * p22 + p12 * p12) / (genotypes - 1));
    EXPECT_NEAR(fit->G(1, 1), g11, 3 * se11);
    EXPECT_NEAR(fit->G(2, 2), g22, 3 * se22);
    EXPECT_NEAR(fit->G(1, 2), g12, 3 * se12);
    // R is checked against fixed tolerances rather than a sampling formula.
    EXPECT_NEAR(fit->R(1, 1), r11, 0.2);
    EXPECT_NEAR(fit->R(1, 2), r12, 0.15);
    EXPECT_NEAR(fit->R(2, 2), r22, 0.15);
}

struct RefusalCase {
    const char *name;
    MixedModelData data;
    const char *why;
};

// Each genotype gets exactly one plot. Trait 2, when present, is always missing, and the other
// values are g² + 0.5k.
MixedModelData oneRepTrial(int genotypes, int traits)
{
    MixedModelData data;
    data.traitCount = traits;
    data.genotypeCount = genotypes;
    data.fixedEffectCount = 1;
    for (int g = 0; g < genotypes; ++g) {
        data.genotype.push_back(g);
        data.environment.push_back(0);
        data.fixedEffect.push_back(0);
        data.block.push_back(-1);
        for (int k = 0; k < traits; ++k)
            data.values.push_back(k == 1 ? kMissing : g * g + 0.5 * k);
    }
    return data;
}

TEST(RemlFit, RefusesModelsItCannotFit)
{
    MixedModelData twoReps = generateTrial(kSingle);
    MixedModelData noTrait2 = generateTrial(kBivariate);
    for (size_t p = 0; p < noTrait2.genotype.size(); ++p)
        noTrait2.values[p * 2 + 1] = kMissing;
    MixedModelData oneGenotype = twoReps;
    // All plots are assigned to genotype 0, and the count is set to match.
    oneGenotype.genotypeCount = 1;
    std::fill(oneGenotype.genotype.begin(), oneGenotype.genotype.end(), 0);
    MixedModelData broken = twoReps;
    // kSingle has 3 fixed-effect levels, 0 to 2, so level 7 on plot 3 is out of range.
    broken.fixedEffect[3] = 7;
    const std::vector<RefusalCase> cases = {
        {"a trait with no value", noTrait2, "Trait 2 has no value."},
        {"one genotype", oneGenotype, "The model needs at least two genotypes."},
        {"one plot per genotype", oneRepTrial(6, 1), "No degrees of freedom are left for the residuals of trait 1."},
        {"indices out of range", broken, "The plot records of the model do not fit together."},
    };
    for (const RefusalCase &c : cases) {
        SCOPED_TRACE(c.name);
        QString why;
        // Each refusal returns an empty optional and sets why to the exact text given.
        EXPECT_FALSE(RemlFit::fit(c.data, {}, &why));
        EXPECT_EQ(why, QString::fromUtf8(c.why));
    }
}

TEST(RemlFit, CancelsWhenProgressSaysSo)
{
    const MixedModelData data = generateTrial(kJoint);
    std::vector<int> seen;
    RemlOptions options;
    // progress receives the iteration number, starting at 1, and the fit continues while it
    // returns true. Returning false at iteration 2 stops the fit there, so it is called exactly
    // twice.
    options.progress = [&seen](int iteration) {
        seen.push_back(iteration);
        return iteration < 2;
    };
    QString why;
    const std::optional<RemlFit> fit = RemlFit::fit(data, options, &why);
    // A cancelled fit still returns a result, marked cancelled and not converged.
    ASSERT_TRUE(fit) << why.toStdString();
    EXPECT_TRUE(fit->cancelled);
    EXPECT_FALSE(fit->converged);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(RemlFit, ReportsNotConvergedWhenIterationsRunOut)
{
    RemlOptions options;
    // With the limit at one iteration, the joint trial does not converge. The fit still returns a
    // result, with iterations = 1.
    options.maxIterations = 1;
    QString why;
    const std::optional<RemlFit> fit = RemlFit::fit(generateTrial(kJoint), options, &why);
    ASSERT_TRUE(fit) << why.toStdString();
    EXPECT_FALSE(fit->converged);
    EXPECT_EQ(fit->iterations, 1);
}

} // namespace
} // namespace zev::test

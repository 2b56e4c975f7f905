#include "MixedTestData.h"
#include "mixed/RemlFit.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

namespace zev::test {
namespace {

/// A balanced complete trial in one environment: g genotypes × r
/// replications, values from a fixed formula with genotype and
/// replication effects and a scrambled error.
MixedModelData balancedTrial(int traits, int genotypes, int replications, uint64_t seed)
{
    TestRandom random(seed);
    std::vector<TestPlot> plots;
    std::vector<double> genotypeEffect(static_cast<size_t>(genotypes * traits));
    for (double &e : genotypeEffect)
        e = 2.0 * random.normal();
    for (int rep = 0; rep < replications; ++rep)
        for (int g = 0; g < genotypes; ++g) {
            std::vector<double> values;
            const double shared = random.normal();
            for (int k = 0; k < traits; ++k)
                values.push_back(10.0 * (k + 1) + rep + genotypeEffect[static_cast<size_t>(g * traits + k)]
                                 + 0.6 * shared + random.normal());
            plots.push_back({g, 0, rep, -1, values});
        }
    return makeData(traits, genotypes, 1, replications, 0, plots);
}

/// The analysis of variance of a balanced complete trial worked from its
/// definition: G = (MPG − MPE)/r, R = MPE.
void anovaEstimates(const MixedModelData &data, int genotypes, int replications, Eigen::MatrixXd *G, Eigen::MatrixXd *R)
{
    const int t = data.traitCount;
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
    ASSERT_GT(Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(G).eigenvalues().minCoeff(), 0.0);
    QString why;
    const std::optional<RemlFit> fit = RemlFit::fit(data, {}, &why);
    ASSERT_TRUE(fit) << why.toStdString();
    EXPECT_TRUE(fit->converged);
    for (int a = 0; a < traits; ++a)
        for (int b = 0; b < traits; ++b) {
            EXPECT_NEAR(fit->G(a + 1, b + 1), G(a, b), 1e-9 * std::abs(G(a, a))) << a << b;
            EXPECT_NEAR(fit->R(a + 1, b + 1), R(a, b), 1e-9 * std::abs(R(a, a))) << a << b;
        }
    EXPECT_TRUE(fit->boundaries.empty());
}

} // namespace
} // namespace zev::test

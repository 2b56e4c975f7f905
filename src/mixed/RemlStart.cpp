#include "RemlStart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace zev {

namespace {

constexpr double kEigenvalueFloor = 0.02; ///< on the scale of each trait's variance within replications
constexpr double kBlockShare = 0.1;       ///< of R, for the blocks

/// The plots' deviations from their replication means, t × plots, NaN where
/// the value is missing.
Eigen::MatrixXd replicationDeviations(const MixedModelData &data)
{
    const int t = data.traitCount;
    Eigen::MatrixXd sums = Eigen::MatrixXd::Zero(t, data.fixedEffectCount);
    Eigen::MatrixXd counts = Eigen::MatrixXd::Zero(t, data.fixedEffectCount);
    for (int p = 0; p < data.plotCount(); ++p)
        for (int k = 0; k < t; ++k)
            if (!std::isnan(data.value(p, k))) {
                sums(k, data.fixedEffect[p]) += data.value(p, k);
                counts(k, data.fixedEffect[p]) += 1.0;
            }
    Eigen::MatrixXd deviations(t, data.plotCount());
    for (int p = 0; p < data.plotCount(); ++p)
        for (int k = 0; k < t; ++k)
            deviations(k, p) = data.value(p, k) - sums(k, data.fixedEffect[p]) / counts(k, data.fixedEffect[p]);
    return deviations;
}

/// Σ x xᵀ over vectors with gaps, and per pair of traits how many had both.
struct PairwiseSums {
    Eigen::MatrixXd products;
    Eigen::MatrixXd counts;
    explicit PairwiseSums(int t)
        : products(Eigen::MatrixXd::Zero(t, t))
        , counts(Eigen::MatrixXd::Zero(t, t))
    {
    }
    template <typename Vector>
    void add(const Vector &x)
    {
        for (int a = 0; a < x.size(); ++a)
            for (int b = 0; b < x.size(); ++b)
                if (!std::isnan(x[a]) && !std::isnan(x[b])) {
                    products(a, b) += x[a] * x[b];
                    counts(a, b) += 1.0;
                }
    }
    /// Σ x xᵀ / (count − lost) pairwise; empty where no degree of freedom is left.
    std::optional<Eigen::MatrixXd> covariance(const Eigen::MatrixXd &lost) const
    {
        const Eigen::MatrixXd df = counts - lost;
        if ((df.array() < 1.0).any())
            return std::nullopt;
        return Eigen::MatrixXd(products.array() / df.array());
    }
};

/// The means of groups of plots (t × groups, NaN where a group lacks the
/// trait), how many groups have both traits, and the average over them of
/// n_ab / (n_a n_b): the share of R in the covariance of two group means.
struct GroupMeans {
    Eigen::MatrixXd means;
    Eigen::MatrixXd groupsWithPair;
    Eigen::MatrixXd residualShare;
};

GroupMeans groupMeans(const Eigen::MatrixXd &deviations, const std::vector<int> &groupOf, int groups)
{
    const int t = static_cast<int>(deviations.rows());
    Eigen::MatrixXd sums = Eigen::MatrixXd::Zero(t, groups);
    Eigen::MatrixXd counts = Eigen::MatrixXd::Zero(t, groups);
    Eigen::MatrixXd pairCounts = Eigen::MatrixXd::Zero(t * t, groups);
    for (Eigen::Index p = 0; p < deviations.cols(); ++p) {
        const int g = groupOf[static_cast<size_t>(p)];
        for (int a = 0; a < t; ++a) {
            if (std::isnan(deviations(a, p)))
                continue;
            sums(a, g) += deviations(a, p);
            counts(a, g) += 1.0;
            for (int b = 0; b < t; ++b)
                if (!std::isnan(deviations(b, p)))
                    pairCounts(a * t + b, g) += 1.0;
        }
    }
    GroupMeans result;
    result.means = sums.array() / counts.array(); // NaN where empty
    result.groupsWithPair = Eigen::MatrixXd::Zero(t, t);
    result.residualShare = Eigen::MatrixXd::Zero(t, t);
    for (int g = 0; g < groups; ++g)
        for (int a = 0; a < t; ++a)
            for (int b = 0; b < t; ++b)
                if (counts(a, g) > 0.0 && counts(b, g) > 0.0) {
                    result.groupsWithPair(a, b) += 1.0;
                    result.residualShare(a, b) += pairCounts(a * t + b, g) / (counts(a, g) * counts(b, g));
                }
    result.residualShare = result.residualShare.array() / result.groupsWithPair.array().max(1.0);
    return result;
}

/// Raises the eigenvalues of m, on the scale of the traits' variances, to
/// the floor; its Cholesky factor.
Eigen::MatrixXd floorFactor(const Eigen::MatrixXd &m, const Eigen::VectorXd &scale)
{
    const Eigen::MatrixXd scaled = scale.cwiseInverse().asDiagonal() * m * scale.cwiseInverse().asDiagonal();
    Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eigen(0.5 * (scaled + scaled.transpose()));
    const Eigen::VectorXd values = eigen.eigenvalues().cwiseMax(kEigenvalueFloor);
    const Eigen::MatrixXd floored = eigen.eigenvectors() * values.asDiagonal() * eigen.eigenvectors().transpose();
    const Eigen::MatrixXd covariance = scale.asDiagonal() * floored * scale.asDiagonal();
    return Eigen::LLT<Eigen::MatrixXd>(0.5 * (covariance + covariance.transpose())).matrixL();
}

/// GE from the cell means around their genotype's mean, less the share of R
/// they carry; the cells are genotype × environment, environment fastest.
std::optional<Eigen::MatrixXd> genotypeEnvironmentMoment(const MixedModelData &data, const GroupMeans &cells,
                                                         const GroupMeans &genotypes, const Eigen::MatrixXd &R)
{
    const int t = data.traitCount;
    PairwiseSums around(t);
    Eigen::MatrixXd genotypesWithPair = Eigen::MatrixXd::Zero(t, t);
    Eigen::MatrixXd seen(t, t);
    for (int g = 0; g < data.genotypeCount; ++g) {
        seen.setZero();
        for (int e = 0; e < data.environmentCount; ++e) {
            const Eigen::VectorXd x = cells.means.col(g * data.environmentCount + e) - genotypes.means.col(g);
            around.add(x);
            for (int a = 0; a < t; ++a)
                for (int b = 0; b < t; ++b)
                    if (!std::isnan(x[a]) && !std::isnan(x[b]))
                        seen(a, b) = 1.0;
        }
        genotypesWithPair += seen;
    }
    std::optional<Eigen::MatrixXd> GE = around.covariance(genotypesWithPair);
    if (GE)
        *GE -= R.cwiseProduct(cells.residualShare);
    return GE;
}

std::optional<Eigen::VectorXd> momentStart(const MixedModelLayout &layout, const RemlLikelihood &likelihood)
{
    const MixedModelData &data = layout.data();
    const int t = data.traitCount;
    const bool environments = likelihood.hasComponent(RemlLikelihood::GE);
    const Eigen::MatrixXd deviations = replicationDeviations(data);

    // The cells: genotype × environment, or the genotypes in one environment.
    const int cellCount = data.genotypeCount * (environments ? data.environmentCount : 1);
    std::vector<int> cellOf(static_cast<size_t>(data.plotCount()));
    for (int p = 0; p < data.plotCount(); ++p)
        cellOf[static_cast<size_t>(p)] = data.genotype[p] * (environments ? data.environmentCount : 1)
            + (environments ? data.environment[p] : 0);
    const GroupMeans cells = groupMeans(deviations, cellOf, cellCount);
    PairwiseSums within(t);
    for (int p = 0; p < data.plotCount(); ++p)
        within.add(deviations.col(p) - cells.means.col(cellOf[static_cast<size_t>(p)]));
    std::optional<Eigen::MatrixXd> R = within.covariance(cells.groupsWithPair);
    if (!R)
        return std::nullopt;

    const GroupMeans genotypes = groupMeans(deviations, data.genotype, data.genotypeCount);
    PairwiseSums between(t);
    for (int g = 0; g < data.genotypeCount; ++g)
        between.add(genotypes.means.col(g));
    std::optional<Eigen::MatrixXd> G = between.covariance(Eigen::MatrixXd::Ones(t, t));
    if (!G)
        return std::nullopt;
    *G -= R->cwiseProduct(genotypes.residualShare);

    std::array<Eigen::MatrixXd, RemlLikelihood::ComponentCount> covariances;
    if (environments) {
        std::optional<Eigen::MatrixXd> GE = genotypeEnvironmentMoment(data, cells, genotypes, *R);
        if (!GE)
            return std::nullopt;
        // A genotype's mean carries GE over its environments: 1/e of it.
        int filled = 0;
        for (Eigen::Index c = 0; c < cells.means.cols(); ++c)
            filled += cells.means.col(c).array().isFinite().any();
        *G -= *GE * (static_cast<double>(data.genotypeCount) / filled);
        covariances[RemlLikelihood::GE] = *GE;
    }
    covariances[RemlLikelihood::G] = *G;
    covariances[RemlLikelihood::R] = *R;
    if (likelihood.hasComponent(RemlLikelihood::B))
        covariances[RemlLikelihood::B] = kBlockShare * *R;

    const Eigen::VectorXd scale = (R->diagonal() + G->diagonal().cwiseMax(0.0)).cwiseMax(1e-300).cwiseSqrt();
    std::array<Eigen::MatrixXd, RemlLikelihood::ComponentCount> factors;
    for (int c = 0; c < RemlLikelihood::ComponentCount; ++c) {
        if (!likelihood.hasComponent(c))
            continue;
        if (!covariances[c].allFinite())
            return std::nullopt;
        factors[c] = floorFactor(covariances[c], scale);
        if (!factors[c].allFinite())
            return std::nullopt;
    }
    return likelihood.pack(factors);
}

/// The fallback: the covariances of the traits within replications
/// (pairwise over the plots that have both), half to the residuals and the
/// other half shared by the random terms.
Eigen::VectorXd splitStart(const MixedModelLayout &layout, const RemlLikelihood &likelihood)
{
    const MixedModelData &data = layout.data();
    const int t = data.traitCount;
    const Eigen::MatrixXd deviations = replicationDeviations(data); // NaN where missing
    Eigen::MatrixXd products = Eigen::MatrixXd::Zero(t, t);
    Eigen::MatrixXd pairs = Eigen::MatrixXd::Zero(t, t);
    for (int p = 0; p < data.plotCount(); ++p) {
        const auto deviation = deviations.col(p);
        for (int a = 0; a < t; ++a)
            for (int b = 0; b < t; ++b)
                if (!std::isnan(deviation[a]) && !std::isnan(deviation[b])) {
                    products(a, b) += deviation[a] * deviation[b];
                    pairs(a, b) += 1.0;
                }
    }
    Eigen::MatrixXd covariance = Eigen::MatrixXd::Zero(t, t);
    for (int a = 0; a < t; ++a)
        covariance(a, a) = pairs(a, a) > 1.0 && products(a, a) > 0.0 ? products(a, a) / (pairs(a, a) - 1.0) : 1.0;
    for (int a = 0; a < t; ++a)
        for (int b = 0; b < t; ++b)
            if (a != b && pairs(a, b) > 1.0) {
                // Correlations shrunk by a tenth keep the start inside the cone.
                const double r = products(a, b) / (pairs(a, b) - 1.0) / std::sqrt(covariance(a, a) * covariance(b, b));
                covariance(a, b) = 0.9 * std::clamp(r, -1.0, 1.0) * std::sqrt(covariance(a, a) * covariance(b, b));
            }
    Eigen::LLT<Eigen::MatrixXd> llt(covariance);
    if (llt.info() != Eigen::Success)
        llt.compute(Eigen::MatrixXd(covariance.diagonal().asDiagonal()));
    const Eigen::MatrixXd factor = llt.matrixL();
    int randomTerms = 0;
    for (int c = RemlLikelihood::G; c <= RemlLikelihood::B; ++c)
        randomTerms += likelihood.hasComponent(c);
    std::array<Eigen::MatrixXd, RemlLikelihood::ComponentCount> factors;
    factors[RemlLikelihood::R] = std::sqrt(0.5) * factor;
    for (int c = RemlLikelihood::G; c <= RemlLikelihood::B; ++c)
        factors[c] = std::sqrt(0.5 / randomTerms) * factor;
    return likelihood.pack(factors);
}

} // namespace

Eigen::VectorXd RemlStart::values(const MixedModelLayout &layout, const RemlLikelihood &likelihood)
{
    if (std::optional<Eigen::VectorXd> moments = momentStart(layout, likelihood))
        return *moments;
    return splitStart(layout, likelihood);
}

} // namespace zev

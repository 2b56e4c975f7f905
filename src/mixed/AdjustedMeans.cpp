/*
 * Computes genotype adjusted means with genotypes fixed. It removes unobserved equations and one
 * reference genotype per trait, and scales the GE and block terms by factors of their covariances.
 * It then builds the right-hand side from plot values weighted by the residual inverses, solves
 * the mixed model equations, and adds each trait's average intercept to the genotype solutions. If
 * the residual pattern inverses or the factorisation fail, every mean stays NaN.
 */
#include "AdjustedMeans.h"

#include "MixedModelEquations.h"
#include "RemlLikelihood.h"

#include <cmath>
#include <limits>

namespace zev {

namespace {

/// A Cholesky factor of a positive semi-definite matrix (a singular one is
/// factored through its eigen-decomposition: only L Lᵀ matters).
Eigen::MatrixXd factorOf(const Eigen::MatrixXd &covariance)
{
    Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eigen(covariance);
    // Clipping at 0.0 keeps a slightly negative eigenvalue from rounding out of the square root. F
    // = V·diag(√λ) then gives F Fᵀ = V diag(λ) Vᵀ. For example, λ = (4, −1e-12) scales the
    // eigenvector columns by 2 and 0.
    return eigen.eigenvectors() * eigen.eigenvalues().cwiseMax(0.0).cwiseSqrt().asDiagonal();
}

} // namespace

std::vector<std::vector<double>> AdjustedMeans::compute(const MixedModelLayout &layout, const Eigen::MatrixXd &GE,
                                                        const Eigen::MatrixXd &B, const Eigen::MatrixXd &R)
{
    const int t = layout.traitCount();
    const int genotypes = layout.termSize(MixedModelLayout::Genotype);
    const int firstGenotype = layout.firstLevel(MixedModelLayout::Genotype);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Every entry starts as NaN, so an early return or a trait a genotype was never measured on
    // leaves NaN.
    std::vector<std::vector<double>> means(static_cast<size_t>(genotypes), std::vector<double>(static_cast<size_t>(t), nan));

    // Equations without data, and per trait one genotype (the first
    // measured) whose effect the intercepts absorb, are taken out.
    std::vector<char> removed(static_cast<size_t>(layout.levelCount()) * t, 0);
    // Only levels below firstGenotype + genotypes are dropped here, per trait, when they have no
    // observation; later levels are never removed.
    for (int level = 0; level < firstGenotype + genotypes; ++level)
        for (int k = 0; k < t; ++k)
            removed[static_cast<size_t>(level) * t + k] = layout.observedCount(level, k) == 0;
    // The first genotype with data on trait k becomes the reference. For example, genotypes 0 and
    // 1 unmeasured on k and genotype 2 measured make 2 the reference, and its effect goes into the
    // intercepts.
    for (int k = 0; k < t; ++k)
        for (int level = firstGenotype; level < firstGenotype + genotypes; ++level)
            if (layout.observedCount(level, k) > 0) {
                removed[static_cast<size_t>(level) * t + k] = 1;
                break;
            }
    MixedModelEquations equations(layout, {false, false, true, true}, removed);

    std::vector<Eigen::MatrixXd> inverses;
    std::vector<double> logDeterminants;
    // There is one inverse per plot pattern; failure leaves all means NaN.
    if (!RemlLikelihood::patternInverses(layout, R, &inverses, &logDeterminants))
        return means;
    const Eigen::MatrixXd factorGE = factorOf(GE);
    const Eigen::MatrixXd factorB = factorOf(B);
    MixedModelEquations::Scales scales{nullptr, nullptr, &factorGE, &factorB};
    if (!equations.factorize(scales, inverses))
        return means;

    const MixedModelData &data = layout.data();
    Eigen::MatrixXd right = Eigen::MatrixXd::Zero(t, layout.levelCount());
    for (int p = 0; p < layout.plotCount(); ++p) {
        // A missing value enters as 0.0 before it is weighted by its pattern's inverse.
        Eigen::VectorXd y = Eigen::VectorXd::Zero(t);
        for (int k = 0; k < t; ++k)
            if (!std::isnan(data.value(p, k)))
                y[k] = data.value(p, k);
        const Eigen::VectorXd weighted = inverses[static_cast<size_t>(layout.plotPattern(p))] * y;
        for (int level : layout.plotLevels(p))
            if (level >= 0)
                right.col(level) += weighted;
    }
    for (int level = 0; level < layout.levelCount(); ++level) {
        const int term = layout.termOf(level);
        // GE and block equations use effects scaled by the factors given in scales, so their
        // right-hand side is premultiplied by Fᵀ to match.
        if (term == MixedModelLayout::GenotypeEnvironment)
            right.col(level) = factorGE.transpose() * right.col(level);
        else if (term == MixedModelLayout::Block)
            right.col(level) = factorB.transpose() * right.col(level);
        // Removed equations get a zero right-hand side.
        for (int k = 0; k < t; ++k)
            if (removed[static_cast<size_t>(level) * t + k])
                right(k, level) = 0.0;
    }
    // right is column-major t × levels, so the flat vector lists traits fastest (entry level·t +
    // k), the same indexing as removed.
    const Eigen::Map<const Eigen::VectorXd> rhs(right.data(), right.size());
    const Eigen::VectorXd solved = equations.solve(rhs);
    const Eigen::Map<const Eigen::MatrixXd> solution(solved.data(), t, layout.levelCount());

    // The average intercept: over environments, of the environment's replications.
    const int fixedCount = layout.termSize(MixedModelLayout::Fixed);
    // Each fixed level maps to the environment of a plot that uses it; a level no plot uses stays
    // in environment 0.
    std::vector<int> environmentOf(static_cast<size_t>(fixedCount), 0);
    for (int p = 0; p < layout.plotCount(); ++p)
        environmentOf[static_cast<size_t>(data.fixedEffect[p])] = data.environment[p];
    std::vector<double> intercept(static_cast<size_t>(t), 0.0);
    // Example: environment 0 with intercepts 10 and 12 and environment 1 with 14 give (11 + 14) /
    // 2 = 12.5. A genotype solution of 1.5 then gives a mean of 14.
    for (int k = 0; k < t; ++k) {
        std::vector<double> sum(static_cast<size_t>(data.environmentCount), 0.0);
        std::vector<int> count(static_cast<size_t>(data.environmentCount), 0);
        for (int f = 0; f < fixedCount; ++f)
            if (!removed[static_cast<size_t>(f) * t + k]) {
                sum[static_cast<size_t>(environmentOf[static_cast<size_t>(f)])] += solution(k, f);
                ++count[static_cast<size_t>(environmentOf[static_cast<size_t>(f)])];
            }
        double total = 0.0;
        int environments = 0;
        // Removed fixed levels, and environments left with none, are skipped, so each environment
        // weighs equally whatever its number of replications.
        for (int e = 0; e < data.environmentCount; ++e)
            if (count[static_cast<size_t>(e)] > 0) {
                total += sum[static_cast<size_t>(e)] / count[static_cast<size_t>(e)];
                ++environments;
            }
        intercept[static_cast<size_t>(k)] = total / environments;
    }
    for (int i = 0; i < genotypes; ++i)
        for (int k = 0; k < t; ++k)
            if (layout.observedCount(firstGenotype + i, k) > 0)
                means[static_cast<size_t>(i)][static_cast<size_t>(k)] = solution(k, firstGenotype + i) + intercept[static_cast<size_t>(k)];
    return means;
}

} // namespace zev

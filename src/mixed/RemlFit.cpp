// The multivariate REML fit of a trial's linear mixed model.
//
// Algorithm: Newton's method on the Cholesky factors of G, GE, B and R (the
// parameterisation lme4 uses for its random terms), with the average
// information matrix plus the exact second-order term of the map L → L Lᵀ as
// the Hessian, a Levenberg–Marquardt damping that guarantees every accepted
// step lowers −2 log L, and the gradient taken exactly from a selected
// inverse of the sparse mixed model equations.
//
// Why: the factors keep every estimate positive semi-definite without any
// clipping, and the equations stay positive definite when a covariance is
// singular, so a variance that belongs on 0 simply goes there. Average
// information needs one solve per parameter and converges in a handful of
// iterations where EM needs hundreds; the second-order term keeps the
// convergence quadratic on the boundary, where average information alone in
// the factors would lose all curvature. The sparse Cholesky factorisation of
// the equations (BlockCholesky: supernodes of trait-by-trait blocks after a
// fill-reducing ordering of the effect levels) makes
// the cost grow with the number of plots and not with its cube. Iterations
// stop when the Newton decrement (the predicted fall of −2 log L) is below
// 1e−11, far below the 1e−6 the estimates are reported to.
#include "RemlFit.h"

#include "AdjustedMeans.h"
#include "MixedModelLayout.h"
#include "RemlLikelihood.h"
#include "RemlStart.h"

#include <algorithm>
#include <cmath>

namespace zev {

namespace {

constexpr double kDecrementTolerance = 1e-11;
constexpr double kBoundaryVariance = 1e-9; ///< relative to the trait's total variance
constexpr double kBoundaryCorrelation = 1e-6;

bool refuse(QString *why, const QString &text)
{
    if (why)
        *why = text;
    return false;
}

bool checkData(const MixedModelData &data, const MixedModelLayout &layout, QString *why)
{
    if (data.traitCount < 1)
        return refuse(why, QStringLiteral("The model has no trait to analyse."));
    if (data.genotypeCount < 2)
        return refuse(why, QStringLiteral("The model needs at least two genotypes."));
    const int firstGenotype = layout.firstLevel(MixedModelLayout::Genotype);
    for (int k = 0; k < data.traitCount; ++k) {
        int values = 0;
        int fixed = 0;
        int genotypes = 0;
        for (int f = 0; f < data.fixedEffectCount; ++f) {
            values += layout.observedCount(f, k);
            fixed += layout.observedCount(f, k) > 0;
        }
        for (int g = 0; g < data.genotypeCount; ++g)
            genotypes += layout.observedCount(firstGenotype + g, k) > 0;
        if (values == 0)
            return refuse(why, QStringLiteral("Trait %1 has no value.").arg(k + 1));
        if (genotypes < 2)
            return refuse(why, QStringLiteral("Trait %1 was measured on fewer than two genotypes.").arg(k + 1));
        if (values - fixed - (genotypes - 1) <= 0)
            return refuse(why, QStringLiteral("No degrees of freedom are left for the residuals of trait %1.").arg(k + 1));
    }
    return true;
}

bool checkShape(const MixedModelData &data, QString *why)
{
    const size_t plots = data.genotype.size();
    const bool sizes = data.environment.size() == plots && data.fixedEffect.size() == plots
        && data.block.size() == plots && data.values.size() == plots * static_cast<size_t>(std::max(data.traitCount, 0));
    bool indices = sizes;
    for (size_t p = 0; p < plots && indices; ++p)
        indices = data.genotype[p] >= 0 && data.genotype[p] < data.genotypeCount && data.environment[p] >= 0
            && data.environment[p] < data.environmentCount && data.fixedEffect[p] >= 0
            && data.fixedEffect[p] < data.fixedEffectCount
            && (data.blockCount == 0 || (data.block[p] >= 0 && data.block[p] < data.blockCount));
    if (!indices)
        return refuse(why, QStringLiteral("The plot records of the model do not fit together."));
    return true;
}

/// The damped Newton step: (H + λ D) δ = −g, D the diagonal of H kept away
/// from 0. Empty when the damped matrix is not positive definite.
std::optional<Eigen::VectorXd> newtonStep(const Eigen::MatrixXd &hessian, const Eigen::VectorXd &gradient, double lambda)
{
    Eigen::MatrixXd damped = hessian;
    const double largest = hessian.diagonal().cwiseAbs().maxCoeff();
    for (int i = 0; i < damped.rows(); ++i)
        damped(i, i) += lambda * std::max(std::abs(hessian(i, i)), 1e-10 * largest + 1e-300);
    Eigen::LLT<Eigen::MatrixXd> llt(damped);
    if (llt.info() != Eigen::Success)
        return std::nullopt;
    Eigen::VectorXd step = -llt.solve(gradient);
    if (!step.allFinite())
        return std::nullopt;
    return step;
}

Matrix toMatrix(const Eigen::MatrixXd &m)
{
    Matrix result(static_cast<int>(m.rows()), static_cast<int>(m.cols()));
    for (int i = 0; i < m.rows(); ++i)
        for (int j = 0; j < m.cols(); ++j)
            result(i + 1, j + 1) = m(i, j);
    return result;
}

QString componentWords(int component)
{
    switch (component) {
    case RemlLikelihood::G:
        return QStringLiteral("genotypic");
    case RemlLikelihood::GE:
        return QStringLiteral("genotype × environment");
    case RemlLikelihood::B:
        return QStringLiteral("block");
    default:
        return QStringLiteral("residual");
    }
}

QString componentName(int component)
{
    static const char *names[] = {"G", "GE", "B", "R"};
    return QString::fromLatin1(names[component]);
}

/// Sets variances that are 0 to within rounding exactly to 0 (with their
/// covariances) and reports them and correlations at ±1.
void findBoundaries(std::array<Eigen::MatrixXd, RemlLikelihood::ComponentCount> &covariances,
                    const RemlLikelihood &likelihood, std::vector<RemlBoundary> *boundaries)
{
    const int t = static_cast<int>(covariances[RemlLikelihood::R].rows());
    for (int c = 0; c < RemlLikelihood::ComponentCount; ++c) {
        if (!likelihood.hasComponent(c))
            continue;
        Eigen::MatrixXd &m = covariances[c];
        for (int a = 0; a < t; ++a) {
            double total = 0.0;
            for (const auto &other : covariances)
                total += other(a, a);
            if (m(a, a) > kBoundaryVariance * total)
                continue;
            m.row(a).setZero();
            m.col(a).setZero();
            boundaries->push_back({componentName(c), a, a,
                                   QStringLiteral("The %1 variance of trait %2 is estimated at 0, on the boundary of "
                                                  "its range.")
                                       .arg(componentWords(c))
                                       .arg(a + 1)});
        }
        for (int a = 0; a < t; ++a)
            for (int b = a + 1; b < t; ++b) {
                if (m(a, a) <= 0.0 || m(b, b) <= 0.0)
                    continue;
                const double r = m(a, b) / std::sqrt(m(a, a) * m(b, b));
                if (std::abs(r) < 1.0 - kBoundaryCorrelation)
                    continue;
                boundaries->push_back({componentName(c), a, b,
                                       QStringLiteral("The %1 correlation of traits %2 and %3 is estimated at %4, on "
                                                      "the boundary of its range.")
                                           .arg(componentWords(c))
                                           .arg(a + 1)
                                           .arg(b + 1)
                                           .arg(r > 0 ? QStringLiteral("+1") : QStringLiteral("−1"))});
            }
    }
}

/// One Newton step from θ: undamped on the full Hessian approximation, or
/// on the average information where that is not positive definite, damped
/// more and more until −2 log L falls. finalStep: the undamped step
/// predicted a fall below the tolerance, or no step can lower −2 log L by
/// more than rounding: the fit has converged. Neither accepted nor final:
/// the damping ran out (the fit stops, not converged).
struct StepOutcome {
    bool accepted = false;
    bool finalStep = false;
};

StepOutcome takeStep(RemlLikelihood &likelihood, Eigen::VectorXd &theta)
{
    StepOutcome outcome;
    const double deviance = likelihood.deviance();
    const Eigen::VectorXd gradient = likelihood.gradient();
    const Eigen::MatrixXd full = likelihood.hessian();
    const Eigen::MatrixXd information = likelihood.averageInformation();
    const double slack = 1e-12 * std::max(1.0, std::abs(deviance));
    double lambda = 0.0;
    bool useFull = true;
    for (int attempt = 0; attempt < 40; ++attempt) {
        std::optional<Eigen::VectorXd> step = newtonStep(useFull ? full : information, gradient, lambda);
        if (!step && useFull && lambda == 0.0) {
            useFull = false;
            step = newtonStep(information, gradient, lambda);
        }
        if (!step) {
            lambda = lambda == 0.0 ? 1e-3 : lambda * 10.0;
            continue;
        }
        const double decrement = -gradient.dot(*step);
        if (lambda == 0.0 && decrement < kDecrementTolerance)
            outcome.finalStep = true;
        const Eigen::VectorXd candidate = theta + *step;
        if (likelihood.evaluate(candidate, false) && likelihood.deviance() <= deviance + slack) {
            theta = candidate;
            outcome.accepted = true;
            return outcome;
        }
        if (decrement < 1e-3 * kDecrementTolerance)
            outcome.finalStep = true; // nothing left to gain within rounding
        if (outcome.finalStep)
            return outcome;
        lambda = lambda == 0.0 ? 1e-3 : lambda * 10.0;
    }
    return outcome;
}

struct Iteration {
    bool converged = false;
    bool cancelled = false;
    int iterations = 0;
};

/// Newton iterations from θ until the predicted fall of −2 log L is negligible.
std::optional<Iteration> iterate(RemlLikelihood &likelihood, Eigen::VectorXd &theta, const RemlOptions &options)
{
    Iteration state;
    if (!likelihood.evaluate(theta, true))
        return std::nullopt;
    while (state.iterations < options.maxIterations) {
        const StepOutcome outcome = takeStep(likelihood, theta);
        ++state.iterations;
        // After an accepted step the likelihood stands at the new θ.
        if (outcome.accepted)
            likelihood.derive();
        else if (!likelihood.evaluate(theta, true))
            return std::nullopt;
        if (options.progress && !options.progress(state.iterations)) {
            state.cancelled = true;
            return state;
        }
        if (outcome.finalStep || !outcome.accepted) {
            state.converged = outcome.finalStep;
            break;
        }
    }
    return state;
}

} // namespace

std::optional<RemlFit> RemlFit::fit(const MixedModelData &data, const RemlOptions &options, QString *why)
{
    if (!checkShape(data, why))
        return std::nullopt;
    const MixedModelLayout layout(data);
    if (!checkData(data, layout, why))
        return std::nullopt;
    RemlLikelihood likelihood(layout);
    Eigen::VectorXd theta = RemlStart::values(layout, likelihood);
    const std::optional<Iteration> state = iterate(likelihood, theta, options);
    if (!state) {
        refuse(why, QStringLiteral("The mixed model could not be fitted: its equations became singular."));
        return std::nullopt;
    }
    RemlFit fit;
    fit.iterations = state->iterations;
    if (state->cancelled) {
        fit.cancelled = true;
        return fit;
    }
    fit.converged = state->converged;
    fit.logLikelihood = -0.5 * likelihood.deviance();

    const int t = data.traitCount;
    std::array<Eigen::MatrixXd, RemlLikelihood::ComponentCount> covariances = likelihood.unpack(theta);
    for (auto &c : covariances)
        c = c * c.transpose();
    findBoundaries(covariances, likelihood, &fit.boundaries);
    fit.G = toMatrix(covariances[RemlLikelihood::G]);
    fit.R = toMatrix(covariances[RemlLikelihood::R]);
    if (likelihood.hasComponent(RemlLikelihood::GE))
        fit.GE = toMatrix(covariances[RemlLikelihood::GE]);
    if (likelihood.hasComponent(RemlLikelihood::B))
        fit.B = toMatrix(covariances[RemlLikelihood::B]);

    const int firstGenotype = layout.firstLevel(MixedModelLayout::Genotype);
    fit.blups.assign(static_cast<size_t>(data.genotypeCount), std::vector<double>(static_cast<size_t>(t), 0.0));
    for (int g = 0; g < data.genotypeCount; ++g)
        for (int k = 0; k < t; ++k)
            fit.blups[static_cast<size_t>(g)][static_cast<size_t>(k)] = likelihood.effects()(k, firstGenotype + g);
    fit.adjustedMeans = AdjustedMeans::compute(layout, covariances[RemlLikelihood::GE], covariances[RemlLikelihood::B],
                                               covariances[RemlLikelihood::R]);
    return fit;
}

} // namespace zev

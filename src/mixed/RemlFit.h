#pragma once

#include "MixedModelData.h"
#include "matrix/Matrix.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace zev {

/// What a fit should do beyond the defaults.
struct RemlOptions {
    int maxIterations = 200;
    /// Called after each iteration with its number; returning false cancels
    /// the fit (RemlFit::fit then returns a fit with cancelled set and
    /// nothing else to be trusted).
    std::function<bool(int iteration)> progress;
};

/// A variance component on the boundary of its parameter space: a variance
/// estimated at 0 or a correlation at ±1, said plainly.
struct RemlBoundary {
    QString component; ///< "G", "GE", "B" or "R"
    int traitA = -1;   ///< 0-based
    int traitB = -1;   ///< == traitA for a variance at 0
    QString text;      ///< one plain sentence naming the component and the traits (by number, "trait 2")
};

/// The restricted maximum likelihood fit of a MixedModelData: the
/// covariance matrices of the random terms (t × t, trait order, 1-based as
/// every Matrix), positive semi-definite, with the genotypes' adjusted means
/// (BLUEs with genotypes fixed) and predicted genetic values (BLUPs).
struct RemlFit {
    bool cancelled = false;
    bool converged = false;
    int iterations = 0;
    double logLikelihood = 0.0; ///< the REML log-likelihood at the estimates, as lme4 reports it (with its constants)

    Matrix G{1, 1};  ///< genotypes
    Matrix GE{1, 1}; ///< genotype × environment; 1 × 1 zero when environmentCount == 1
    Matrix B{1, 1};  ///< incomplete blocks; 1 × 1 zero when blockCount == 0
    Matrix R{1, 1};  ///< residuals of a plot

    /// [genotype][trait]: adjusted genotype means (BLUEs of the model with
    /// genotypes fixed, averaged over the environments' fixed effects) and
    /// BLUPs of g (deviations from the mean).
    std::vector<std::vector<double>> adjustedMeans;
    std::vector<std::vector<double>> blups;

    std::vector<RemlBoundary> boundaries;

    /// Fits the model. Refused (nothing returned, *why in one plain
    /// sentence) when it cannot be fitted: a trait with no value, fewer than
    /// two genotypes, no degrees of freedom left for the residuals.
    static std::optional<RemlFit> fit(const MixedModelData &data, const RemlOptions &options, QString *why);
};

} // namespace zev

#pragma once

#include "MixedModelEquations.h"
#include "MixedModelLayout.h"

#include <Eigen/Dense>
#include <array>
#include <memory>
#include <vector>

namespace zev {

/// The REML deviance −2 log L of a trial's mixed model as a function of the
/// lower-triangular Cholesky factors of G, GE, B and R (θ: their entries
/// below and on the diagonal, column by column, for the components the
/// model has), with its gradient and an approximation of its Hessian:
///
///   −2 log L = (N − p) log 2π + log|R⊗| + log|M| + eᵀR⁻¹e + uᵀu
///
/// where M are the scaled mixed model equations (MixedModelEquations), u
/// their random solutions and e the residuals (the identity log|V| +
/// log|XᵀV⁻¹X| = log|R⊗| + log|M| gives lme4's REML criterion exactly).
///
/// Gradient: ∂ log|M| = tr(M⁻¹ ∂M), which needs M⁻¹ only where M is not
/// zero (BlockCholesky's selected inverse), and the residual and u terms by the envelope
/// theorem. Hessian: the average information, ∂V/∂θₖ P y working variates
/// taken through the equations (one solve per parameter), plus the exact
/// second-order term of the map θ → L Lᵀ, which keeps Newton's method
/// quadratic when a variance goes to 0 on the boundary.
class RemlLikelihood {
public:
    /// The components: G, GE, B (each with its model term) and R.
    enum Component { G = 0, GE = 1, B = 2, R = 3 };
    static constexpr int ComponentCount = 4;

    explicit RemlLikelihood(const MixedModelLayout &layout);

    bool hasComponent(int component) const { return m_present[component]; }
    int parameterCount() const { return m_parameterCount; }
    Eigen::VectorXd pack(const std::array<Eigen::MatrixXd, ComponentCount> &factors) const;
    std::array<Eigen::MatrixXd, ComponentCount> unpack(const Eigen::VectorXd &theta) const;

    /// Evaluates at θ; false where the fit is not defined there (R or M not
    /// positive definite). With derivatives, gradient() and hessian() too.
    bool evaluate(const Eigen::VectorXd &theta, bool derivatives);
    /// The gradient and Hessian at the point of the last successful
    /// evaluate(), without factorising the equations again.
    void derive();

    /// Q(pattern) = the inverse of R restricted to the pattern's traits,
    /// spread to t × t with zeros, and log det of the restricted R. False
    /// when R is not positive definite on some pattern.
    static bool patternInverses(const MixedModelLayout &layout, const Eigen::MatrixXd &residualCovariance,
                                std::vector<Eigen::MatrixXd> *inverses, std::vector<double> *logDeterminants);

    double deviance() const { return m_deviance; }
    const Eigen::VectorXd &gradient() const { return m_gradient; }
    const Eigen::MatrixXd &hessian() const { return m_hessian; }
    /// The average information alone, positive semi-definite everywhere:
    /// the fallback where the full approximation is not positive definite
    /// (far from the optimum).
    const Eigen::MatrixXd &averageInformation() const { return m_hessianAverageInformation; }
    /// The effects of each level in the traits' units (L u for random
    /// levels, the intercepts for fixed ones), t per level.
    const Eigen::MatrixXd &effects() const { return m_effects; }

private:
    void solveEquations();
    void computeGradient();
    void computeHessian();
    void groupPlots();
    Eigen::MatrixXd::ConstColXpr plotScore(int component, int plot) const;
    void addWorkingVariateSums();
    /// After addWorkingVariateSums, whose Q L per pattern it uses.
    void addWorkingVariateProducts();

    /// The plots of one level that share a pattern of missing traits.
    struct LevelPattern {
        int level, pattern;
        std::vector<int> plots;
    };

    const MixedModelLayout &m_layout;
    int m_traits = 0;
    std::array<bool, ComponentCount> m_present{};
    std::array<int, ComponentCount> m_parameterStart{};
    int m_parameterCount = 0;
    std::unique_ptr<MixedModelEquations> m_equations;
    Eigen::MatrixXd m_values; ///< t × plots, 0 where missing

    std::array<Eigen::MatrixXd, ComponentCount> m_factors;
    std::vector<Eigen::MatrixXd> m_patternInverse;
    std::vector<double> m_patternLogDeterminant;
    Eigen::MatrixXd m_solution;       ///< t × levels, u for random levels
    Eigen::MatrixXd m_effects;        ///< t × levels
    Eigen::MatrixXd m_residuals;      ///< t × plots, 0 where missing
    Eigen::MatrixXd m_weightedResiduals; ///< Q e per plot
    Eigen::MatrixXd m_levelScores;    ///< t × levels: Zᵀ R⁻¹ e per level
    std::array<Eigen::MatrixXd, ComponentCount> m_gamma; ///< ∂(−2 log L)/∂ covariance (symmetric)
    double m_deviance = 0.0;
    Eigen::VectorXd m_gradient;
    Eigen::MatrixXd m_hessian;
    Eigen::MatrixXd m_hessianAverageInformation;
    Eigen::MatrixXd m_right, m_crossQ; ///< working space of the Hessian, kept between calls
    MixedModelEquations::RowMajorMatrix m_half;
    std::vector<Eigen::MatrixXd> m_patternFactors; ///< Q(pattern) L(component), pattern × ComponentCount + component
    std::vector<std::vector<int>> m_patternPlotList; ///< the plots of each pattern
    std::vector<LevelPattern> m_levelPatterns;
};

} // namespace zev

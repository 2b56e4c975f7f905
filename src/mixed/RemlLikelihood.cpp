#include "RemlLikelihood.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>

namespace zev {

namespace {

constexpr double kLogTwoPi = 1.8378770664093454835606594728112;

// Each random term of the equations and the covariance component it
// carries, in one table read both ways (R has no term: it is the residual).
constexpr std::array<std::pair<int, int>, 3> kTermComponents{{
    {MixedModelLayout::Genotype, RemlLikelihood::G},
    {MixedModelLayout::GenotypeEnvironment, RemlLikelihood::GE},
    {MixedModelLayout::Block, RemlLikelihood::B},
}};

int termOfComponent(int component)
{
    for (const auto &[term, carried] : kTermComponents)
        if (carried == component)
            return term;
    return -1;
}

int componentOfTerm(int term)
{
    for (const auto &[candidate, component] : kTermComponents)
        if (candidate == term)
            return component;
    return -1;
}

} // namespace

RemlLikelihood::RemlLikelihood(const MixedModelLayout &layout)
    : m_layout(layout)
    , m_traits(layout.traitCount())
{
    const int t = m_traits;
    for (int c = 0; c < ComponentCount; ++c) {
        m_present[c] = c == R || layout.hasTerm(termOfComponent(c));
        m_parameterStart[c] = m_parameterCount;
        if (m_present[c])
            m_parameterCount += t * (t + 1) / 2;
        m_factors[c] = Eigen::MatrixXd::Zero(t, t);
        m_gamma[c] = Eigen::MatrixXd::Zero(t, t);
    }
    // Fixed intercepts of a trait with no value in their replication drop out.
    std::vector<char> removed(static_cast<size_t>(layout.levelCount()) * t, 0);
    for (int level = 0; level < layout.termSize(MixedModelLayout::Fixed); ++level)
        for (int k = 0; k < t; ++k)
            removed[static_cast<size_t>(level) * t + k] = layout.observedCount(level, k) == 0;
    std::array<bool, MixedModelLayout::TermCount> random{false, true, true, true};
    m_equations = std::make_unique<MixedModelEquations>(layout, random, std::move(removed));

    const MixedModelData &data = layout.data();
    m_values = Eigen::MatrixXd::Zero(t, layout.plotCount());
    for (int p = 0; p < layout.plotCount(); ++p)
        for (int k = 0; k < t; ++k)
            if (!std::isnan(data.value(p, k)))
                m_values(k, p) = data.value(p, k);
}

Eigen::VectorXd RemlLikelihood::pack(const std::array<Eigen::MatrixXd, ComponentCount> &factors) const
{
    Eigen::VectorXd theta(m_parameterCount);
    for (int c = 0; c < ComponentCount; ++c) {
        if (!m_present[c])
            continue;
        int k = m_parameterStart[c];
        for (int j = 0; j < m_traits; ++j)
            for (int i = j; i < m_traits; ++i)
                theta[k++] = factors[c](i, j);
    }
    return theta;
}

std::array<Eigen::MatrixXd, RemlLikelihood::ComponentCount> RemlLikelihood::unpack(const Eigen::VectorXd &theta) const
{
    std::array<Eigen::MatrixXd, ComponentCount> factors;
    for (int c = 0; c < ComponentCount; ++c) {
        factors[c] = Eigen::MatrixXd::Zero(m_traits, m_traits);
        if (!m_present[c])
            continue;
        int k = m_parameterStart[c];
        for (int j = 0; j < m_traits; ++j)
            for (int i = j; i < m_traits; ++i)
                factors[c](i, j) = theta[k++];
    }
    return factors;
}

bool RemlLikelihood::patternInverses(const MixedModelLayout &layout, const Eigen::MatrixXd &covariance,
                                     std::vector<Eigen::MatrixXd> *inverses, std::vector<double> *logDeterminants)
{
    const int patterns = layout.patternCount();
    const int t = layout.traitCount();
    inverses->resize(static_cast<size_t>(patterns));
    logDeterminants->resize(static_cast<size_t>(patterns));
    for (int pattern = 0; pattern < patterns; ++pattern) {
        const std::vector<int> &traits = layout.patternTraits(pattern);
        const int n = static_cast<int>(traits.size());
        Eigen::MatrixXd sub(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                sub(i, j) = covariance(traits[i], traits[j]);
        Eigen::LLT<Eigen::MatrixXd> llt(sub);
        if (llt.info() != Eigen::Success)
            return false;
        double logDeterminant = 0.0;
        for (int i = 0; i < n; ++i) {
            const double d = llt.matrixLLT()(i, i);
            if (!(d > 0.0))
                return false;
            logDeterminant += 2.0 * std::log(d);
        }
        const Eigen::MatrixXd inverse = llt.solve(Eigen::MatrixXd::Identity(n, n));
        Eigen::MatrixXd &spread = (*inverses)[static_cast<size_t>(pattern)];
        spread = Eigen::MatrixXd::Zero(t, t);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                spread(traits[i], traits[j]) = inverse(i, j);
        (*logDeterminants)[static_cast<size_t>(pattern)] = logDeterminant;
    }
    return true;
}

bool RemlLikelihood::evaluate(const Eigen::VectorXd &theta, bool derivatives)
{
    m_factors = unpack(theta);
    if (!patternInverses(m_layout, m_factors[R] * m_factors[R].transpose(), &m_patternInverse, &m_patternLogDeterminant))
        return false;
    MixedModelEquations::Scales scales{nullptr, nullptr, nullptr, nullptr};
    for (int c = G; c <= B; ++c)
        if (m_present[c])
            scales[termOfComponent(c)] = &m_factors[c];
    if (!m_equations->factorize(scales, m_patternInverse))
        return false;
    solveEquations();

    double logDeterminantR = 0.0;
    for (int pattern = 0; pattern < m_layout.patternCount(); ++pattern)
        logDeterminantR += m_layout.patternPlots(pattern) * m_patternLogDeterminant[static_cast<size_t>(pattern)];
    double quadratic = 0.0;
    for (int p = 0; p < m_layout.plotCount(); ++p)
        quadratic += m_residuals.col(p).dot(m_weightedResiduals.col(p));
    for (int level = 0; level < m_layout.levelCount(); ++level)
        if (m_equations->isRandom(level))
            quadratic += m_solution.col(level).squaredNorm();
    const int residualDf = m_layout.observationCount() - m_layout.fixedParameterCount();
    m_deviance = residualDf * kLogTwoPi + logDeterminantR + m_equations->logDeterminant() + quadratic;
    if (!std::isfinite(m_deviance))
        return false;
    if (derivatives)
        derive();
    return true;
}

void RemlLikelihood::derive()
{
    computeGradient();
    computeHessian();
}

void RemlLikelihood::solveEquations()
{
    const int t = m_traits;
    const int levels = m_layout.levelCount();
    const int plots = m_layout.plotCount();
    Eigen::MatrixXd right = Eigen::MatrixXd::Zero(t, levels);
    Eigen::VectorXd weighted(t), fitted(t);
    for (int p = 0; p < plots; ++p) {
        weighted.noalias() = m_patternInverse[static_cast<size_t>(m_layout.plotPattern(p))] * m_values.col(p);
        for (int level : m_layout.plotLevels(p))
            if (level >= 0)
                right.col(level) += weighted;
    }
    for (int level = 0; level < levels; ++level) {
        const int c = componentOfTerm(m_layout.termOf(level));
        if (c >= 0)
            right.col(level) = m_factors[c].transpose() * right.col(level);
    }
    const Eigen::Map<const Eigen::VectorXd> rhs(right.data(), right.size());
    const Eigen::VectorXd solution = m_equations->solve(rhs);
    m_solution = Eigen::Map<const Eigen::MatrixXd>(solution.data(), t, levels);
    m_effects = m_solution;
    for (int level = 0; level < levels; ++level) {
        const int c = componentOfTerm(m_layout.termOf(level));
        if (c >= 0)
            m_effects.col(level) = m_factors[c] * m_solution.col(level);
    }
    m_residuals.resize(t, plots);
    m_weightedResiduals.resize(t, plots);
    m_levelScores = Eigen::MatrixXd::Zero(t, levels);
    for (int p = 0; p < plots; ++p) {
        fitted.setZero();
        for (int level : m_layout.plotLevels(p))
            if (level >= 0)
                fitted += m_effects.col(level);
        const std::vector<int> &traits = m_layout.patternTraits(m_layout.plotPattern(p));
        m_residuals.col(p).setZero();
        for (int k : traits)
            m_residuals(k, p) = m_values(k, p) - fitted[k];
        m_weightedResiduals.col(p).noalias() = m_patternInverse[static_cast<size_t>(m_layout.plotPattern(p))] * m_residuals.col(p);
        for (int level : m_layout.plotLevels(p))
            if (level >= 0)
                m_levelScores.col(level) += m_weightedResiduals.col(p);
    }
}

void RemlLikelihood::computeGradient()
{
    const int t = m_traits;
    m_equations->invert();
    const auto &pairs = m_layout.pairs();
    std::array<Eigen::MatrixXd, ComponentCount> traces;
    for (auto &m : traces)
        m = Eigen::MatrixXd::Zero(t, t);
    std::vector<Eigen::MatrixXd> omega(static_cast<size_t>(m_layout.patternCount()), Eigen::MatrixXd::Zero(t, t));
    auto scaleOf = [&](int level) -> const Eigen::MatrixXd * {
        const int c = componentOfTerm(m_layout.termOf(level));
        return c >= 0 ? &m_factors[c] : nullptr;
    };
    // Working matrices of the pair, kept from one pair to the next.
    Eigen::MatrixXd inverse(t, t), scaled(t, t), outer(t, t), product(t, t);
    for (size_t k = 0; k < pairs.size(); ++k) {
        const int a = pairs[k].a;
        const int b = pairs[k].b;
        m_equations->inverseBlock(static_cast<int>(k), &inverse); // (M⁻¹)_ab
        const Eigen::MatrixXd &cross = m_equations->crossProduct(static_cast<int>(k));
        const Eigen::MatrixXd *scaleA = scaleOf(a);
        const Eigen::MatrixXd *scaleB = scaleOf(b);
        // ∂ log|M| / ∂L of the term of level b (and of a): Σ (M⁻¹)_{j,a} S_aᵀ A_aj.
        const int cb = componentOfTerm(m_layout.termOf(b));
        if (cb >= 0) {
            if (scaleA)
                scaled.noalias() = scaleA->transpose().lazyProduct(cross);
            traces[cb].noalias() += inverse.transpose().lazyProduct(scaleA ? scaled : cross);
        }
        const int ca = componentOfTerm(m_layout.termOf(a));
        if (ca >= 0 && a != b) {
            if (scaleB)
                scaled.noalias() = scaleB->transpose().lazyProduct(cross);
            traces[ca].noalias() += inverse.lazyProduct(scaleB ? scaled : cross);
        }
        // W̃ M⁻¹ W̃ᵀ on the plots the pair shares, for the residual term.
        outer = inverse;
        if (scaleA) {
            product.noalias() = scaleA->lazyProduct(outer);
            outer = product;
        }
        if (scaleB) {
            product.noalias() = outer.lazyProduct(scaleB->transpose());
            outer = product;
        }
        if (a != b) {
            product = outer.transpose();
            outer += product;
        }
        for (const auto &[pattern, count] : pairs[k].patternCounts)
            omega[static_cast<size_t>(pattern)] += static_cast<double>(count) * outer;
    }

    // Random terms: D = 2 Σ Tⱼᵀ − 2 Σ sⱼ uⱼᵀ = 2 Γ L.
    std::array<Eigen::MatrixXd, ComponentCount> derivative;
    for (int c = G; c <= B; ++c) {
        derivative[c] = Eigen::MatrixXd::Zero(t, t);
        if (!m_present[c])
            continue;
        Eigen::MatrixXd scoreProduct = Eigen::MatrixXd::Zero(t, t);
        const int term = termOfComponent(c);
        for (int level = m_layout.firstLevel(term); level < m_layout.firstLevel(term) + m_layout.termSize(term); ++level)
            scoreProduct += m_levelScores.col(level) * m_solution.col(level).transpose();
        derivative[c] = 2.0 * traces[c].transpose() - 2.0 * scoreProduct;
        // Γ = ½ D L⁻¹ where L is invertible; the second-order term is left
        // out for a singular factor.
        const Eigen::MatrixXd &L = m_factors[c];
        const double largest = L.cwiseAbs().maxCoeff();
        bool invertible = largest > 0.0;
        for (int i = 0; i < t && invertible; ++i)
            invertible = std::abs(L(i, i)) > 1e-150 && std::abs(L(i, i)) > 1e-13 * largest;
        if (invertible) {
            const Eigen::MatrixXd gamma = 0.5 * L.triangularView<Eigen::Lower>().transpose().solve(derivative[c].transpose()).transpose();
            m_gamma[c] = 0.5 * (gamma + gamma.transpose());
        } else {
            m_gamma[c].setZero();
        }
    }

    // Residuals: Γ_R = Σ_pattern [n Q − Q (Ω + Σ e eᵀ) Q].
    std::vector<Eigen::MatrixXd> residualProducts(static_cast<size_t>(m_layout.patternCount()), Eigen::MatrixXd::Zero(t, t));
    for (int p = 0; p < m_layout.plotCount(); ++p)
        residualProducts[static_cast<size_t>(m_layout.plotPattern(p))] += m_residuals.col(p) * m_residuals.col(p).transpose();
    Eigen::MatrixXd gammaR = Eigen::MatrixXd::Zero(t, t);
    for (int pattern = 0; pattern < m_layout.patternCount(); ++pattern) {
        const Eigen::MatrixXd &Q = m_patternInverse[static_cast<size_t>(pattern)];
        gammaR += m_layout.patternPlots(pattern) * Q
            - Q * (omega[static_cast<size_t>(pattern)] + residualProducts[static_cast<size_t>(pattern)]) * Q;
    }
    m_gamma[R] = 0.5 * (gammaR + gammaR.transpose());
    derivative[R] = 2.0 * m_gamma[R] * m_factors[R];

    m_gradient.resize(m_parameterCount);
    for (int c = 0; c < ComponentCount; ++c) {
        if (!m_present[c])
            continue;
        int k = m_parameterStart[c];
        for (int j = 0; j < t; ++j)
            for (int i = j; i < t; ++i)
                m_gradient[k++] = derivative[c](i, j);
    }
}

void RemlLikelihood::groupPlots()
{
    m_patternPlotList.assign(static_cast<size_t>(m_layout.patternCount()), {});
    std::vector<std::pair<std::pair<int, int>, int>> entries; // ((pattern, level), plot)
    for (int p = 0; p < m_layout.plotCount(); ++p) {
        const int pattern = m_layout.plotPattern(p);
        m_patternPlotList[static_cast<size_t>(pattern)].push_back(p);
        for (int level : m_layout.plotLevels(p))
            if (level >= 0)
                entries.push_back({{pattern, level}, p});
    }
    std::sort(entries.begin(), entries.end());
    m_levelPatterns.clear();
    for (size_t k = 0; k < entries.size(); ++k) {
        const auto &[key, plot] = entries[k];
        if (k == 0 || entries[k - 1].first != key)
            m_levelPatterns.push_back({key.second, key.first, {}});
        m_levelPatterns.back().plots.push_back(plot);
    }
}

/// s of the component at a plot: Zᵀ R⁻¹ e of the plot's level of that term,
/// or R⁻¹ e of the plot itself for the residuals.
Eigen::MatrixXd::ConstColXpr RemlLikelihood::plotScore(int component, int plot) const
{
    if (component == R)
        return m_weightedResiduals.col(plot);
    return m_levelScores.col(m_layout.plotLevels(plot)[termOfComponent(component)]);
}

// Parameter k is entry (i, j) of the factor L of a component; its working
// variate at a plot is D_k s with D_k = ∂(L Lᵀ)/∂L_ij = a e_iᵀ + e_i aᵀ,
// a = L e_j, and s the plot's score of that component. Being linear in s,
// the working variates enter the average information only through sums of
// s (per level and pattern of missing traits) and of s sᵀ (per pattern),
// so their cost does not grow with the plots times the parameters squared.

/// W̃ᵀ R⁻¹ q per level: Σ over the level's patterns of Q D_k (Σ s), where
/// Q D_k s = (Q L)_j s_i + Q_i (Lᵀ s)_j, columns of Q L and of Q.
void RemlLikelihood::addWorkingVariateSums()
{
    const int t = m_traits;
    const int patterns = m_layout.patternCount();
    m_patternFactors.resize(static_cast<size_t>(patterns) * ComponentCount);
    for (int pattern = 0; pattern < patterns; ++pattern)
        for (int c = 0; c < ComponentCount; ++c)
            if (m_present[c])
                m_patternFactors[static_cast<size_t>(pattern) * ComponentCount + c].noalias()
                    = m_patternInverse[static_cast<size_t>(pattern)].lazyProduct(m_factors[c]);
    Eigen::VectorXd sum(t), projected(t);
    for (const LevelPattern &group : m_levelPatterns) {
        const Eigen::MatrixXd &Q = m_patternInverse[static_cast<size_t>(group.pattern)];
        auto right = m_right.middleRows(static_cast<Eigen::Index>(group.level) * t, t);
        for (int c = 0; c < ComponentCount; ++c) {
            if (!m_present[c])
                continue;
            sum.setZero();
            for (int p : group.plots)
                sum += plotScore(c, p);
            projected.noalias() = m_factors[c].transpose() * sum;
            const Eigen::MatrixXd &QL = m_patternFactors[static_cast<size_t>(group.pattern) * ComponentCount + c];
            int k = m_parameterStart[c];
            for (int j = 0; j < t; ++j)
                for (int i = j; i < t; ++i, ++k)
                    right.col(k) += QL.col(j) * sum[i] + Q.col(i) * projected[j];
        }
    }
}

/// qᵀ R⁻¹ q: for parameters k = (c, i, j) and l = (d, m, n), with S = Σ s_d s_cᵀ
/// over a pattern's plots, Σ s_cᵀ D_k Q D_l s_d = tr(D_k Q D_l S) =
/// (Q L_d)_in (S L_c)_mj + Q_im (L_dᵀ S L_c)_nj + (L_cᵀ Q L_d)_jn S_mi + (Q L_c)_mj (Sᵀ L_d)_in.
void RemlLikelihood::addWorkingVariateProducts()
{
    const int t = m_traits;
    std::array<Eigen::MatrixXd, ComponentCount> scores;
    Eigen::MatrixXd S(t, t), SLc(t, t), LdSLc(t, t), LcQLd(t, t), StLd(t, t);
    for (int pattern = 0; pattern < m_layout.patternCount(); ++pattern) {
        const std::vector<int> &plots = m_patternPlotList[static_cast<size_t>(pattern)];
        const int n = static_cast<int>(plots.size());
        for (int c = 0; c < ComponentCount; ++c) {
            if (!m_present[c])
                continue;
            scores[c].resize(t, n);
            for (int p = 0; p < n; ++p)
                scores[c].col(p) = plotScore(c, plots[static_cast<size_t>(p)]);
        }
        const Eigen::MatrixXd &Q = m_patternInverse[static_cast<size_t>(pattern)];
        for (int c = 0; c < ComponentCount; ++c) {
            if (!m_present[c])
                continue;
            const Eigen::MatrixXd &Lc = m_factors[c];
            // Q L for each component, made by addWorkingVariateSums.
            const Eigen::MatrixXd &QLc = m_patternFactors[static_cast<size_t>(pattern) * ComponentCount + c];
            for (int d = c; d < ComponentCount; ++d) {
                if (!m_present[d])
                    continue;
                const Eigen::MatrixXd &Ld = m_factors[d];
                S.noalias() = scores[d] * scores[c].transpose();
                const Eigen::MatrixXd &QLd = m_patternFactors[static_cast<size_t>(pattern) * ComponentCount + d];
                SLc.noalias() = S.lazyProduct(Lc);
                LdSLc.noalias() = Ld.transpose().lazyProduct(SLc);
                LcQLd.noalias() = Lc.transpose().lazyProduct(QLd);
                StLd.noalias() = S.transpose().lazyProduct(Ld);
                // Entry (l, k) below the diagonal, so that the sweep over m
                // runs down contiguous columns; within a component's own
                // block only l ≥ k, the upper half mirrors it below.
                int k = m_parameterStart[c];
                for (int j = 0; j < t; ++j)
                    for (int i = j; i < t; ++i, ++k) {
                        double *column = &m_crossQ(0, k) + m_parameterStart[d];
                        const double *sl = &SLc(0, j);
                        const double *qi = &Q(0, i);
                        const double *si = &S(0, i);
                        const double *ql = &QLc(0, j);
                        const int firstN = c == d ? j : 0;
                        for (int nn = firstN; nn < t; ++nn) {
                            const double a1 = QLd(i, nn), a2 = LdSLc(nn, j), a3 = LcQLd(j, nn), a4 = StLd(i, nn);
                            const int firstM = c == d && nn == j ? i : nn;
                            double *out = column + nn * t - nn * (nn - 1) / 2 - nn; // entry (m, nn) at out[m]
                            for (int m = firstM; m < t; ++m)
                                out[m] += a1 * sl[m] + a2 * qi[m] + a3 * si[m] + a4 * ql[m];
                        }
                    }
            }
        }
    }
    // The blocks above the diagonal mirror those below.
    const int size = t * (t + 1) / 2;
    for (int c = 0; c < ComponentCount; ++c) {
        if (!m_present[c])
            continue;
        auto own = m_crossQ.block(m_parameterStart[c], m_parameterStart[c], size, size);
        for (int k = 0; k < size; ++k)
            for (int l = k + 1; l < size; ++l)
                own(k, l) = own(l, k);
    }
    for (int c = 0; c < ComponentCount; ++c)
        for (int d = c + 1; d < ComponentCount; ++d) {
            if (!m_present[c] || !m_present[d])
                continue;
            m_crossQ.block(m_parameterStart[c], m_parameterStart[d], size, size)
                = m_crossQ.block(m_parameterStart[d], m_parameterStart[c], size, size).transpose();
        }
}

void RemlLikelihood::computeHessian()
{
    const int t = m_traits;
    const int K = m_parameterCount;
    const int levels = m_layout.levelCount();
    struct Parameter {
        int component, i, j;
    };
    std::vector<Parameter> parameters(static_cast<size_t>(K));
    for (int c = 0; c < ComponentCount; ++c) {
        if (!m_present[c])
            continue;
        int k = m_parameterStart[c];
        for (int j = 0; j < t; ++j)
            for (int i = j; i < t; ++i)
                parameters[static_cast<size_t>(k++)] = {c, i, j};
    }
    if (m_patternPlotList.empty())
        groupPlots();

    m_crossQ.setZero(K, K);
    m_right.setZero(static_cast<Eigen::Index>(levels) * t, K);
    addWorkingVariateSums();
    addWorkingVariateProducts();
    for (int level = 0; level < levels; ++level) {
        const int c = componentOfTerm(m_layout.termOf(level));
        if (c >= 0)
            m_right.middleRows(static_cast<Eigen::Index>(level) * t, t)
                = m_factors[c].transpose() * m_right.middleRows(static_cast<Eigen::Index>(level) * t, t);
    }
    m_equations->halfSolve(m_right, &m_half);
    const MixedModelEquations::RowMajorMatrix &half = m_half;
    // Σ over the rows of half of their outer products, a few rows at a time:
    // Eigen's product then packs its operands on the stack, where one call
    // over all rows would take and give back a large heap buffer (and its
    // pages) at every Hessian.
    Eigen::MatrixXd gram = Eigen::MatrixXd::Zero(K, K);
    const Eigen::Index chunk = std::max<Eigen::Index>(8, 12000 / std::max(K, 1));
    for (Eigen::Index row = 0; row < half.rows(); row += chunk)
        gram.selfadjointView<Eigen::Lower>().rankUpdate(half.middleRows(row, std::min(chunk, half.rows() - row)).transpose());
    m_hessian = m_crossQ;
    m_hessian -= Eigen::MatrixXd(gram.selfadjointView<Eigen::Lower>());
    m_hessianAverageInformation = m_hessian;

    // Second-order term of θ → L Lᵀ: 2 Γ_ac for entries (a,b), (c,b) of one factor.
    for (int k = 0; k < K; ++k)
        for (int l = 0; l < K; ++l) {
            const Parameter &first = parameters[static_cast<size_t>(k)];
            const Parameter &second = parameters[static_cast<size_t>(l)];
            if (first.component == second.component && first.j == second.j)
                m_hessian(k, l) += 2.0 * m_gamma[first.component](first.i, second.i);
        }
    m_hessian = 0.5 * (m_hessian + m_hessian.transpose()).eval();
    m_hessianAverageInformation = 0.5 * (m_hessianAverageInformation + m_hessianAverageInformation.transpose()).eval();
}

} // namespace zev

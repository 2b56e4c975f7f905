#include "CholeskyFactor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zev {

namespace {

// A coefficient in a trait's regression on the others counts when it is at
// least this share of the largest one; smaller ones are rounding.
constexpr double kNegligibleShare = 1e-6;

} // namespace

double CholeskyFactor::tolerance(int n)
{
    return 64.0 * std::max(n, 1) * std::numeric_limits<double>::epsilon();
}

CholeskyFactor::CholeskyFactor(const Matrix &A, const std::vector<double> &s)
    : m_n(A.rows()), m_S(static_cast<size_t>(m_n * m_n)), m_L(static_cast<size_t>(m_n * m_n), 0.0),
      m_order(static_cast<size_t>(m_n))
{
    for (int i = 0; i < m_n; ++i) {
        m_order[static_cast<size_t>(i)] = i;
        for (int j = 0; j < m_n; ++j) {
            const double symmetric = 0.5 * A(i + 1, j + 1) + 0.5 * A(j + 1, i + 1);
            at(m_S, i, j) = symmetric / (s[static_cast<size_t>(i)] * s[static_cast<size_t>(j)]);
        }
    }
    m_work = m_S;
    factorise();
    classifyLeftOver();
}

// Exchanges two positions: their rows and columns of the work matrix, their
// rows of L (the steps taken so far) and their traits.
void CholeskyFactor::swapPositions(int a, int b)
{
    if (a == b)
        return;
    for (int c = 0; c < m_n; ++c)
        std::swap(at(m_work, a, c), at(m_work, b, c));
    for (int r = 0; r < m_n; ++r)
        std::swap(at(m_work, r, a), at(m_work, r, b));
    for (int c = 0; c < m_n; ++c)
        std::swap(at(m_L, a, c), at(m_L, b, c));
    std::swap(m_order[static_cast<size_t>(a)], m_order[static_cast<size_t>(b)]);
}

// Outer-product form: after step k the work matrix holds, for the traits not
// yet taken, their covariances given the k traits taken.
void CholeskyFactor::factorise()
{
    const double tol = tolerance(m_n);
    for (int k = 0; k < m_n; ++k) {
        int largest = k;
        for (int a = k + 1; a < m_n; ++a)
            if (at(m_work, a, a) > at(m_work, largest, largest))
                largest = a;
        swapPositions(k, largest);
        const double d = at(m_work, k, k);
        if (!(d > tol))
            return;
        const double root = std::sqrt(d);
        at(m_L, k, k) = root;
        for (int a = k + 1; a < m_n; ++a)
            at(m_L, a, k) = at(m_work, a, k) / root;
        for (int a = k + 1; a < m_n; ++a) {
            const double la = at(m_L, a, k);
            double *row = &at(m_work, a, 0);
            for (int b = k + 1; b < m_n; ++b)
                row[b] -= la * at(m_L, b, k);
        }
        m_rank = k + 1;
    }
}

void CholeskyFactor::classifyLeftOver()
{
    if (m_rank == m_n)
        return;
    const double tol = tolerance(m_n);
    // Left-over positions, in the order of their trait numbers.
    std::vector<int> leftOver;
    for (int a = m_rank; a < m_n; ++a)
        leftOver.push_back(a);
    std::sort(leftOver.begin(), leftOver.end(),
              [this](int a, int b) { return m_order[static_cast<size_t>(a)] < m_order[static_cast<size_t>(b)]; });
    const auto trait = [this](int position) { return m_order[static_cast<size_t>(position)] + 1; };

    const int mostNegative = *std::min_element(leftOver.begin(), leftOver.end(),
                                               [this](int a, int b) { return at(m_work, a, a) < at(m_work, b, b); });
    if (at(m_work, mostNegative, mostNegative) < -tol) {
        m_definiteness = Definiteness::Indefinite;
        m_faultyTrait = trait(mostNegative);
        m_partners = regressionPartners(mostNegative);
        return;
    }
    // Left-over variances are all within the tolerance of 0, so a
    // semi-definite matrix leaves covariances no larger either.
    for (size_t i = 0; i < leftOver.size(); ++i)
        for (size_t j = i + 1; j < leftOver.size(); ++j) {
            const int a = leftOver[i];
            const int b = leftOver[j];
            if (std::fabs(at(m_work, a, b)) <= tol)
                continue;
            m_definiteness = Definiteness::Indefinite;
            m_faultyTrait = trait(a);
            m_partners = regressionPartners(a);
            const std::vector<int> more = regressionPartners(b);
            m_partners.insert(m_partners.end(), more.begin(), more.end());
            m_partners.push_back(trait(b));
            std::sort(m_partners.begin(), m_partners.end());
            m_partners.erase(std::unique(m_partners.begin(), m_partners.end()), m_partners.end());
            return;
        }
    m_definiteness = Definiteness::Singular;
    // The first left-over trait that has a variance of its own to explain;
    // a trait with none (a genetic variance of 0) is no combination.
    const auto explained = std::find_if(leftOver.begin(), leftOver.end(), [&](int a) {
        const int t = m_order[static_cast<size_t>(a)];
        return at(m_S, t, t) > tol;
    });
    const int position = explained != leftOver.end() ? *explained : leftOver.front();
    m_faultyTrait = trait(position);
    m_partners = regressionPartners(position);
}

// The coefficients β of a trait's regression on the traits taken solve
// Lₚᵀ β = l, with l the trait's row of L and Lₚ the taken traits' block.
std::vector<int> CholeskyFactor::regressionPartners(int position) const
{
    std::vector<double> beta(static_cast<size_t>(m_rank));
    double largest = 0.0;
    for (int a = m_rank - 1; a >= 0; --a) {
        double value = at(m_L, position, a);
        for (int c = a + 1; c < m_rank; ++c)
            value -= at(m_L, c, a) * beta[static_cast<size_t>(c)];
        beta[static_cast<size_t>(a)] = value / at(m_L, a, a);
        largest = std::max(largest, std::fabs(beta[static_cast<size_t>(a)]));
    }
    std::vector<int> partners;
    for (int a = 0; a < m_rank; ++a)
        if (largest > 0.0 && std::fabs(beta[static_cast<size_t>(a)]) >= kNegligibleShare * largest)
            partners.push_back(m_order[static_cast<size_t>(a)] + 1);
    std::sort(partners.begin(), partners.end());
    return partners;
}

// ‖S‖₁ from S itself; ‖S⁻¹‖₁ from (L Lᵀ)⁻¹ = L⁻ᵀ L⁻¹ in the order taken,
// whose column sums are those of S⁻¹ in another order.
double CholeskyFactor::conditionNumber() const
{
    if (m_definiteness != Definiteness::PositiveDefinite)
        return std::numeric_limits<double>::infinity();
    std::vector<double> inverseL(static_cast<size_t>(m_n * m_n), 0.0);
    for (int j = 0; j < m_n; ++j) {
        double *column = &inverseL[static_cast<size_t>(j)];
        for (int a = j; a < m_n; ++a) {
            double value = a == j ? 1.0 : 0.0;
            for (int b = j; b < a; ++b)
                value -= at(m_L, a, b) * column[b * m_n];
            column[a * m_n] = value / at(m_L, a, a);
        }
    }
    double norm = 0.0;
    double inverseNorm = 0.0;
    for (int j = 0; j < m_n; ++j) {
        double sum = 0.0;
        double inverseSum = 0.0;
        for (int i = 0; i < m_n; ++i) {
            sum += std::fabs(at(m_S, i, j));
            double cell = 0.0; // (L⁻ᵀ L⁻¹)(i, j) = Σₐ L⁻¹(a, i) L⁻¹(a, j)
            for (int a = std::max(i, j); a < m_n; ++a)
                cell += at(inverseL, a, i) * at(inverseL, a, j);
            inverseSum += std::fabs(cell);
        }
        norm = std::max(norm, sum);
        inverseNorm = std::max(inverseNorm, inverseSum);
    }
    return norm * inverseNorm;
}

std::vector<int> CholeskyFactor::smallestContradictingSet(const Matrix &A, const std::vector<double> &s)
{
    const int n = A.rows();
    for (int size = 2; size <= n; ++size) {
        // Each subset of this size, in the order of the traits' numbers: the
        // chosen ones first in a mask that std::prev_permutation walks.
        std::vector<bool> chosen(static_cast<size_t>(n), false);
        std::fill(chosen.begin(), chosen.begin() + size, true);
        do {
            std::vector<int> traits;
            for (int k = 0; k < n; ++k)
                if (chosen[static_cast<size_t>(k)])
                    traits.push_back(k + 1);
            Matrix part(size, size);
            std::vector<double> scale;
            for (int a = 0; a < size; ++a) {
                scale.push_back(s[static_cast<size_t>(traits[size_t(a)] - 1)]);
                for (int b = 0; b < size; ++b)
                    part(a + 1, b + 1) = A(traits[size_t(a)], traits[size_t(b)]);
            }
            if (CholeskyFactor(part, scale).definiteness() == Definiteness::Indefinite)
                return traits;
        } while (std::prev_permutation(chosen.begin(), chosen.end()));
    }
    return {};
}

} // namespace zev

#pragma once

#include "matrix/Matrix.h"

#include <vector>

namespace zev {

/// The pivoted Cholesky factorisation S = Π L Lᵀ Πᵀ of a variance-covariance
/// matrix taken in the units of its traits' own spread: S(i, j) =
/// A(i, j) / (s(i) · s(j)), with s(k) usually the standard deviation
/// √A(k, k), so that S is a correlation matrix and its tolerance means the
/// same whatever units the traits are measured in. Only the symmetric part
/// (A + Aᵀ) / 2 is factorised.
///
/// At each step the trait with the largest remaining variance (the diagonal
/// of the Schur complement: the part of its variance that the traits already
/// taken do not explain) is taken next. The factorisation stops when no
/// remaining variance is above the tolerance; the traits left over are then
/// combinations of those taken (their own part is at most the tolerance), or,
/// when a left-over variance is clearly negative or a left-over covariance is
/// larger than the variances allow, the matrix is indefinite.
///
/// Traits are numbered 1..n as the matrix's rows. Plain arithmetic, no
/// exceptions for finite input; the caller keeps non-finite values out.
class CholeskyFactor {
public:
    enum class Definiteness {
        PositiveDefinite, ///< every trait has variance of its own above the tolerance
        Singular,         ///< positive semi-definite, some trait (nearly) a combination of others
        Indefinite,       ///< some combination of the traits would have a negative variance
    };

    /// The tolerance on a remaining variance in correlation units: a small
    /// multiple of n rounding errors, far below the 1E-10 at which a
    /// condition number of 1E10 begins.
    static double tolerance(int n);

    /// Factorises A (n × n) scaled by s (n positive entries).
    CholeskyFactor(const Matrix &A, const std::vector<double> &s);

    int size() const { return m_n; }
    /// How many traits were taken before the remaining variances fell to the tolerance.
    int rank() const { return m_rank; }
    Definiteness definiteness() const { return m_definiteness; }

    /// The trait at fault: for Singular the left-over trait with the smallest
    /// number, for Indefinite the one whose remaining variance is most
    /// negative (or the first of a too large left-over covariance). 0 when
    /// positive definite.
    int faultyTrait() const { return m_faultyTrait; }

    /// The traits that the faulty trait is (nearly) a combination of (for
    /// Singular), or that contradict it (for Indefinite): those taken whose
    /// coefficient in its regression on them is not negligible, plus, for a
    /// too large left-over covariance, the other trait of that pair. Sorted.
    std::vector<int> partnersOfFaultyTrait() const { return m_partners; }

    /// The fewest traits (1-based, sorted) whose variances and covariances in
    /// A, scaled by s, already contradict each other (an indefinite
    /// principal submatrix); the first such set in the order of the traits'
    /// numbers among those of its size. Empty when A is not indefinite. A
    /// breeder who mistyped one correlation is shown the traits that hold it,
    /// not every trait the factorisation passed through. Searches the subsets
    /// by size, at most 2ⁿ small factorisations (1,024 for ten traits).
    static std::vector<int> smallestContradictingSet(const Matrix &A, const std::vector<double> &s);

    /// The condition number in the 1-norm, ‖S‖₁ ‖S⁻¹‖₁, of the scaled
    /// matrix; +∞ unless positive definite.
    double conditionNumber() const;

private:
    /// Cell (a, b) of an n × n row-major array, by positions in the order taken.
    double &at(std::vector<double> &cells, int a, int b) const { return cells[static_cast<size_t>(a * m_n + b)]; }
    double at(const std::vector<double> &cells, int a, int b) const { return cells[static_cast<size_t>(a * m_n + b)]; }
    void swapPositions(int a, int b);
    void factorise();
    void classifyLeftOver();
    /// The traits taken whose coefficients in the regression of the trait at
    /// `position` on them are not negligible.
    std::vector<int> regressionPartners(int position) const;

    int m_n;
    std::vector<double> m_S;    ///< the scaled symmetric part, by trait, untouched
    std::vector<double> m_work; ///< the Schur complements as the factorisation runs, by position
    std::vector<double> m_L;    ///< L, by position: row a is the trait taken a-th (or left over)
    std::vector<int> m_order;   ///< the trait (0-based) at each position
    int m_rank = 0;
    Definiteness m_definiteness = Definiteness::PositiveDefinite;
    int m_faultyTrait = 0;
    std::vector<int> m_partners;
};

} // namespace zev

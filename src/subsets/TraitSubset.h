#pragma once

#include <optional>
#include <vector>

namespace zev {

/// Why a subset of the criterion has an index or not.
enum class SubsetStatus {
    Computed,            ///< P of the subset is positive definite: the index exists
    Singular,            ///< P of the subset cannot be inverted: within rounding, one trait's
                         ///< phenotypic value is a linear combination of the others'
    NotPositiveDefinite, ///< P of the subset is not positive definite: some combination of
                         ///< the traits would have a negative variance, so P is no variance matrix
};

/// One non-empty subset S of the selection criterion and the General index
/// on it with the request's objective: b_S = P_SS⁻¹ G_S a, σI = √(b_S′ P_SS b_S),
/// R = i · σI, rIH = σI / σH. Without an index (status not Computed) it holds
/// no numbers at all. Its coefficients b_S come from
/// TraitSubsetComparison::coefficients(), so a thousand subsets stay small.
struct TraitSubset {
    /// Bit k set for position k of the criterion list (0-based).
    unsigned positionMask = 0;
    SubsetStatus status = SubsetStatus::Computed;
    double SI = 0.0;    ///< standard deviation of the index, σI
    double CovIH = 0.0; ///< covariance of index and aggregate genotype, b_S′ G_S a (= σI²)
    double R = 0.0;     ///< overall response in the aggregate genotype, i · σI
    double rIH = 0.0;   ///< accuracy, σI / σH
    /// RE = 100 · R / R_C against the index on the whole criterion; none when
    /// that index does not exist or has no response.
    std::optional<double> relativeToAll;
    /// RE = 100 · R / R_1 against the best index on a single trait; none when
    /// no single trait gives a response.
    std::optional<double> relativeToBestSingle;

    /// The positions in the criterion list (0-based), ascending: the subset's
    /// traits in the order the criterion lists them.
    std::vector<int> positions() const;
    int size() const;
    bool hasIndex() const { return status == SubsetStatus::Computed; }
};

} // namespace zev

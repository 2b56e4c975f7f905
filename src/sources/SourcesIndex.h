#pragma once

// From relatives' records to an index problem. A source s is the mean of
// n_s records, each on a different relative with relationship a_s to the
// candidate; two of its relatives are related by w_s and share a common
// environment when e_s is set. For traits k and l (P, G the phenotypic and
// additive genetic covariances, C those of the common environment):
//
//     Var(mean_s)_kl         = [P_kl + (n_s − 1)(w_s G_kl + e_s C_kl)] / n_s
//     Cov(mean_s, mean_t)_kl = q_st G_kl + f_st C_kl            (s ≠ t)
//     Cov(mean_s, A_l)       = a_s G_kl
//
// A_l the candidate's breeding value for trait l. These make the criterion's
// P (criterion pair × criterion pair) and its covariances with the
// objective's breeding values (G12); the objective's G is the data set's.
//
// The four index kinds run on them unchanged through an ordinary
// IndexProblem over n + m "traits": the data set's n traits first, as the
// candidate's breeding values (their P, G and weights as given, so the
// objective, restricted and desired-gain lists keep their trait numbers),
// then the m criterion pairs. Only P over the pairs, G between pairs and
// traits, and G over the traits are ever cut from it; the block of P
// between pairs and traits is left 0. G among the pairs is the covariance
// of the means' breeding values, [1 + (n_s − 1) w_s]/n_s G_kl within a
// source and q_st G_kl between two.

#include "SourcesRequest.h"
#include "algebra/IndexProblem.h"

#include <QString>
#include <optional>

namespace zev {

/// One criterion entry: the mean of a source's records on one trait.
struct CriterionPair {
    int source = 0; ///< the source's number in the SourceSet
    int trait = 0;  ///< data set trait, 1-based
};

/// The index problem built from a SourcesRequest.
struct SourcesIndex {
    /// The most criterion pairs an index on relatives takes.
    static constexpr int kMaxPairs = 30;

    IndexProblem problem{1};
    std::vector<CriterionPair> pairs; ///< criterion traits n+1..n+m of `problem`, in order
    Matrix P{1, 1};                   ///< m × m, the criterion's P
    Matrix G12{1, 1};                 ///< m × nA, criterion × objective breeding values
    Matrix objectiveG{1, 1};          ///< nA × nA, the objective's G

    /// Builds the problem. Nothing, with *why one sentence, when the sources
    /// cannot make an index (SourceSet::problem), the pairs are more than
    /// kMaxPairs, the objective is empty or names a trait outside 1..n, or a
    /// trait's common-environment variance C(k,k)/P(k,k) with its
    /// heritability G(k,k)/P(k,k) exceeds 1.
    static std::optional<SourcesIndex> build(const SourcesRequest &request, QString *why);
};

} // namespace zev

#pragma once

#include "common/IndexKind.h"

#include <vector>

namespace zev {

/// The results of one construction. The Index window shows them in the
/// kind's result frame; the exact engine gives them at full precision.
/// Vectors are in list order: b and Cost follow the criterion, Rsp and
/// Contrb the objective, CorrRsp the correlated-response traits.
struct IndexResult {
    IndexKind kind = IndexKind::General;
    double intensity = 0.0;            ///< the selection intensity the responses are for
    std::vector<int> criterionTraits;  ///< the trait numbers b and Cost follow
    std::vector<int> objectiveTraits;  ///< the trait numbers Rsp and Contrb follow
    std::vector<int> correlatedTraits; ///< the trait numbers CorrRsp follows
    std::vector<double> b;             ///< index coefficients
    double VI = 0.0;                   ///< variance of the index
    double SI = 0.0;                   ///< its standard deviation
    double VH = 0.0;                   ///< variance of the aggregate genotype
    double SH = 0.0;                   ///< its standard deviation
    double CovIH = 0.0;                ///< covariance of index and aggregate genotype
    double rIH = 0.0;                  ///< accuracy
    double DH = 0.0;                   ///< overall response in the aggregate genotype
    std::vector<double> Rsp;           ///< response of each objective trait
    std::vector<double> CorrRsp;       ///< correlated response of each further trait
    std::vector<double> Cost;          ///< share of the response lost without each criterion trait
    std::vector<double> Contrb;        ///< contribution of each objective trait
    std::vector<double> multipliers;   ///< Lagrange multipliers of the restricted kinds
};

/// The number of generations of selection in which an index with desired
/// gains reaches them: each generation moves every objective trait by
/// i × d(j) / SI, so the goal takes SI / i generations. A zero intensity
/// raises ZevError(DivisionByZero).
double generationsToGoal(double SI, double intensity);

/// The response of the aggregate genotype, a′ΔG: the value of the gains the
/// index makes, in the units of the economic weights. For the General and
/// the restricted indices this is their DH. The desired-gain index's DH is
/// SI × i, which grows with the scale in which the gains were typed and is
/// no response of the aggregate genotype (its report leaves it out); its
/// response is CovIH × i / SI, the formula of the restricted indices, which
/// the scale does not change. A zero SI raises ZevError(DivisionByZero).
double aggregateGenotypeResponse(const IndexResult &result);

} // namespace zev

#pragma once

#include "MixedModelLayout.h"
#include "RemlLikelihood.h"

#include <Eigen/Dense>

namespace zev {

/// Where the REML iterations start: moment estimates of G, GE, B and R from
/// the deviations of the plots from their replication means.
///
///   R  from the deviations within the genotype × environment cells (within
///      the genotypes in one environment);
///   GE from the cell means around their genotype's mean, less the part of
///      R they carry;
///   G  from the covariance of the genotype means, less the parts of GE and
///      R they carry;
///   B  a tenth of R.
///
/// Every covariance (pairwise over the plots that have both traits) is made
/// positive definite by raising its correlation-scale eigenvalues to a
/// floor, so the start lies inside the parameter space and near the
/// optimum: the Newton iterations then need fewer steps than from a blind
/// split of the total variance, which stays as the fallback when the
/// moments cannot be formed.
class RemlStart {
public:
    static Eigen::VectorXd values(const MixedModelLayout &layout, const RemlLikelihood &likelihood);
};

} // namespace zev

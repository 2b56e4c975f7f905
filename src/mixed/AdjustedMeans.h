#pragma once

#include "MixedModelLayout.h"

#include <Eigen/Dense>
#include <vector>

namespace zev {

/// The genotypes' adjusted means: the best linear unbiased estimates of the
/// model with genotypes fixed and the other random terms (GE, B) and the
/// residuals at their REML estimates, by generalised least squares through
/// the mixed model equations. For genotype i and trait k the mean is
/// ĝᵢₖ + the average over environments of the average of the environment's
/// replication intercepts, an estimable function; on complete balanced data
/// it is the raw mean. NaN for a trait a genotype was never measured on, or
/// when the genotypes are not connected (the equations are singular).
class AdjustedMeans {
public:
    /// covariances: GE, B and R (t × t; GE or B ignored when the model lacks the term).
    static std::vector<std::vector<double>> compute(const MixedModelLayout &layout, const Eigen::MatrixXd &GE,
                                                    const Eigen::MatrixXd &B, const Eigen::MatrixXd &R);
};

} // namespace zev

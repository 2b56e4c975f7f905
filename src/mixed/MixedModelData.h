#pragma once

#include <cstddef>
#include <vector>

namespace zev {

/// The plot records of a trial as the linear mixed model sees them, after the
/// table has been read and the breeder has chosen the columns:
///
///   y = X β + Z_g g + Z_ge ge + Z_b b + e
///
/// Fixed: one intercept per environment × replication (fixedEffect). Random:
/// genotypes, genotype × environment (when environmentCount > 1), incomplete
/// blocks within replications (when blockCount > 0) and the residuals of a
/// plot, each with an unstructured covariance across the traits.
///
/// All indices are 0-based and dense: every genotype, environment, fixed
/// effect and block in 0..count-1 has at least one plot. A plot may lack
/// some traits (NaN) and keeps the others; a plot that lacks every trait is
/// not listed.
struct MixedModelData {
    int traitCount = 0;
    int genotypeCount = 0;
    int environmentCount = 1;
    int fixedEffectCount = 0; ///< environment × replication intercepts
    int blockCount = 0;       ///< incomplete blocks within replications; 0 without a block column

    // One entry per plot, all of the same length.
    std::vector<int> genotype;
    std::vector<int> environment;
    std::vector<int> fixedEffect; ///< the plot's environment × replication
    std::vector<int> block;       ///< the plot's block, -1 when blockCount == 0
    /// Plot p, trait t at p × traitCount + t; NaN where the value is missing.
    std::vector<double> values;

    int plotCount() const { return static_cast<int>(genotype.size()); }
    double value(int plot, int trait) const { return values[static_cast<size_t>(plot) * traitCount + trait]; }
};

} // namespace zev

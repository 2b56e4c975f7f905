#pragma once

// Data sets for the trait-subset tests.

#include "algebra/IndexProblem.h"

#include <vector>

namespace zev::test {

using Rows = std::vector<std::vector<double>>;

/// A problem on n = rows of P traits with these matrices, weights and
/// intensity, criterion and objective as given.
IndexProblem subsetProblem(const Rows &P, const Rows &G, const std::vector<double> &weights, double intensity,
                           const std::vector<int> &criterion, const std::vector<int> &objective);

/// The three-trait worked example: P rows (4, 1, 0), (1, 9, 1), (0, 1, 16),
/// G rows (1, 0.5, 0), (0.5, 2, 0.5), (0, 0.5, 4), weights 1, intensity 1,
/// criterion 1, 2, 3, objective 1, 2. G12 a = (1.5, 2.5, 0.5), VH = 4.
IndexProblem workedExample();

/// Four traits of a pig sire line (examples/pig-*.zev), weights 0.06, −0.8,
/// −25, 1.2, intensity 1.755, criterion and objective 1, 2, 3, 4.
IndexProblem pigExample();

/// The worked example with a fourth trait that is exactly the sum of traits
/// 1 and 2 (phenotypically and genetically), criterion 1, 2, 3, 4.
IndexProblem withSumTrait();

} // namespace zev::test

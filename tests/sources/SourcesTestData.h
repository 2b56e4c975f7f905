#pragma once

#include "sources/SourcesRequest.h"

#include <vector>

namespace zev::test {

/// One trait with phenotypic variance 1, heritability h², common-environment
/// fraction c², weight 1, intensity 1; the objective is trait 1.
SourcesRequest oneTrait(double h2, double c2 = 0.0);

/// The two-trait example worked in exact fractions: P rows (4, 2), (2, 9),
/// G rows (1, 1/2), (1/2, 3), C rows (1/2, 1/4), (1/4, 1), weights 2 and 1,
/// intensity 1, objective 1, 2; the sources own (traits 1, 2), full-sibs
/// (n = 4, trait 1), progeny (n = 10, trait 2) and dam (trait 1).
SourcesRequest twoTraitExample();

} // namespace zev::test

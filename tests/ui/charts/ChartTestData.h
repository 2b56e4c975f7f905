#pragma once

// Results the chart tests draw from: the indices of the three-trait worked
// example, constructed by the exact engine, and small trials worked by hand.

#include "common/IndexResult.h"
#include "engine/ConstructionOutcome.h"
#include "trial/TrialAnalysis.h"

#include <vector>

namespace zev::test {

/// n = 3, P rows (4, 1, 0), (1, 9, 1), (0, 1, 16), G rows (1, 0.5, 0),
/// (0.5, 2, 0.5), (0, 0.5, 4), weights 1, 1, 1, intensity 1; criterion 1, 2,
/// 3, objective 1, 2, correlated 3; trait 2 restricted with degree 0.5 for
/// the partially restricted index; desired gains 1 and 2.
IndexResult workedIndex(IndexKind kind);

/// The outcome of a completed construction of the worked example.
ConstructionOutcome completedOutcome(IndexKind kind);

/// The hand-worked trial of the trial tests (three genotypes, three
/// replications, yield and height), with two more traits: "even", whose
/// genotype means are all equal (F = 0, p = 1; no positive P, so h² and its
/// genotypic correlations are not defined), and "additive", genotype plus
/// replication effects without error (no F-test; h² = 1).
TrialAnalysis handWorkedTrial();

} // namespace zev::test

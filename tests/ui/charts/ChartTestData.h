#pragma once

// Results the chart tests draw from: the indices of the three-trait worked
// example, constructed by the exact engine, and small trials worked by hand.

#include "algebra/IndexResult.h"
#include "construction/ConstructionOutcome.h"
#include "scoring/CandidateRanking.h"
#include "scoring/CandidateTable.h"
#include "subsets/TraitSubsetComparison.h"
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

/// The trait subsets of the worked example's criterion 1, 2, 3 with
/// objective 1, 2. The best single trait is 2 (R = 5/6), the best pair
/// 1, 2 (R² = 151/140), all three R² = 301/278.
TraitSubsetComparison workedSubsets();

/// The worked example with a fourth trait that is exactly the sum of traits
/// 1 and 2, criterion 1, 2, 3, 4: the whole criterion has no index (its P
/// is singular), and the best three traits give R² = 301/278.
TraitSubsetComparison subsetsWithoutWholeIndex();

/// Candidates A (10, 20, 30), B (12, 18, 31), C (8, 25, 29), D (11, 21, 30)
/// and E, equal to D, in that order, from "candidates.csv".
CandidateTable fiveCandidates();

/// A table of `count` candidates "G1", "G2", … with one value of each
/// criterion trait of the worked example: trait 1 is the candidate's
/// number, traits 2 and 3 are 0.
CandidateTable numberedCandidates(int count);

/// The candidates ranked by the worked example's General index, `kept` selected.
CandidateRanking workedRanking(const CandidateTable &table, int kept);

/// The hand-worked trial of the trial tests (three genotypes, three
/// replications, yield and height), with two more traits: "even", whose
/// genotype means are all equal (F = 0, p = 1; no positive P, so h² and its
/// genotypic correlations are not defined), and "additive", genotype plus
/// replication effects without error (no F-test; h² = 1).
TrialAnalysis handWorkedTrial();

} // namespace zev::test

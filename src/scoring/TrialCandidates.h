#pragma once

#include "CandidateTable.h"

namespace zev {

struct TrialAnalysis;

/// The genotype means of an analysed trial as candidates: one per genotype
/// (its identifier), with the mean of each trait, trait k being the k-th
/// trait of the analysis, as the grids hold them after the import.
CandidateTable trialCandidates(const TrialAnalysis &trial);

} // namespace zev

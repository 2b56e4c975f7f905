#pragma once

// The formulas of selection-index theory that more than one computation
// needs: the Index window's result frames (ResultFrameWriter), the exact
// engine and the lean computations built on it (trait subsets, scoring).
// Each is written once here, so the places that use it cannot disagree.
// Arithmetic faults raise ZevError as the checked arithmetic does.

#include "matrix/Matrix.h"

namespace zev {

struct SubMatrices;

namespace IndexFormulas {

/// G12 a (criterion × 1): the covariance of each criterion trait with the
/// aggregate genotype H = a′g, the right-hand side of the General index.
Matrix covariancesWithAggregateGenotype(const SubMatrices &sub);

/// VH = a′ G22 a, the variance of the aggregate genotype.
double aggregateGenotypeVariance(const SubMatrices &sub);

/// rIH = CovIH / (SI · SH), the accuracy: the correlation of index and
/// aggregate genotype. SI or SH of 0 is a division by zero.
double accuracy(double CovIH, double SI, double SH);

/// R = SI · i, the overall response in the aggregate genotype of an index
/// whose covariance with H equals its variance (the General index).
double generalResponse(double SI, double intensity);

} // namespace IndexFormulas

} // namespace zev

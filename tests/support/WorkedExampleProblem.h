#pragma once

// The three-trait worked example as numbers, the problem many tests start
// from: P rows (4, 1, 0), (1, 9, 1), (0, 1, 16); G rows (1, 0.5, 0),
// (0.5, 2, 0.5), (0, 0.5, 4); every weight 1; intensity 1; criterion 1, 2, 3;
// objective 1, 2; correlated response of trait 3. G12 a = (1.5, 2.5, 0.5),
// VH = 4.

#include "algebra/IndexProblem.h"

namespace zev::test {

inline IndexProblem workedExampleProblem()
{
    IndexProblem problem(3);
    const double P[3][3] = {{4, 1, 0}, {1, 9, 1}, {0, 1, 16}};
    const double G[3][3] = {{1, 0.5, 0}, {0.5, 2, 0.5}, {0, 0.5, 4}};
    for (int r = 1; r <= 3; ++r) {
        problem.data.economicWeights(r, 1) = 1.0;
        for (int c = 1; c <= 3; ++c) {
            problem.data.P(r, c) = P[r - 1][c - 1];
            problem.data.G(r, c) = G[r - 1][c - 1];
        }
    }
    problem.data.selectionIntensity = 1.0;
    problem.criterionTraits = {1, 2, 3};
    problem.objectiveTraits = {1, 2};
    problem.correlatedTraits = {3};
    return problem;
}

} // namespace zev::test

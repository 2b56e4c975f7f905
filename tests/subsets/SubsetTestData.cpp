/*
 * Builds the IndexProblem data sets for the trait-subset tests. pigExample and withSumTrait copy
 * nested-vector matrices through subsetProblem, while workedExample adapts the shared
 * worked-example problem.
 */
#include "SubsetTestData.h"

#include "support/WorkedExampleProblem.h"

namespace zev::test {

IndexProblem subsetProblem(const Rows &P, const Rows &G, const std::vector<double> &weights, double intensity,
                           const std::vector<int> &criterion, const std::vector<int> &objective)
{
    // n is taken from P's row count. G, each row and the weights must have at least n entries,
    // because operator[] does no bounds check.
    const int n = static_cast<int>(P.size());
    IndexProblem problem(n);
    for (int r = 1; r <= n; ++r) {
        // Matrices are 1-based and vectors 0-based, hence r − 1 and c − 1.
        problem.data.economicWeights(r, 1) = weights[static_cast<size_t>(r - 1)];
        for (int c = 1; c <= n; ++c) {
            problem.data.P(r, c) = P[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
            problem.data.G(r, c) = G[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
        }
    }
    problem.data.selectionIntensity = intensity;
    problem.criterionTraits = criterion;
    problem.objectiveTraits = objective;
    return problem;
}

IndexProblem workedExample()
{
    IndexProblem problem = workedExampleProblem();
    // This clears the correlated-trait list that the shared worked-example problem carries.
    problem.correlatedTraits.clear();
    return problem;
}

IndexProblem pigExample()
{
    return subsetProblem(
        {{6400, 36, -8, -10}, {36, 9, 0.1875, -4.875}, {-8, 0.1875, 0.0625, -0.156}, {-10, -4.875, -0.156, 6.25}},
        {{1920, 17.6, -3.3, -7.7},
         {17.6, 4.05, 0.083, -2.67},
         {-3.3, 0.083, 0.01875, -0.085},
         {-7.7, -2.67, -0.085, 3.125}},
        {0.06, -0.8, -25, 1.2}, 1.755, {1, 2, 3, 4}, {1, 2, 3, 4});
}

// Trait 4 = trait 1 + trait 2: P(4, k) = P(1, k) + P(2, k), P(4, 4) = 4 + 2 + 9.
IndexProblem withSumTrait()
{
    // G follows the same rule as P: G(4, 1) = 1 + 0.5 = 1.5 and G(4, 4) = 1 + 2·0.5 + 2 = 4, so
    // trait 4 is also genetically the sum of traits 1 and 2.
    return subsetProblem({{4, 1, 0, 5}, {1, 9, 1, 10}, {0, 1, 16, 1}, {5, 10, 1, 15}},
                         {{1, 0.5, 0, 1.5}, {0.5, 2, 0.5, 2.5}, {0, 0.5, 4, 0.5}, {1.5, 2.5, 0.5, 4}}, {1, 1, 1, 1},
                         1.0, {1, 2, 3, 4}, {1, 2});
}

} // namespace zev::test

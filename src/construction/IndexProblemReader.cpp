/*
 * Turns the Index window's boxes into an IndexProblem. readIndexProblem builds it for counts.n
 * traits, takes the intensity from the counts, fills weights, P, G and names, then reads the
 * criterion, objective, correlated and restricted lists. All reads go through IndexBoxes in this
 * order, so the first box that is not a number is the one that raises.
 */
#include "IndexProblemReader.h"

#include "IndexBoxes.h"
#include "RequestCounts.h"
#include "common/IndexBoxNames.h"
#include "common/Traits.h"

namespace zev {

namespace {

// Traits are 1-based; for each t the weight comes first, then P and G across row t.
void readDataSet(const IndexBoxes &boxes, TraitMatrixData &data)
{
    const int n = data.traitCount;
    for (int t = 1; t <= n; ++t) {
        data.economicWeights(t, 1) = boxes.real(box::txtEcon, t);
        for (int u = 1; u <= n; ++u) {
            data.P(t, u) = boxes.cell(MatrixGridId::P, t, u);
            data.G(t, u) = boxes.cell(MatrixGridId::G, t, u);
        }
    }
    data.traitNames = traitNamesOrDefault(boxes.window().traitNames(), n);
}

// Boxes 1..count of the row, read in order as whole numbers; a count of 0 gives an empty list.
std::vector<int> readTraits(const IndexBoxes &boxes, const QString &row, int count)
{
    std::vector<int> traits;
    traits.reserve(static_cast<size_t>(count));
    for (int k = 1; k <= count; ++k)
        traits.push_back(boxes.whole(row, k));
    return traits;
}

} // namespace

IndexProblem readIndexProblem(const IndexBoxes &boxes, const RequestCounts &counts)
{
    IndexProblem problem(counts.n);
    // The intensity comes from the counts already read, not from its box again.
    problem.data.selectionIntensity = counts.intensity;
    readDataSet(boxes, problem.data);
    problem.criterionTraits = readTraits(boxes, box::txtIndex, counts.nI);
    problem.objectiveTraits = readTraits(boxes, box::txtAggre, counts.nA);
    problem.correlatedTraits = readTraits(boxes, box::txtCorr, counts.nC);
    problem.restrictedTraits = readTraits(boxes, box::txtRestr, counts.nR);
    return problem;
}

} // namespace zev

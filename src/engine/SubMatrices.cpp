/*
 * Cuts from the data set the blocks a construction needs, by trait list: P11 and G11 over the
 * criterion traits, G22 over the objective traits, G12 between the two, the economic weights a of
 * the objective traits and, only with correlated traits, G13. Each criterion variance is shown in
 * txtInv and read back before its square root goes on the diagonal of sdP or sdG.
 */
#include "SubMatrices.h"

#include "IndexBoxes.h"
#include "IndexProblem.h"
#include "matrix/CheckedMath.h"

#include <vector>

namespace zev {

namespace {

const QString txtInv = QStringLiteral("txtInv");

int size(const std::vector<int> &traits)
{
    return static_cast<int>(traits.size());
}

// Entry (i, j) is source(rows[i−1], columns[j−1]), e.g. criterion traits {3, 1} give P11(1, 2) =
// P(3, 1); a repeated trait repeats its row and column.
Matrix cut(const Matrix &source, const std::vector<int> &rows, const std::vector<int> &columns)
{
    Matrix part(size(rows), size(columns));
    for (int i = 1; i <= part.rows(); ++i)
        for (int j = 1; j <= part.columns(); ++j)
            part(i, j) = source(rows[static_cast<size_t>(i - 1)], columns[static_cast<size_t>(j - 1)]);
    return part;
}

double shownRoot(IndexBoxes &boxes, double variance)
{
    // The root is taken of the variance as read back from the box, not of the full value.
    return checkedSqrt(boxes.showAndReadBack(txtInv, variance));
}

} // namespace

SubMatrices SubMatrices::build(IndexBoxes &boxes, const IndexProblem &problem)
{
    const std::vector<int> &criterion = problem.criterionTraits;
    const std::vector<int> &objective = problem.objectiveTraits;
    const TraitMatrixData &data = problem.data;
    Matrix P11 = cut(data.P, criterion, criterion);
    Matrix G11 = cut(data.G, criterion, criterion);
    // Only the diagonals are filled.
    Matrix sdP(size(criterion), size(criterion));
    Matrix sdG(size(criterion), size(criterion));
    for (int k = 1; k <= size(criterion); ++k) {
        sdP(k, k) = shownRoot(boxes, P11(k, k));
        sdG(k, k) = shownRoot(boxes, G11(k, k));
    }
    Matrix G22 = cut(data.G, objective, objective);
    // The weights are a column, cut with the single column 1.
    Matrix a = cut(data.economicWeights, objective, {1});
    Matrix G12 = cut(data.G, criterion, objective);
    std::optional<Matrix> G13;
    // With no correlated traits G13 stays empty.
    if (!problem.correlatedTraits.empty())
        G13 = cut(data.G, criterion, problem.correlatedTraits);
    return {std::move(P11), std::move(G11), std::move(sdP), std::move(sdG),
            std::move(G22), std::move(a),   std::move(G12), std::move(G13)};
}

} // namespace zev

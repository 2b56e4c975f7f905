/*
 * Cuts an IndexProblem's P, G and economic weights into the blocks one construction needs, copying
 * entries by trait number through part. The diagonal standard deviations are the square roots of
 * each variance after it has passed through a FrameOutput box. This way they match the value the
 * Index window shows.
 */
#include "SubMatrices.h"

#include "FrameOutput.h"
#include "IndexProblem.h"
#include "common/ResultFrame.h"
#include "matrix/CheckedMath.h"

#include <vector>

namespace zev {

namespace {

int size(const std::vector<int> &traits)
{
    return static_cast<int>(traits.size());
}

// Rows and columns are 1-based trait numbers taken from the lists, so a repeated trait repeats a
// row or column. For example, rows {3, 1} and columns {2} give a 2 × 1 piece holding source(3, 2)
// and source(1, 2).
Matrix part(const Matrix &source, const std::vector<int> &rows, const std::vector<int> &columns)
{
    Matrix piece(size(rows), size(columns));
    for (int i = 1; i <= piece.rows(); ++i)
        for (int j = 1; j <= piece.columns(); ++j)
            piece(i, j) = source(rows[static_cast<size_t>(i - 1)], columns[static_cast<size_t>(j - 1)]);
    return piece;
}

double shownRoot(FrameOutput &output, double variance)
{
    // Always the General frame's Inv box, whichever kind is being constructed.
    return checkedSqrt(output.showAndReadBack(ResultFrame::of(IndexKind::General).txtInv, variance));
}

} // namespace

SubMatrices SubMatrices::cut(const IndexProblem &problem, FrameOutput &output)
{
    const std::vector<int> &criterion = problem.criterionTraits;
    const std::vector<int> &objective = problem.objectiveTraits;
    const TraitMatrixData &data = problem.data;
    Matrix P11 = part(data.P, criterion, criterion);
    Matrix G11 = part(data.G, criterion, criterion);
    Matrix sdP(size(criterion), size(criterion));
    Matrix sdG(size(criterion), size(criterion));
    // Only the diagonal is filled; sdP and sdG keep their zeros elsewhere.
    for (int k = 1; k <= size(criterion); ++k) {
        sdP(k, k) = shownRoot(output, P11(k, k));
        sdG(k, k) = shownRoot(output, G11(k, k));
    }
    Matrix G22 = part(data.G, objective, objective);
    // The weights form an n × 1 column, so the column list {1} picks each objective trait's
    // weight.
    Matrix a = part(data.economicWeights, objective, {1});
    Matrix G12 = part(data.G, criterion, objective);
    std::optional<Matrix> G13;
    // An empty correlated list leaves G13 unset, which is how the frame writer knows to skip the
    // correlated responses.
    if (!problem.correlatedTraits.empty())
        G13 = part(data.G, criterion, problem.correlatedTraits);
    return {std::move(P11), std::move(G11), std::move(sdP), std::move(sdG),
            std::move(G22), std::move(a),   std::move(G12), std::move(G13)};
}

} // namespace zev

/*
 * Checks the data set and criterion the Index window holds before anything is constructed.
 * requestDataChecks reads the total, then P, G and the names through a NumberText in the window's
 * locale, collects the criterion, and hands the IndexProblem to DataChecks::request. A ZevError
 * from the total or a cell means nothing is returned; one from the criterion only empties the
 * criterion.
 */
#include "RequestDataChecks.h"

#include "checks/DataChecks.h"
#include "common/IndexBoxNames.h"
#include "common/IndexWindowModel.h"
#include "common/NumberText.h"
#include "common/Traits.h"
#include "matrix/ZevError.h"

namespace zev {

namespace {

// Only P, G and the names are read; the economic weights keep whatever TraitMatrixData(n) gave
// them.
TraitMatrixData readDataSet(const IndexWindowModel &window, const NumberText &numbers, int n)
{
    TraitMatrixData data(n);
    for (int row = 1; row <= n; ++row)
        for (int column = 1; column <= n; ++column) {
            data.P(row, column) = numbers.toReal(window.cell(MatrixGridId::P, row, column));
            data.G(row, column) = numbers.toReal(window.cell(MatrixGridId::G, row, column));
        }
    data.traitNames = traitNamesOrDefault(window.traitNames(), n);
    return data;
}

// The criterion as a construction counts it: the filled boxes up to the first empty one.
std::vector<int> readCriterion(const IndexWindowModel &window, const NumberText &numbers)
{
    // The loop stops at the first empty box or after kCriterionBoxes, so boxes "2", "5", "", "7"
    // give {2, 5}.
    std::vector<int> traits;
    try {
        for (int k = 1; k <= box::kCriterionBoxes && !window.text(box::txtIndex, k).isEmpty(); ++k)
            traits.push_back(numbers.toWhole(window.text(box::txtIndex, k)));
    } catch (const ZevError &) {
        return {};
    }
    return traits;
}

} // namespace

std::optional<std::vector<DataProblem>> requestDataChecks(const IndexWindowModel &window)
{
    const NumberText numbers(window.locale());
    try {
        const int n = numbers.toWhole(window.text(box::txtTotal));
        // A total outside 1..kMaxTraits is treated like one that does not read: no checks.
        if (n < 1 || n > kMaxTraits)
            return std::nullopt;
        IndexProblem problem(n);
        problem.data = readDataSet(window, numbers, n);
        problem.criterionTraits = readCriterion(window, numbers);
        return DataChecks::request(problem, window.locale());
    } catch (const ZevError &) {
        return std::nullopt;
    }
}

} // namespace zev

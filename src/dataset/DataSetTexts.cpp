/*
 * Moves a data set's texts into the Index window, into numbers, or out of matrices. cell looks up
 * 1-based positions in rows that may be short; ofMatrices writes matrices as locale texts;
 * loadDataSet checks the total before copying anything into the window; readDataSetNumbers turns
 * the texts into numbers, giving nothing when any read fails.
 */
#include "DataSetTexts.h"

#include "common/IndexBoxNames.h"
#include "common/IndexWindowModel.h"
#include "common/NumberText.h"
#include "common/Traits.h"
#include "matrix/ZevError.h"

#include <algorithm>
#include <cmath>

namespace zev {

QString DataSetTexts::cell(const QList<QStringList> &grid, int row, int column) const
{
    // Rows and cells are 1-based; any position outside the stored rows, including 0 or a negative
    // index, reads as an empty text.
    if (row < 1 || row > grid.size() || column < 1 || column > grid[row - 1].size())
        return QString();
    return grid[row - 1][column - 1];
}

DataSetTexts DataSetTexts::ofMatrices(const Matrix &P, const Matrix &G, const QStringList &traitNames,
                                      const QLocale &locale)
{
    const NumberText numbers(locale);
    // n comes from P alone, so G must have at least n rows and columns.
    const int n = P.rows();
    DataSetTexts data;
    data.total = QString::number(n);
    for (int i = 1; i <= n; ++i) {
        QStringList p;
        QStringList g;
        for (int j = 1; j <= n; ++j) {
            p.append(numbers.toText(P(i, j)));
            g.append(numbers.toText(G(i, j)));
        }
        data.P.append(p);
        data.G.append(g);
    }
    data.traitNames = traitNames;
    return data;
}

DataSetLoad loadDataSet(IndexWindowModel &window, const DataSetTexts &data)
{
    const NumberText numbers(window.locale());
    if (!numbers.isNumeric(data.total))
        return DataSetLoad::TotalNotANumber;
    // Read as a whole number (16 bits, ties to even); 0 or a negative total
    // copies no cell.
    const double total = std::nearbyint(numbers.toReal(data.total));
    // Both checks come before the first window write, so a refused total leaves the window as it
    // was.
    if (total > kMaxTraits || total < -32768.0)
        return DataSetLoad::TotalOutOfRange;
    const int n = static_cast<int>(total);

    // The total box gets the text as typed, not the rounded count: "2.5" stays "2.5" while the
    // cells of 2 traits are copied.
    window.setText(box::txtTotal, data.total);
    for (int row = 1; row <= n; ++row)
        for (int column = 1; column <= n; ++column)
            window.setCell(MatrixGridId::P, row, column, data.cell(data.P, row, column));
    for (int row = 1; row <= n; ++row)
        for (int column = 1; column <= n; ++column)
            window.setCell(MatrixGridId::G, row, column, data.cell(data.G, row, column));
    // For a total of 0 or below this is at most 0, so no weight is set; with 4 traits and 2
    // weights, boxes 3 and 4 keep their text.
    const int weights = std::min(n, static_cast<int>(data.weights.size()));
    for (int k = 1; k <= weights; ++k)
        window.setText(box::txtEcon, k, data.weights[k - 1]);
    window.setText(box::txtIntensity, data.intensity);
    // max keeps mid from a negative length, giving no names for a total of 0 or below.
    window.setTraitNames(data.traitNames.mid(0, std::max(n, 0)));
    return DataSetLoad::Loaded;
}

std::optional<TraitMatrixData> readDataSetNumbers(const DataSetTexts &data, const QLocale &locale)
{
    const NumberText numbers(locale);
    // A ZevError thrown while reading the total or any cell ends in nothing rather than a partly
    // read data set.
    try {
        const int n = numbers.toWhole(data.total);
        if (n < 1 || n > kMaxTraits)
            return std::nullopt;
        TraitMatrixData numeric(n);
        for (int row = 1; row <= n; ++row)
            for (int column = 1; column <= n; ++column) {
                numeric.P(row, column) = numbers.toReal(data.cell(data.P, row, column));
                numeric.G(row, column) = numbers.toReal(data.cell(data.G, row, column));
            }
        numeric.traitNames = traitNamesOrDefault(data.traitNames, n);
        return numeric;
    } catch (const ZevError &) {
        return std::nullopt;
    }
}

} // namespace zev

/*
 * Reads a data set's total and its P and G cells as numbers in a given locale, stopping at the
 * first text that does not read. read first settles the trait count through traitCount, then fills
 * both matrices cell by cell, P before G, so a problem in P is reported before any in G.
 */
#include "DataSetNumbers.h"

#include "common/NumberText.h"
#include "common/Traits.h"

#include <cmath>

namespace zev {

std::optional<int> DataSetNumbers::traitCount(const QString &total, const QLocale &locale)
{
    const NumberText numbers(locale);
    if (!numbers.isNumeric(total))
        return std::nullopt;
    // nearbyint in the default rounding mode sends halves to even: "2.5" gives 2 traits, "10.6"
    // gives 11 and is refused, and "0.4" gives 0 and is refused.
    const double n = std::nearbyint(numbers.toReal(total));
    if (n < 1.0 || n > kMaxTraits)
        return std::nullopt;
    return static_cast<int>(n);
}

std::optional<CovarianceMatrices> DataSetNumbers::read(const DataSetTexts &data, const QLocale &locale, QString *why)
{
    const std::optional<int> n = traitCount(data.total, locale);
    if (!n) {
        *why = QStringLiteral("The total number of traits is \"%1\"; it must be a number of traits from 1 to %2.")
                   .arg(data.total)
                   .arg(kMaxTraits);
        return std::nullopt;
    }
    const NumberText numbers(locale);
    CovarianceMatrices matrices(*n);
    const struct {
        const QList<QStringList> &cells;
        Matrix &values;
        const char *name;
    } grids[] = {{data.P, matrices.P, "phenotypic matrix P"}, {data.G, matrices.G, "genetic matrix G"}};
    for (const auto &grid : grids) {
        for (int row = 1; row <= *n; ++row) {
            for (int column = 1; column <= *n; ++column) {
                // cell returns an empty text for a row or cell missing from a short list, so such
                // a position is reported as empty, like a blank box.
                const QString text = data.cell(grid.cells, row, column);
                if (!numbers.isNumeric(text)) {
                    const QString shown = text.trimmed().isEmpty() ? QStringLiteral("empty")
                                                                   : QStringLiteral("\"%1\", not a number").arg(text);
                    *why = QStringLiteral("Cell (%1, %2) of the %3 is %4.")
                               .arg(row)
                               .arg(column)
                               .arg(QLatin1String(grid.name), shown);
                    return std::nullopt;
                }
                grid.values(row, column) = numbers.toReal(text);
            }
        }
    }
    return matrices;
}

} // namespace zev

/*
 * Lays out a genotypic or phenotypic correlation matrix as report rows: each trait's label, then
 * each correlation right-justified in cellWidth, with "-" for NaN. One explanatory line is
 * appended when any entry was NaN.
 */
#include "TrialCorrelationRows.h"

#include <cmath>

namespace zev {

QStringList TrialCorrelationRows::of(const TrialAnalysis &a, bool genotypic, const QStringList &labels,
                                     const EstimateNumberFormat &format, int cellWidth)
{
    QStringList rows;
    bool undefined = false;
    for (int i = 0; i < a.traitCount(); ++i) {
        // labels must hold at least traitCount() entries.
        QString row = labels[i];
        for (int j = 0; j < a.traitCount(); ++j) {
            const double r = genotypic ? a.genotypicCorrelation(i, j) : a.phenotypicCorrelation(i, j);
            undefined = undefined || std::isnan(r);
            row += (std::isnan(r) ? QStringLiteral("-") : format.fixed(r, 4)).rightJustified(cellWidth);
        }
        rows.append(row);
    }
    if (undefined)
        rows.append(QStringLiteral("-: not defined, as a variance of the trait is not positive"));
    return rows;
}

} // namespace zev

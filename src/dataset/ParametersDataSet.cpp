#include "ParametersDataSet.h"

#include "common/NumberText.h"

namespace zev {

DataSetTexts parametersDataSet(const GeneticParameters &parameters, const QLocale &locale)
{
    const NumberText numbers(locale);
    const CovarianceMatrices matrices = parameters.covariances();
    const int n = parameters.traitCount();
    DataSetTexts data;
    data.total = QString::number(n);
    for (int i = 1; i <= n; ++i) {
        QStringList p;
        QStringList g;
        for (int j = 1; j <= n; ++j) {
            p.append(numbers.toText(matrices.P(i, j)));
            g.append(numbers.toText(matrices.G(i, j)));
        }
        data.P.append(p);
        data.G.append(g);
    }
    data.traitNames = parameters.traitNames.mid(0, n);
    return data;
}

} // namespace zev

#pragma once

#include "TrialAnalysis.h"
#include "common/EstimateNumberFormat.h"

#include <QStringList>

namespace zev {

/// The rows of a trial's genotypic or phenotypic correlation matrix as both
/// trial reports write them: each trait's label, then its correlations to
/// four decimals, "-" where one is not defined, and a line saying why when
/// any is missing.
class TrialCorrelationRows {
public:
    /// labels: each trait's row label, already laid out to its width.
    static QStringList of(const TrialAnalysis &analysis, bool genotypic, const QStringList &labels,
                          const EstimateNumberFormat &format, int cellWidth);
};

} // namespace zev

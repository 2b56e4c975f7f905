#pragma once

#include "TrialFlag.h"

#include <QLocale>
#include <vector>

namespace zev {

struct TrialAnalysis;

/// The estimates of an analysis that the breeder must see, in the order the
/// analysis lists them: first every negative genotypic variance (kept as
/// estimated, never set to zero), then every quantity the data leave
/// undefined (F without error variation, h² of a trait that does not vary,
/// CV of a trait with mean 0). This is also the one place where the data
/// checks on the estimated P and G join the flags. Numbers in the locale.
std::vector<TrialFlag> flagTrialEstimates(const TrialAnalysis &analysis, const QLocale &locale);

} // namespace zev

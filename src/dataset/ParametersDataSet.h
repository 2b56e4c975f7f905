#pragma once

#include "GeneticParameters.h"
#include "dataset/DataSetTexts.h"

#include <QLocale>

namespace zev {

/// The data set of published parameters as the Data window's grids take it:
/// the total n, P and G (n × n, see GeneticParameters::covariances) in the
/// general number text of the locale, as typed values would be, and the
/// trait names (blank ones left blank: "Trait k"). No weights or intensity.
/// The parameters must be within their limits (ParameterChecks), so every
/// covariance is finite.
DataSetTexts parametersDataSet(const GeneticParameters &parameters, const QLocale &locale);

} // namespace zev

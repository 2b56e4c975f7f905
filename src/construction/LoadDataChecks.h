#pragma once

#include "dataset/DataSetTexts.h"
#include "checks/DataProblem.h"
#include "common/Message.h"

#include <QLocale>
#include <optional>
#include <vector>

namespace zev {

/// The data checks (DataChecks::dataSet) of a data set about to be loaded,
/// its texts read in the locale as a construction would read them. An empty
/// list says the data passed every check. Nothing is returned when the total
/// or a cell does not read as a number, so the data were not checked: Load
/// Data copies such a data set as it always did, and the construction says
/// what does not read.
std::optional<std::vector<DataProblem>> loadDataChecks(const DataSetTexts &data, const QLocale &locale);

/// Load Data's question when the data set fails checks: every problem on a
/// line of its own, then whether to load anyway (Yes loads, No leaves the
/// Index window as it was). A warning icon, Yes and No.
Message loadAnywayQuestion(const std::vector<DataProblem> &problems);

} // namespace zev

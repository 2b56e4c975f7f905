#pragma once

#include "checks/DataProblem.h"

#include <optional>
#include <vector>

namespace zev {

class IndexWindowModel;

/// The data checks (DataChecks::request) of the data set and criterion the
/// Index window holds, before anything is constructed: n from the total,
/// P and G over traits 1..n, and the criterion's leading filled boxes, each
/// read as a construction reads it, in the window's locale. An empty list
/// says the data passed every check. Nothing is returned when the data set
/// could not be read as numbers (the total or a cell), so it was not
/// checked: the construction names what does not read. A criterion that
/// does not read leaves only the data set's checks.
std::optional<std::vector<DataProblem>> requestDataChecks(const IndexWindowModel &window);

} // namespace zev

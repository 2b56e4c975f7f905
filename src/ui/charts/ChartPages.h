#pragma once

#include "ChartKind.h"
#include "ChartPage.h"

#include <memory>

namespace zev {

class ChartResults;

/// A new page of the chart from the results, or nullptr when they hold
/// nothing for it. The window shows one; Export, Print and Copy draw
/// another at the size they need.
std::unique_ptr<ChartPage> createChartPage(ChartKind kind, const ChartResults &results);

} // namespace zev

#pragma once

#include <QString>
#include <array>

namespace zev {

/// The charts of the chart window, in the order of its tabs. Each shows one
/// kind of result: the indices the Index window constructed, the trait
/// subsets compared, a field trial's analysis, and the candidates ranked.
enum class ChartKind {
    Responses,
    Subsets,
    Trial,
    Ranking,
    Sources, ///< the contributions of the sources of an index on relatives' records
};

constexpr std::array<ChartKind, 5> kChartKinds = {ChartKind::Responses, ChartKind::Subsets, ChartKind::Trial,
                                                  ChartKind::Ranking, ChartKind::Sources};

/// The tab's caption, in words a breeder uses ("Responses").
QString chartTabName(ChartKind kind);

/// The start of the file names Export and Print suggest ("responses").
QString chartFileName(ChartKind kind);

} // namespace zev

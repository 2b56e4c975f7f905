#pragma once

#include <array>

namespace zev {

/// The input sections a report may repeat before its results, in the order
/// of the Index window's check boxes chkResult(0..3).
enum class ReportSection {
    PhenotypicMatrix = 0, ///< P11, the criterion traits' phenotypic matrix
    GeneticMatrix = 1,    ///< G22, the objective traits' genetic matrix
    EconomicWeights = 2,  ///< a, the objective traits' weights
    Heritabilities = 3,   ///< heritabilities and correlations of the criterion traits
};

/// How many sections there are.
constexpr int kReportSections = 4;

/// Every section, in order.
constexpr std::array<ReportSection, kReportSections> kAllReportSections = {
    ReportSection::PhenotypicMatrix, ReportSection::GeneticMatrix, ReportSection::EconomicWeights,
    ReportSection::Heritabilities};

} // namespace zev

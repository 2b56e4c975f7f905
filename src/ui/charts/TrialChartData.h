#pragma once

#include "trial/TrialChoice.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace zev {

struct TrialAnalysis;

/// What the F-test of genotypes says about a trait at the 5 % level.
enum class GenotypeTest {
    Significant,    ///< p < 0.05: the genotypes differ
    NotSignificant, ///< p ≥ 0.05: the differences may be chance
    NotDefined,     ///< no F (no error variation): no test
};

/// What the field-trial chart shows, without drawing it: the heritability
/// of each trait as bars, marked where the genotypes do not differ
/// significantly, and the genotypic correlations as a coloured matrix with
/// their values. Numbers are the analysis's own, unrounded; NaN stands for
/// a quantity the trial does not define (h² of a trait that does not vary,
/// a correlation with a trait without genotypic variance).
struct TrialChartData {
    static constexpr double kSignificanceLevel = 0.05;

    QString source;                                         ///< the trial's file name, or "the clipboard"
    QString environment;                                    ///< the environment analysed, empty with one
    TrialBasis basis = TrialBasis::GenotypeMean;            ///< what h² is of
    QStringList traits;                                     ///< names, in the order analysed
    std::vector<double> heritability;                       ///< h² per trait
    std::vector<double> pValues;                            ///< p of the F-test of genotypes, per trait
    std::vector<GenotypeTest> tests;                        ///< from pValues at kSignificanceLevel
    std::vector<std::vector<double>> genotypicCorrelations; ///< [trait][trait]
    /// When each environment was analysed on its own: the environments and
    /// h² per environment and trait (empty otherwise).
    QStringList environments;
    std::vector<std::vector<double>> heritabilityByEnvironment;

    static TrialChartData from(const TrialAnalysis &analysis);
};

} // namespace zev

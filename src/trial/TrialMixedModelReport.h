#pragma once

#include <QLocale>
#include <QString>

namespace zev {

struct TrialAnalysis;

/// The REML analysis of a trial as a section of the result document, in the
/// style of TrialReport (which hands it such analyses): the design, the
/// model in words, the method with its convergence and iteration count, the
/// basis of P with its numbers of environments and plots, the notes of the
/// gathering and any flagged estimate (a component on the boundary among
/// them), then per trait its mean, CV, h² and the variance components G, GE,
/// B, R and P, the missing values per environment and trait with the
/// missing and duplicated plots, the adjusted genotype means and BLUPs, and
/// the genotypic and phenotypic correlations. Numbers in the locale.
class TrialMixedModelReport {
public:
    static QString compose(const TrialAnalysis &analysis, const QLocale &locale);
};

} // namespace zev

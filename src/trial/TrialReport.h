#pragma once

#include <QLocale>
#include <QString>

namespace zev {

struct TrialAnalysis;

/// The analysis of a trial as a section of the result document, in the
/// style of the index report: three line breaks, a banner of asterisks, then
/// plain text with CR LF line breaks, its columns aligned for the document's
/// fixed-pitch font. First the design and the basis, then any flagged
/// estimate, then each trait by name with its analysis of variance
/// (replications, genotypes, error: degrees of freedom and mean squares),
/// mean, F and p, CV, h², σ²g, σ²e, SEm and LSD, and last the genotypic and
/// phenotypic correlation matrices. Numbers in the locale.
class TrialReport {
public:
    static QString compose(const TrialAnalysis &analysis, const QLocale &locale);
};

} // namespace zev

#pragma once

#include "GeneticParameters.h"

#include <QLocale>
#include <QString>

namespace zev {

/// The genetic parameters of the current P and G as a section of the result
/// document, in the style of the index report (three line breaks, a banner
/// of asterisks, plain text with CR LF line breaks, columns aligned for the
/// document's fixed-pitch font): each trait by number and name with its
/// phenotypic SD, phenotypic variance and heritability, then the phenotypic
/// and the genetic correlation matrices. SDs and variances have six
/// significant digits (written out, as the grids write numbers),
/// heritabilities and correlations four decimals, in the locale. A value P and G leave undefined (NaN) is "not defined"
/// in the trait table and "-" in a matrix, with a line saying why.
class ParametersReport {
public:
    /// `parameters` as GeneticParameters::fromCovariances gives them, with
    /// the trait names (blank or missing: "Trait k").
    static QString compose(const GeneticParameters &parameters, const QLocale &locale);
};

} // namespace zev

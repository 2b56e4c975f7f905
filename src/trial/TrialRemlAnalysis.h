#pragma once

#include "TrialAnalysis.h"
#include "TrialRefusal.h"
#include <cstddef> // for mixed/MixedModelData.h

#include "mixed/RemlFit.h"

#include <QLocale>
#include <optional>

namespace zev {

struct TrialMixedData;

/// The analysis of a trial by restricted maximum likelihood on the mixed
/// model (MixedModelData): G, GE, B and R from RemlFit, and from them
///
///   P = G + GE / e + R / (e·r)   on the genotype-mean basis,
///   P = G + GE + B + R           on the plot basis,
///
/// where e is the harmonic mean over genotypes of the number of
/// environments each was grown in and e·r the harmonic mean of its number
/// of plots (the plain numbers when every genotype has the same). The
/// incomplete blocks are adjusted for in the genotype means, so B enters
/// only the plot basis. h² = G(k,k) / P(k,k); the genotype means are the
/// adjusted means, the BLUPs the predicted genetic values; E holds R. The
/// trait mean is the mean of the adjusted means, CV % = 100 √R(k,k) / mean.
/// Quantities of the analysis of variance (mean products, F, p, SEm, LSD)
/// are not defined and left NaN.
class TrialRemlAnalysis {
public:
    /// Refused when the fit is (RemlFit::fit's sentence) or cancelled
    /// (*cancelled set, when given).
    static std::optional<TrialAnalysis> of(const TrialMixedData &data, TrialBasis basis, const RemlOptions &options,
                                           const QLocale &locale, TrialRefusal *refusal, bool *cancelled = nullptr);

    /// The model in words, as the analysis states it.
    static QString modelInWords(const TrialMixedData &data);
};

} // namespace zev

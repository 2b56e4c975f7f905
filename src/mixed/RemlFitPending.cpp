#include <cstddef> // MixedModelData.h uses size_t

#include "RemlFit.h"

namespace zev {

// Stands in for the fitter until it is merged: every fit is refused.
std::optional<RemlFit> RemlFit::fit(const MixedModelData &, const RemlOptions &, QString *why)
{
    *why = QStringLiteral("REML is not available in this build.");
    return std::nullopt;
}

} // namespace zev

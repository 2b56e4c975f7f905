#include "KeepRule.h"

#include "SelectionIntensity.h"
#include "common/NumberText.h"

#include <cmath>

namespace zev {

std::optional<int> KeepRule::keptOf(int candidates, double intensity, QString *refusal) const
{
    double p = m_value;
    switch (m_kind) {
    case Kind::Count: {
        const int kept = static_cast<int>(m_value);
        if (kept >= 1 && kept <= candidates)
            return kept;
        *refusal = QStringLiteral("Of %1 candidates, %2 cannot be selected: keep 1 to %1.").arg(candidates).arg(kept);
        return std::nullopt;
    }
    case Kind::OfIntensity:
        if (!(intensity > 0.0) || !std::isfinite(intensity)) {
            *refusal = QStringLiteral("The index was constructed with a selection intensity of %1, which no "
                                      "proportion selected gives: say how many candidates to keep.")
                           .arg(NumberText(QLocale::c()).toText(std::isfinite(intensity) ? intensity : 0.0));
            return std::nullopt;
        }
        p = SelectionIntensity::proportionFor(intensity);
        break;
    case Kind::Proportion:
        break;
    }
    *refusal = SelectionIntensity::refusal(p, candidates);
    if (!refusal->isEmpty())
        return std::nullopt;
    return SelectionIntensity::keptOf(p, candidates);
}

} // namespace zev

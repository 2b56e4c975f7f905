#include "KeepRule.h"

#include "SelectionIntensity.h"
#include "common/NumberText.h"

#include <algorithm>
#include <cmath>

namespace zev {

namespace {

// round(p · N) of N, never fewer than one, where p is the proportion of a
// large population whose selection gives the intensity i: the number a
// breeder reads off "the best 10 %". Among few candidates its expected
// intensity is lower than i, and the report says by how much.
int keptForIntensity(int candidates, double intensity)
{
    const double p = KeepRule::proportionOfIntensity(intensity);
    return std::clamp(static_cast<int>(std::lround(p * candidates)), 1, candidates);
}

} // namespace

double KeepRule::proportionOfIntensity(double intensity)
{
    return SelectionIntensity::proportionFor(intensity);
}

std::optional<int> KeepRule::keptOf(int candidates, double intensity, QString *refusal) const
{
    const double p = m_value;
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
        if (candidates < 1) {
            *refusal = QStringLiteral("There are no candidates to select.");
            return std::nullopt;
        }
        return keptForIntensity(candidates, intensity);
    case Kind::Proportion:
        break;
    }
    *refusal = SelectionIntensity::refusal(p, candidates);
    if (!refusal->isEmpty())
        return std::nullopt;
    return SelectionIntensity::keptOf(p, candidates);
}

} // namespace zev

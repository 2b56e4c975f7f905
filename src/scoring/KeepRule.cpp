#include "KeepRule.h"

#include "SelectionIntensity.h"
#include "common/NumberText.h"

#include <cmath>

namespace zev {

namespace {

// The number k of N whose selection has the expected intensity closest to
// i: the intensity falls as k grows, so the last k still reaching i is found
// by bisection and compared with the next.
int keptForIntensity(int candidates, double intensity)
{
    int reaching = 0; // the largest k with an intensity ≥ i (0: none reaches it)
    int above = candidates + 1;
    while (above - reaching > 1) {
        const int k = reaching + (above - reaching) / 2;
        (SelectionIntensity::forCandidates(k, candidates) >= intensity ? reaching : above) = k;
    }
    if (reaching == 0)
        return 1;
    if (reaching == candidates)
        return candidates;
    const double over = SelectionIntensity::forCandidates(reaching, candidates) - intensity;
    const double under = intensity - SelectionIntensity::forCandidates(reaching + 1, candidates);
    return over <= under ? reaching : reaching + 1;
}

} // namespace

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

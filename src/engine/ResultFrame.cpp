/*
 * Sets up the four result frames: for each index kind, the gain, cost and contribution formulas,
 * whether multipliers show, and the names of its boxes. ResultFrame::of returns one of four
 * function-local statics; the first call builds all four, since each is declared before the
 * switch. All has no frame and throws std::logic_error.
 */
#include "ResultFrame.h"

#include <stdexcept>

namespace zev {

namespace {

using Gain = ResultFrame::GainFormula;
using Cost = ResultFrame::CostFormula;
using Contribution = ResultFrame::ContributionFormula;

ResultFrame frame(IndexKind kind, const char *prefix, bool showsMultipliers, Gain gain, Cost cost,
                  Contribution contribution)
{
    // E.g. prefix "P" with "Rsp" gives "txtPRsp", the same names IndexWindowBoxes builds from the
    // same prefixes.
    const QString p = QStringLiteral("txt") + QLatin1String(prefix);
    auto name = [&p](const char *quantity) { return p + QLatin1String(quantity); };
    // The order must follow ResultFrame's members: kind, the multiplier flag, the three formulas,
    // then the thirteen box names.
    return ResultFrame{kind,          showsMultipliers,  gain,           cost,          contribution,
                       name("b"),     name("Cost"),      name("Rsp"),    name("Contrb"), name("CorrRsp"),
                       name("VI"),    name("SI"),        name("VH"),     name("SH"),    name("CovIH"),
                       name("rIH"),   name("DH"),        name("Inv")};
}

} // namespace

const ResultFrame &ResultFrame::of(IndexKind kind)
{
    static const ResultFrame general = frame(IndexKind::General, "", false, Gain::SiTimesIntensity, Cost::ShownShare,
                                             Contribution::ShownResponseShownVariance);
    // Only this frame shows multipliers; it shares its gain and cost formulas with the partially
    // restricted frame.
    static const ResultFrame restricted =
        frame(IndexKind::CompletelyRestricted, "R", true, Gain::CovarianceIntensityOverSi, Cost::Bordered,
              Contribution::UnscaledResponse);
    static const ResultFrame partial =
        frame(IndexKind::PartiallyRestricted, "P", false, Gain::CovarianceIntensityOverSi, Cost::Bordered,
              Contribution::UnscaledResponse);
    static const ResultFrame desired = frame(IndexKind::DesiredGain, "D", false, Gain::SiTimesIntensity,
                                             Cost::ShownRemainder, Contribution::ShownResponse);
    // No default: All leaves the switch and reaches the throw.
    switch (kind) {
    case IndexKind::General:
        return general;
    case IndexKind::CompletelyRestricted:
        return restricted;
    case IndexKind::PartiallyRestricted:
        return partial;
    case IndexKind::DesiredGain:
        return desired;
    case IndexKind::All:
        break;
    }
    throw std::logic_error("the option All has no result frame");
}

} // namespace zev

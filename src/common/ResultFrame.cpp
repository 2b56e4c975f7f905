/*
 * Builds the result frames of the four construction kinds and hands them out by kind. Each frame
 * is made once, from a name prefix, a coefficient-box count, whether multipliers show, and three
 * formula choices; every box name is then composed from the prefix. The restricted and partial
 * frames share their gain and cost formulas and differ in prefix and row width, while general and
 * desired gain differ in their cost and contribution formulas.
 */
#include "ResultFrame.h"

#include <stdexcept>

namespace zev {

namespace {

using Gain = ResultFrame::GainFormula;
using Cost = ResultFrame::CostFormula;
using Contribution = ResultFrame::ContributionFormula;

// The restricted index's coefficient row runs on with a multiplier for each
// of up to eight restricted traits (and one box to spare).
constexpr int kCoefficientBoxes = 10;
constexpr int kCoefficientAndMultiplierBoxes = 19;

ResultFrame frame(IndexKind kind, const char *prefix, int coefficientBoxes, bool showsMultipliers, Gain gain, Cost cost,
                  Contribution contribution)
{
    // The thirteen box-name fields start empty and are filled below, because box() reads the
    // prefix, which must already be set in the frame.
    ResultFrame f{kind,
                  QLatin1String(prefix),
                  coefficientBoxes,
                  showsMultipliers,
                  gain,
                  cost,
                  contribution,
                  {},
                  {},
                  {},
                  {},
                  {},
                  {},
                  {},
                  {},
                  {},
                  {},
                  {},
                  {},
                  {}};
    // For the restricted frame this gives "txtRb"; for the general frame, whose prefix is empty,
    // "txtb".
    f.txtb = f.box("b");
    f.txtCost = f.box("Cost");
    f.txtRsp = f.box("Rsp");
    f.txtContrb = f.box("Contrb");
    f.txtCorrRsp = f.box("CorrRsp");
    f.txtVI = f.box("VI");
    f.txtSI = f.box("SI");
    f.txtVH = f.box("VH");
    f.txtSH = f.box("SH");
    f.txtCovIH = f.box("CovIH");
    f.txtrIH = f.box("rIH");
    f.txtDH = f.box("DH");
    f.txtInv = f.box("Inv");
    return f;
}

} // namespace

QString ResultFrame::box(const char *quantity) const
{
    return QStringLiteral("txt") + prefix + QLatin1String(quantity);
}

const ResultFrame &ResultFrame::of(IndexKind kind)
{
    // Function-local statics: all four frames are built together on the first call, with
    // initialisation that C++ makes thread-safe, and the references returned stay valid for the
    // rest of the run.
    static const ResultFrame general = frame(IndexKind::General, "", kCoefficientBoxes, false, Gain::SiTimesIntensity,
                                             Cost::ShownShare, Contribution::ShownResponseShownVariance);
    static const ResultFrame restricted =
        frame(IndexKind::CompletelyRestricted, "R", kCoefficientAndMultiplierBoxes, true,
              Gain::CovarianceIntensityOverSi, Cost::Bordered, Contribution::UnscaledResponse);
    static const ResultFrame partial =
        frame(IndexKind::PartiallyRestricted, "P", kCoefficientBoxes, false, Gain::CovarianceIntensityOverSi,
              Cost::Bordered, Contribution::UnscaledResponse);
    static const ResultFrame desired = frame(IndexKind::DesiredGain, "D", kCoefficientBoxes, false,
                                             Gain::SiTimesIntensity, Cost::ShownRemainder, Contribution::ShownResponse);
    // All is handled after the switch.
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
    // All chooses every kind at once, so it has no single frame to return.
    throw std::logic_error("the option All has no result frame");
}

} // namespace zev

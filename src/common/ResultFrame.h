#pragma once

#include "IndexKind.h"

#include <QString>

namespace zev {

/// One of the four result frames of the Index window's Result Data tab. The
/// frames hold the same quantities in boxes whose names differ only by a
/// prefix ("txt", "txtR", "txtP", "txtD"); the kinds differ in a few formulas,
/// named here so that one writer serves all four.
struct ResultFrame {
    /// The overall response in the aggregate genotype.
    enum class GainFormula {
        SiTimesIntensity,          ///< DH = SI × i
        CovarianceIntensityOverSi, ///< DH = CovIH × (i / SI)
    };
    /// The share of the response lost when criterion trait k is dropped, from
    /// b(k) and the diagonal element u of the inverse that priced it.
    enum class CostFormula {
        ShownShare,     ///< 1 − ((b̃²/ũ) / SI²), b and u as shown, u through the Inv box
        ShownRemainder, ///< (SI² − b̃²/ũ) / SI², b and u as shown, u through the Inv box
        Bordered,       ///< 1 − b² / (u × SI²), at full precision, u from the bordered inverse
    };
    /// The contribution of objective trait j, its response over √(SI² G22(j, j)).
    enum class ContributionFormula {
        ShownResponseShownVariance, ///< Rsp as shown over G22(j, j) passed through the Inv box
        UnscaledResponse,           ///< the unscaled response b′G12(·, j); G22(j, j) shown in the Inv box
        ShownResponse,              ///< Rsp as shown over G22(j, j) at full precision
    };

    IndexKind kind;
    QString prefix;        ///< "" General, "R" Completely restricted, "P" Partially restricted, "D" Desired gain
    int coefficientBoxes;  ///< boxes in the coefficient row
    bool showsMultipliers; ///< the coefficient row also shows the Lagrange multipliers
    GainFormula gain;
    CostFormula cost;
    ContributionFormula contribution;

    // Box names; the General frame's names without the prefix letter.
    QString txtb, txtCost, txtRsp, txtContrb, txtCorrRsp;
    QString txtVI, txtSI, txtVH, txtSH, txtCovIH, txtrIH, txtDH, txtInv;

    /// The name of one of the frame's boxes: "txt", the prefix and the
    /// quantity, for example "txtRVI" for "VI" of the restricted frame.
    QString box(const char *quantity) const;

    /// The frame of a construction kind (not All: a programming error that
    /// raises std::logic_error).
    static const ResultFrame &of(IndexKind kind);
};

} // namespace zev

#pragma once

// Names of the Index window's request and data boxes, for everything that
// reads or writes them: the engine, the report, Load Data, the window itself
// and zev-index. The result frames' boxes are named by ResultFrame. The
// names (txtIndex, txtAggre, ...) are the program's original vocabulary,
// kept as they were.

#include "Traits.h"

#include <QString>

namespace zev::box {

// The request: trait lists and their hidden count boxes.
inline const QString txtIndex = QStringLiteral("txtIndex");
inline const QString txtAggre = QStringLiteral("txtAggre");
inline const QString txtCorr = QStringLiteral("txtCorr");
inline const QString txtRestr = QStringLiteral("txtRestr");
inline const QString txtPartial = QStringLiteral("txtPartial");
inline const QString txtDesire = QStringLiteral("txtDesire");
inline const QString txtIndexTotal = QStringLiteral("txtIndexTotal");
inline const QString txtAggreTotal = QStringLiteral("txtAggreTotal");
inline const QString txtCorrTotal = QStringLiteral("txtCorrTotal");
inline const QString txtRestrTotal = QStringLiteral("txtRestrTotal");
inline const QString txtPartialTotal = QStringLiteral("txtPartialTotal");
inline const QString txtDesireTotal = QStringLiteral("txtDesireTotal");

// The data set copied in by Load Data.
inline const QString txtTotal = QStringLiteral("txtTotal");
inline const QString txtEcon = QStringLiteral("txtEcon");
inline const QString txtIntensity = QStringLiteral("txtIntensity");

// Two further boxes of the partially restricted frame.
inline const QString txtConst = QStringLiteral("txtConst");
inline const QString txtbd = QStringLiteral("txtbd");

// How many boxes each list row has.
constexpr int kCriterionBoxes = kMaxTraits;
constexpr int kObjectiveBoxes = kMaxTraits;
constexpr int kCorrelatedBoxes = 8;
constexpr int kRestrictedBoxes = 8;
constexpr int kDesiredGainBoxes = kMaxTraits;
/// Correlated responses shown in a result frame (one more than the request has boxes).
constexpr int kCorrelatedResponseBoxes = 9;

} // namespace zev::box

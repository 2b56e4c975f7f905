#pragma once

// Names of the Index window's request and data boxes as the engine reads
// them. The result frames build their own names (see ResultFrame).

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

// How many boxes each list row has.
constexpr int kCriterionBoxes = 10;
constexpr int kObjectiveBoxes = 10;
constexpr int kCorrelatedBoxes = 8;
constexpr int kRestrictedBoxes = 8;
constexpr int kDesiredGainBoxes = 10;

} // namespace zev::box

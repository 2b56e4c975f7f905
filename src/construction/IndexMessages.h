#pragma once

// The message boxes of the index checks and constructions, word for word.
// Check messages carry the information icon and an OK button; the
// inversion messages and the construction's error message carry no icon.
//
// Each carries a stable id (Message::id), which the ConstructionOutcome of
// a construction it stops carries too and zev-index writes into its JSON:
// P-too-small, G-too-small, intensity-missing, criterion-trait-outside
// (CheckIndexInputs); count-zero, single-objective-trait,
// count-above-traits, trait-outside, restricted-not-objective (the opening
// checks); restricted-mismatch, degree-missing, degree-without-trait,
// degree-out-of-range; desired-gain-missing, desired-gain-without-trait;
// restricted-singular, partial-singular (the bordered matrix); and
// run-time-error (the construction's error message).

#include "common/Message.h"

#include <QString>
#include <vector>

namespace zev::IndexMessages {

/// A count in the "None should be zero" message: its label and value.
struct CountLine {
    QString label;
    int value;
};

// Checks of the data set and the criterion (CheckIndexInputs).
Message pMatrixTooSmall();
Message gMatrixTooSmall();
Message intensityMissing();
Message criterionTraitNotInMatrix();

// Opening checks of the constructions.
Message countsZero(int n, int nI, int nA, const std::vector<CountLine> &furtherCounts);
Message countsAboveMatrixSize();
Message traitNotAvailable(const QString &typedTrait);
Message restrictedTraitNotInObjective(const QString &typedTrait);
Message singleObjectiveTrait(const QString &indexName);

// Restrictions and degrees of restriction.
Message restrictedTraitsDoNotMatch();
Message degreeMissing(const QString &typedTrait);
Message degreeForBlankTrait(const QString &typedDegree);
Message degreeOutOfRange();

// Desired gains.
Message desiredGainMissing(const QString &typedTrait);
Message desiredGainForBlankTrait(const QString &typedGain);

/// The bordered matrix of a restricted index could not be inverted; the two
/// restricted kinds word it differently.
Message completeRestrictionNotInvertible();
Message partialRestrictionNotInvertible();

/// The construction's error message for a run-time error.
Message constructionError(const QString &description);

} // namespace zev::IndexMessages

#pragma once

// The checks that recount the Index window's lists and look at the request
// before any number is computed. Each writes its count box first, then
// tests; on the first problem it shows its message (and moves the focus or
// clears a box where the message says so) and returns the message's id as
// a CheckStop ("failed"); an empty CheckStop when the check passed.
// None catches errors: a box that does not read as a number raises ZevError
// to the calling construction, which shows its error message. The
// PascalCase names are the program's original vocabulary, kept as they were.

#include "CheckStop.h"

namespace zev {

class IndexWindowModel;

/// Recounts the criterion, correlated and objective lists into txtIndexTotal,
/// txtCorrTotal and txtAggreTotal, then checks that both grids reach cell
/// (n, n), that the intensity is entered and that no criterion box (all ten,
/// also after a gap) names a trait above n.
CheckStop CheckIndexInputs(IndexWindowModel &window);

/// Counts txtRestr into txtRestrTotal and checks that at least one restricted
/// box is filled and that every filled one (gaps included) names a trait of
/// some filled objective box.
CheckStop CheckRestrictedTraits(IndexWindowModel &window);

/// Counts txtPartial into txtPartialTotal and checks that restricted traits
/// and degrees of restriction come in pairs: a missing degree first (focus
/// on its box), then a degree beside an empty trait box (that degree is
/// cleared).
CheckStop CheckRestrictionDegrees(IndexWindowModel &window);

/// Counts txtDesire into txtDesireTotal and checks that objective traits and
/// desired gains come in pairs: a missing gain first (focus on its box), then
/// a gain beside an empty objective box (that gain is cleared).
CheckStop CheckDesiredGains(IndexWindowModel &window);

} // namespace zev

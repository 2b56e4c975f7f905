#pragma once

// The additive relationships of the standard sources, for an outbred
// population (no inbreeding) in which mates are unrelated (Falconer &
// Mackay 1996, ch. 9 and 13; Cameron 1997, ch. 3 and 4). With no
// inbreeding, two relatives' additive relationship is twice their
// coefficient of coancestry:
//
//     parent–offspring 1/2, full-sibs 1/2, half-sibs 1/4,
//     grandparent–grandchild 1/4, uncle–nephew 1/4, half-uncle 1/8.
//
// The candidate's full-sibs are its littermates: they share with each other
// and with the candidate an environment common to the litter (c²). Its
// paternal half-sibs are out of other dams, its progeny each out of a
// different unrelated mate, so those are half-sibs of one another.

#include "SourceKind.h"

namespace zev {

class StandardRelationships {
public:
    /// a: the relationship of one relative of the kind to the candidate.
    static double toCandidate(SourceKind kind);
    /// w: the relationship of two relatives of the kind to each other
    /// (0 for the kinds that are one animal).
    static double within(SourceKind kind);
    /// e: whether relatives of the kind share a common environment.
    static bool commonEnvironmentWithin(SourceKind kind);
    /// Whether the kind is one animal (own, dam, sire): n is then 1.
    static bool isOneAnimal(SourceKind kind);
    /// q: the relationship of a relative of one kind to a relative of the
    /// other, two different standard kinds.
    static double between(SourceKind first, SourceKind second);
    /// f: whether a relative of one kind and one of the other share a common
    /// environment: only the candidate and its littermates do.
    static bool commonEnvironmentBetween(SourceKind first, SourceKind second);
};

} // namespace zev

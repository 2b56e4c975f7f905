#pragma once

#include <QString>
#include <optional>

namespace zev {

/// The kinds of relatives whose records an animal breeder's index combines
/// with (or instead of) the candidate's own. All but Custom are standard:
/// their relationships are those of an outbred population with unrelated
/// mates (StandardRelationships).
enum class SourceKind {
    Own,      ///< the candidate's own record
    Dam,      ///< its dam's record
    Sire,     ///< its sire's record
    FullSibs, ///< the mean of its full-sibs (littermates), the candidate left out
    HalfSibs, ///< the mean of its paternal half-sibs, out of other dams
    Progeny,  ///< the mean of its progeny, each out of a different, unrelated mate
    Custom,   ///< relatives whose relationships the breeder gives
};

/// The name of a kind in a sources file and in reports: own, dam, sire,
/// full-sibs, half-sibs, progeny, custom.
QString sourceKindName(SourceKind kind);

/// The kind a sources file names, without regard to case; "paternal
/// half-sibs" is taken for half-sibs. Nothing for any other text.
std::optional<SourceKind> sourceKindNamed(const QString &name);

} // namespace zev

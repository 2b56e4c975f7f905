#pragma once

#include <array>

namespace zev {

/// The kinds of selection index. The numbers of the four constructions are
/// the report numbers handed to PrintResult; All stands only for the Index
/// window's option "All Indices simultaneously" (the four in this order) and
/// has no report number.
enum class IndexKind {
    General = 1,
    CompletelyRestricted = 2,
    PartiallyRestricted = 3,
    DesiredGain = 4,
    All = 5,
};

/// The four constructions, in the order "All" runs them.
constexpr std::array<IndexKind, 4> kConstructionKinds = {IndexKind::General, IndexKind::CompletelyRestricted,
                                                         IndexKind::PartiallyRestricted, IndexKind::DesiredGain};

/// Whether the kind holds some objective traits' responses back (the
/// completely and the partially restricted index).
constexpr bool isRestrictedKind(IndexKind kind)
{
    return kind == IndexKind::CompletelyRestricted || kind == IndexKind::PartiallyRestricted;
}

/// The Index window's options optIndex(0..4) choose the kinds in their order.
constexpr IndexKind indexKindOfOption(int option)
{
    return static_cast<IndexKind>(option + 1);
}

constexpr int optionOfIndexKind(IndexKind kind)
{
    return static_cast<int>(kind) - 1;
}

} // namespace zev

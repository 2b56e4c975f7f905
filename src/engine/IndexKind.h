#pragma once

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

} // namespace zev

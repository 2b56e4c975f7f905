#pragma once

#include <optional>

namespace zev {

/// A double rounded to 15 significant digits, half away from zero, as the
/// general text form and the report round it: value ≈ d1.d2…dn × 10^exponent,
/// trailing zeros dropped (n ≤ 15).
///
/// Found from the shortest text that reads back as the same double, which is
/// far quicker than a conversion to a fixed number of digits. When that text
/// has at most 15 significant digits it is itself the 15-digit rounding (no
/// other 15-digit number lies that close). Otherwise its digits are rounded
/// to 15, which gives the rounding of the double itself: a 15-digit half
/// lying strictly between the double and its shortest text would be a
/// shorter, or closer, text that reads back, so none does. Only a shortest
/// text that is itself such a half (16 digits ending in 5) cannot be settled
/// from its digits, nor can a subnormal number, whose precision is below 15
/// digits: for those of() gives nothing and the caller rounds the exact
/// value another way.
struct FifteenDigits {
    static constexpr int kDigits = 15;

    char digits[kDigits + 1] = {}; ///< the significant digits as characters '0'..'9'
    int count = 0;                 ///< how many there are, 1..15
    int exponent = 0;              ///< the decimal exponent of the first

    /// The digits of |value|, a finite non-zero double; nothing where they
    /// cannot be settled from the shortest text (see above).
    static std::optional<FifteenDigits> of(double value);
};

} // namespace zev

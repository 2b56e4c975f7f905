#pragma once

// Arithmetic that never lets an infinite or undefined value through. Every
// step of an index construction goes through these, so a fault in the data
// (a zero variance, a non-positive-definite matrix) ends in a described
// error instead of "inf" or "nan" in a result box.

#include "ZevError.h"

#include <cmath>

namespace zev {

inline double checkedResult(double value)
{
    if (!std::isfinite(value))
        throw ZevError(ErrorKind::Overflow);
    return value;
}

inline double checkedAdd(double a, double b)
{
    return checkedResult(a + b);
}
inline double checkedSubtract(double a, double b)
{
    return checkedResult(a - b);
}
inline double checkedMultiply(double a, double b)
{
    return checkedResult(a * b);
}

/// a / b; a zero divisor (also 0 / 0) is a division-by-zero error.
inline double checkedDivide(double a, double b)
{
    if (b == 0.0)
        throw ZevError(ErrorKind::DivisionByZero);
    return checkedResult(a / b);
}

/// Square root; a negative argument is an invalid-argument error.
inline double checkedSqrt(double x)
{
    if (std::isnan(x) || x < 0.0)
        throw ZevError(ErrorKind::InvalidArgument);
    return checkedResult(std::sqrt(x));
}

} // namespace zev

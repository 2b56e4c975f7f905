#pragma once

#include <stdexcept>

namespace zev {

/// The bordered system of a restricted index cannot be inverted, for example
/// because one trait is restricted twice or a restricted trait has no genetic
/// covariance with any criterion trait. Raised by the exact engine; the Index
/// window shows the kind's own message for it.
class SingularSystemError : public std::runtime_error {
public:
    SingularSystemError() : std::runtime_error("the bordered system of the restricted index cannot be inverted") {}
};

} // namespace zev

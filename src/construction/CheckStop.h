#pragma once

#include <QString>

namespace zev {

/// What a check of the Index window's request found: nothing (it passed),
/// or the id of the message it showed when it stopped the construction
/// (Message::id), which the construction's outcome then carries.
struct CheckStop {
    QString id;

    /// True when the check stopped the construction.
    explicit operator bool() const { return !id.isEmpty(); }
};

} // namespace zev

#pragma once

#include <QString>

namespace zev {

/// An estimate of a trial analysis that needs the breeder's eye: kept as
/// estimated, and said plainly, never silently changed.
struct TrialFlag {
    QString id;   ///< short identifier, for example "negative-genotypic-variance"
    int trait;    ///< the trait (0-based) it concerns, -1 when no single trait
    QString text; ///< one or two plain sentences naming the trait and the value
};

} // namespace zev

#pragma once

#include "SourceKind.h"

#include <QString>
#include <vector>

namespace zev {

/// One source of information for the index: the mean of n records, each on
/// a different relative of the candidate, on the traits listed. For a
/// standard kind a, w and e are those of StandardRelationships (e as the
/// breeder may set it: full-sibs reared apart share no litter); a custom
/// source carries its own.
struct InformationSource {
    SourceKind kind = SourceKind::Own;
    QString name;             ///< the kind's name, or a custom source's own name
    int n = 1;                ///< relatives whose records are averaged, at least 1
    std::vector<int> traits;  ///< the traits recorded (1-based data set traits)
    bool commonEnvironment = false;///< e: the relatives share a common environment
    double a = 1.0;           ///< relationship of one relative to the candidate
    double w = 0.0;           ///< relationship of two of the relatives to each other

    /// A standard source with its textbook a, w and e.
    static InformationSource standard(SourceKind kind, int n, std::vector<int> traits);
    /// A custom source with the relationships given.
    static InformationSource custom(const QString &name, int n, std::vector<int> traits, double a, double w,
                                    bool commonEnvironment);
};

} // namespace zev

#pragma once

#include "StreamedJson.h"

#include <QJsonObject>
#include <memory>
#include <QStringList>

namespace zev {

class TraitSubsetComparison;

/// The JSON form of a comparison of trait subsets, every number at full
/// precision: {"all": {"R", "rIH"} or null, "bestSingle": the same or null,
/// "count": the number of subsets,
/// "bestBySize": [subset or {"size", "traits": null}], "ranked": [subset, ...]
/// (the best `listed`, 0 for all), "withoutIndex": [{"traits", "reason"}]},
/// where a subset is {"size", "traits", "names"?, "b", "R", "rIH", "RE",
/// "REsingle"} and an RE that cannot be given (no index on all traits, no
/// single trait with a response) is null.
class SubsetJson {
public:
    /// The comparison's object, its "ranked" list written as it goes when
    /// `json` is written out (all 1,023 subsets of ten traits are never held
    /// as JSON objects); the comparison is kept until then. traitNames: the
    /// data set's names of traits 1..n, empty when it has none (then no
    /// "names" arrays).
    static QJsonObject comparison(std::shared_ptr<const TraitSubsetComparison> comparison, int listed,
                                  const QStringList &traitNames, StreamedJson &json);
};

} // namespace zev

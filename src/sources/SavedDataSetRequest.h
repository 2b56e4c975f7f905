#pragma once

#include "SourcesRequest.h"
#include "dataset/SavedDataSet.h"

#include <QLocale>
#include <optional>

namespace zev {

/// The data set and request the Index window holds, as the start of an
/// index on relatives: P, G, names, weights and intensity of the data set,
/// and the objective, restricted traits, degrees and desired gains of the
/// request (read in the window's locale). No sources and no common
/// environment yet. Nothing, with *why one sentence, when the total is not
/// a number of traits, a cell, weight, the intensity or a list item is not
/// a number, or the objective is empty.
std::optional<SourcesRequest> sourcesRequestOf(const SavedDataSet &set, const QLocale &locale, QString *why);

} // namespace zev

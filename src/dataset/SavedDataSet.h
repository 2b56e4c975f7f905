#pragma once

#include "IndexRequest.h"
#include "engine/DataSetTexts.h"

namespace zev {

/// A whole data set as a breeder keeps it from one day to the next: the
/// Data window's texts (total, P, G, weights, intensity, trait names) and
/// the Index window's request.
struct SavedDataSet {
    DataSetTexts data;
    IndexRequest request;
};

} // namespace zev

#pragma once

#include "IndexRequest.h"
#include "dataset/DataSetTexts.h"

namespace zev {

class IndexWindowModel;

/// A whole data set as a breeder keeps it from one day to the next: the
/// Data window's texts (total, P, G, weights, intensity, trait names) and
/// the Index window's request.
struct SavedDataSet {
    DataSetTexts data;
    IndexRequest request;

    /// The data set and the request the Index window holds: its total,
    /// grids (10 × 10), weights (10), intensity and trait names, and its
    /// request (IndexRequest::of).
    static SavedDataSet of(const IndexWindowModel &window);
};

} // namespace zev

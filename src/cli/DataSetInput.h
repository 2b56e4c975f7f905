#pragma once

#include "IndexCommandOptions.h"
#include "dataset/DataSetTexts.h"

namespace zev {

/// The data set zev-index was given: the --p and --g files read (each a
/// regular file of at most 1 MiB, of the form MatrixTextFile takes), the
/// total from --traits or the P file's rows, the weights (exactly one per
/// trait, or 1 for each when none are given) and the intensity, all as texts.
class DataSetInput {
public:
    enum class Failure {
        None,
        Unreadable, ///< a file is missing, not a regular file, too large or cannot be read
        Malformed,  ///< a file's content, the total or the weights are not as they must be
    };

    struct Reading {
        Failure failure = Failure::None;
        QString error; ///< one line naming the file, line or option at fault
        DataSetTexts data;
    };

    /// From the --p and --g files.
    static Reading read(const IndexCommandOptions &options);

    /// From a data set given whole (a trial's estimates): --traits, --weights
    /// and --intensity applied to it and checked as for files.
    static Reading complete(const IndexCommandOptions &options, DataSetTexts data);
};

} // namespace zev

#pragma once

#include "IndexCommandOptions.h"
#include "dataset/IndexRequest.h"
#include "dataset/DataSetTexts.h"

#include <QString>
#include <optional>

namespace zev {

class IndexWindowModel;

/// zev-index's data set files, in the C locale: --parameters (published
/// parameters whose P and G take the place of --p and --g), --data (a saved
/// data set with its request) and --save-data (the data set and request of
/// the run, so that --data alone repeats it).
class DataSetFiles {
public:
    struct Reading {
        std::optional<DataSetTexts> data; ///< the data set read, when a file was given
        int status = 0;                   ///< an IndexCommand exit status when the file was not taken
        QString error;                    ///< why not, one line
        bool failed() const { return status != 0; }
    };

    /// Reads --parameters or --data, whichever was given (neither: an empty
    /// Reading). With --data, each option the command line did not give
    /// (--traits, --weights, --intensity, the lists, --kind, --decimals,
    /// --show) takes the value the file holds; the weights those of traits
    /// 1..n.
    static Reading read(IndexCommandOptions &options);

    /// The request the options make, as the Index window's boxes hold it.
    static IndexRequest request(const IndexCommandOptions &options);

    /// --save-data: writes the window's data set (its weights those of
    /// traits 1..n) and request; nothing to do without the option. False,
    /// with *error one line, when the file could not be written.
    static bool save(const IndexCommandOptions &options, const IndexWindowModel &window, QString *error);
};

} // namespace zev

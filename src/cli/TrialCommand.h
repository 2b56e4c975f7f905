#pragma once

#include "IndexCommandOptions.h"
#include "trial/TrialAnalysis.h"

#include <QString>
#include <QStringList>
#include <vector>
#include <optional>

namespace zev {

/// zev-index's --trial: reads the table, turns the trial options into a
/// TrialChoice (column headers and trait names matched without regard to
/// case) and analyses it, in the C locale, exactly as the Data window's
/// import does.
class TrialCommand {
public:
    struct Outcome {
        std::optional<TrialAnalysis> analysis; ///< the first of `each` with --by-environment
        std::vector<TrialAnalysis> each;       ///< --by-environment: one per environment analysed
        QStringList refused;                   ///< --by-environment: the environments not analysed, and why
        int status = 0;                        ///< an IndexCommand exit status when there is no analysis
        QString error;                         ///< why not, one line
    };

    static Outcome analyse(const IndexCommandOptions &options);
};

} // namespace zev

#pragma once

#include "TrialChoice.h"
#include "TrialRefusal.h"
#include <cstddef> // for mixed/MixedModelData.h

#include "mixed/MixedModelData.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zev {

class TrialTable;

/// The plots of a trial gathered for the mixed model: any number of
/// environments, replications and genotypes, missing plots and missing
/// values, a genotype twice in a replication (two plots), incomplete blocks
/// nested in the replications. Counts what is missing, per environment and
/// trait, for the report.
struct TrialMixedData {
    MixedModelData model;
    QStringList genotypes;              ///< identifiers, in order of first appearance
    QStringList environments;           ///< analysed, in order of first appearance; one empty name with one environment
    QStringList traits;                 ///< names, in the order chosen
    std::vector<int> replicationCounts; ///< per environment
    /// [environment][trait]: plots of the environment without a value of the
    /// trait (plots that lack every trait included).
    std::vector<std::vector<int>> missingValues;
    /// [environment][trait]: the trait has no value in the environment at
    /// all, so it is left out there.
    std::vector<std::vector<bool>> notMeasured;
    /// Per environment: genotype × replication cells without a plot, of the
    /// genotypes the environment holds.
    std::vector<qint64> missingPlots;
    int duplicatedPlots = 0; ///< plots beyond the first of a genotype in one replication
    int emptyPlots = 0;      ///< plots without any value of the chosen traits, left out
    QStringList notes;       ///< what the breeder must know: traits left out, environment notes

    int traitCount() const { return static_cast<int>(traits.size()); }
    /// One environment, no blocks, every genotype exactly once in every
    /// replication with every trait: what the analysis of variance takes.
    bool balancedComplete() const;

    /// Gathers the chosen traits of these environments (values of the
    /// table's environment column; empty for a table of one environment).
    /// Refused, with *refusal naming the line and column: a choice that does
    /// not fit the table (as TrialPlots::gather), an unknown environment, a
    /// missing genotype, replication or block, a value that is not a number,
    /// decimal points beside decimal commas, and in the long layout a trait
    /// given twice for one plot.
    static std::optional<TrialMixedData> gather(const TrialTable &table, const TrialChoice &choice,
                                                const QStringList &environments, TrialRefusal *refusal);
};

} // namespace zev

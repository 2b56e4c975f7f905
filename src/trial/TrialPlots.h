#pragma once

#include "TrialChoice.h"
#include "TrialRefusal.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zev {

class TrialTable;

/// The plots of a randomised complete block trial gathered into
/// genotype × replication × trait: every genotype has exactly one plot in
/// every replication, and every chosen trait a value on every plot.
struct TrialPlots {
    QStringList genotypes;      ///< identifiers, in order of first appearance
    QStringList replications;   ///< labels, in order of first appearance
    QStringList traits;         ///< names, in the order chosen
    std::vector<double> values; ///< trait t, genotype i, replication j at (t × g + i) × r + j

    int genotypeCount() const { return static_cast<int>(genotypes.size()); }
    int replicationCount() const { return static_cast<int>(replications.size()); }
    int traitCount() const { return static_cast<int>(traits.size()); }
    double value(int trait, int genotype, int replication) const
    {
        return values[static_cast<size_t>((trait * genotypeCount() + genotype) * replicationCount() + replication)];
    }

    /// Gathers the chosen traits of the chosen environment. Refused, with
    /// *refusal naming the line and column (and the genotype and replication
    /// where they apply): a choice that does not fit the table (the same
    /// column for genotype and replication, no trait, more than ten traits,
    /// a trait the table does not offer, a missing or unknown environment);
    /// a missing genotype or replication; a genotype–replication pair given
    /// twice (in the long layout, a trait given twice for one plot); a trait
    /// value that is not a number or is missing; in a semicolon-separated
    /// table, decimal points beside decimal commas; fewer than two genotypes
    /// or replications; a replication column with a different value on
    /// every plot; a genotype with no plot in a replication; and what
    /// TrialTable::unreadableColumn finds (columns of numbers that do not
    /// read, points that may be thousands). The values are laid out only
    /// once every genotype has its plot in every replication, so they never
    /// take more room than the plots read.
    static std::optional<TrialPlots> gather(const TrialTable &table, const TrialChoice &choice, TrialRefusal *refusal);
};

} // namespace zev

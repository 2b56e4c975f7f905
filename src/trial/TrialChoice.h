#pragma once

#include <QString>
#include <QStringList>

namespace zev {

/// On which basis the phenotypic (co)variances are estimated.
enum class TrialBasis {
    /// Selection among genotypes on their means over r replications:
    /// P = G + E / r (= MPG / r). The default.
    GenotypeMean,
    /// Selection of single plots or plants: P = G + E.
    Plot,
};

/// What the breeder chose to analyse in a trial table: which columns hold
/// the genotype and the replication (0-based column numbers), which traits
/// (by the names TrialTable::traitCandidates gives, in the order wanted), in
/// which environment, and on which basis.
struct TrialChoice {
    int genotypeColumn = -1;
    int replicationColumn = -1;
    QStringList traits;
    QString environment; ///< a value of the environment column; empty when the table holds one environment
    TrialBasis basis = TrialBasis::GenotypeMean;
};

} // namespace zev

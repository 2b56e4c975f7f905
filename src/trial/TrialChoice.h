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

/// Which environments of a table with several are analysed.
enum class EnvironmentScope {
    All,  ///< jointly, in one analysis (the default)
    One,  ///< the one named in TrialChoice::environment
    Each, ///< each in an analysis of its own
};

/// How the variance components are estimated.
enum class TrialMethod {
    /// The analysis of variance for a balanced, complete trial in one
    /// environment without incomplete blocks, REML otherwise. The default.
    Auto,
    /// The analysis of variance of a randomised complete block trial, which
    /// refuses missing plots, duplicated plots and several environments.
    Anova,
    /// Restricted maximum likelihood on the mixed model, always.
    Reml,
};

/// What the breeder chose to analyse in a trial table: which columns hold
/// the genotype and the replication (0-based column numbers), which traits
/// (by the names TrialTable::traitCandidates gives, in the order wanted), in
/// which environments, the column of incomplete blocks if any, by which
/// method and on which basis.
struct TrialChoice {
    int genotypeColumn = -1;
    int replicationColumn = -1;
    QStringList traits;
    QString environment; ///< a value of the environment column; empty when the table holds one environment
    EnvironmentScope scope = EnvironmentScope::All; ///< with several environments
    int blockColumn = -1;                           ///< incomplete blocks nested in the replications, -1 for none
    TrialMethod method = TrialMethod::Auto;
    TrialBasis basis = TrialBasis::GenotypeMean;
};

} // namespace zev

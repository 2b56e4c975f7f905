#pragma once

#include "common/IndexKind.h"
#include "common/ReportSection.h"
#include "trial/TrialChoice.h"
#include "subsets/CompareTraitSubsets.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace zev {

/// What zev-index does beside constructing indices: Index constructs the
/// chosen kind (as --kind general|restricted|partial|desired|all says), Trial
/// prints the analysis of a trial alone (--kind trial), Subsets compares the
/// General index on every subset of the criterion (--kind subsets).
enum class CommandMode { Index, Trial, Subsets };

/// What zev-index was asked to do, as typed on the command line. Lists stay
/// texts, exactly as a breeder would type them into the Index window's boxes.
struct IndexCommandOptions {
    QString pFile;
    QString gFile;
    /// Published parameters (ParametersFile) in place of --p and --g.
    QString parametersFile;
    /// A data set file (.zevset): the data set and the request it holds, the
    /// options given on the command line taking precedence.
    QString dataFile;
    /// Where to save the data set and the request of this run as a data set file.
    QString saveDataFile;
    /// A field trial whose estimated P and G take the place of --p and --g,
    /// and how to read it: the genotype and replication columns (by header),
    /// the traits (by name), the environment, the basis of P. Unset
    /// optionals take what ZEV proposes for the table.
    QString trialFile;
    std::optional<QString> genotypeColumn;
    std::optional<QString> replicationColumn;
    std::optional<QStringList> trialTraits;
    std::optional<QString> environment;
    /// --environment-column NAME[,NAME]: the column(s) telling environments
    /// apart; --by-environment: one analysis per environment (--kind trial);
    /// --block COLUMN: incomplete blocks nested in the replications;
    /// --method auto|anova|reml.
    std::optional<QStringList> environmentColumns;
    bool byEnvironment = false;
    std::optional<QString> blockColumn;
    TrialMethod method = TrialMethod::Auto;
    TrialBasis basis = TrialBasis::GenotypeMean;
    CommandMode mode = CommandMode::Index;
    std::optional<QString> traits; ///< txtTotal; the matrix size when absent
    QStringList weights;
    QString intensity = QStringLiteral("1.40"); ///< as typed, or worked out from --selected
    /// --selected P and --candidates N: the proportion kept (in place of
    /// --intensity) and, when given, the number of candidates it is kept of.
    std::optional<double> selected;
    std::optional<int> candidates;
    /// --sources FILE: an index on the records of relatives (SourcesFile),
    /// its criterion the sources' (source, trait) pairs.
    QString sourcesFile;
    QString scoreFile;                  ///< --score FILE: the candidates to score, rank and select
    bool scoreTrialMeans = false;       ///< --score-trial: the --trial's genotype means are the candidates
    std::optional<int> keep;            ///< --keep N
    std::optional<double> keepFraction; ///< --keep-fraction P
    QStringList criterion;
    QStringList objective;
    QStringList correlated;
    QStringList restricted;
    QStringList degrees;
    QStringList desired;
    IndexKind kind = IndexKind::General; ///< All: the four in order
    int top = kSubsetsListed;            ///< subsets listed (--top), 0 for all
    QString decimals = QStringLiteral("4");
    /// The report sections repeated, by ReportSection: p, g, w, h.
    std::array<bool, kReportSections> show = {false, false, false, true};
    bool json = false;
    bool strict = false; ///< a failed data check stops before anything is constructed
    bool help = false;
    /// The options that took a value on the command line, by name ("weights").
    QStringList given;

    /// Parses the arguments (the program name first). On a usage error returns
    /// nothing and sets *error to a one-line description.
    static std::optional<IndexCommandOptions> parse(const QStringList &arguments, QString *error);

    /// The --help text.
    static QString usage();
    /// The line that follows a usage error: where the options are described.
    static QString helpPointer();

    /// The name of a kind on the command line and in the JSON: general,
    /// restricted, partial, desired (all for All).
    static QString kindName(IndexKind kind);
};

} // namespace zev

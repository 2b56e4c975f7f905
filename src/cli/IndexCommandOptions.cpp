/*
 * Turns the zev-index command line into an IndexCommandOptions value and builds its help text,
 * both from the one table kOptions. parse looks up each "--name" in that table, takes its value
 * from after "=" or from the next argument, and calls the entry's apply function, which checks the
 * value and stores it in the options. The name of each option that took a value is recorded in
 * given. Once every argument is read, checkComplete, applySelection and checkScoring check the
 * combination in that order, and applySelection may overwrite the intensity. usage puts fixed text
 * around the option list that optionsHelp makes from the table.
 */
#include "IndexCommandOptions.h"

#include "common/IndexBoxNames.h"
#include "common/IndexKindNames.h"
#include "common/NumberText.h"
#include "report/ReportNumberFormat.h"
#include "scoring/SelectionIntensity.h"

#include <cmath>

namespace zev {

namespace {

// A comma-separated list; empty items stay, they are gaps in the boxes.
QStringList splitList(const QString &value)
{
    // QString::split keeps empty parts by default, so "1,2,,4" gives four items with an empty
    // third. An empty value gives one empty item, not an empty list.
    return value.split(QLatin1Char(','));
}

bool applyShow(IndexCommandOptions &options, const QString &value, QString *error)
{
    // The whole set is cleared first, so the typed list replaces the default rather than adding to
    // it. Each letter's position in "pgwh" is the slot it sets: "g,h" sets slots 1 and 3 and
    // leaves 0 and 2 false.
    options.show.fill(false);
    const QString letters = QStringLiteral("pgwh");
    for (const QString &item : splitList(value)) {
        const qsizetype k = letters.indexOf(item.trimmed());
        // The size test refuses items longer than one letter, such as "pg" or "wh", which indexOf
        // would still find inside the letters. Surrounding blanks are trimmed first, so " g" is
        // accepted.
        if (item.trimmed().size() != 1 || k < 0) {
            *error = QStringLiteral("--show takes p, g, w and h, not \"%1\"").arg(item);
            return false;
        }
        // A letter given twice just sets the same slot again.
        options.show[static_cast<size_t>(k)] = true;
    }
    return true;
}

// Kinds of output that are not an index.
struct ModeName {
    CommandMode mode;
    const char *name;
};

// These names are tried before the index kinds. "trial" and "subsets" change only the mode and
// leave options.kind as it was.
const ModeName kModeNames[] = {
    {CommandMode::Trial, "trial"},
    {CommandMode::Subsets, "subsets"},
};

bool applyKind(IndexCommandOptions &options, const QString &value, QString *error)
{
    for (const ModeName &entry : kModeNames) {
        if (value == QLatin1String(entry.name)) {
            options.mode = entry.mode;
            return true;
        }
    }
    // An index kind also sets the mode back to Index, so when --kind is given more than once, the
    // last one decides.
    if (const std::optional<IndexKind> kind = indexKindNamed(value)) {
        options.kind = *kind;
        options.mode = CommandMode::Index;
        return true;
    }
    *error = QStringLiteral("--kind takes general, restricted, partial, desired, all, trial or subsets, not \"%1\"")
                 .arg(value);
    return false;
}

bool applyDecimals(IndexCommandOptions &options, const QString &value, QString *error)
{
    bool ok = false;
    const int d = value.toInt(&ok);
    // kMaxDecimals bounds the value from above and 1 from below. Text that does not read as an int
    // fails through ok.
    if (!ok || d < 1 || d > ReportNumberFormat::kMaxDecimals) {
        *error = QStringLiteral("--decimals takes a whole number from 1 to %1, not \"%2\"")
                     .arg(ReportNumberFormat::kMaxDecimals)
                     .arg(value);
        return false;
    }
    // The parsed number is stored as text again, so a typed "04" is stored as "4".
    options.decimals = QString::number(d);
    return true;
}

// The intensity is one number: a text the box would not read (a group
// separator as in "1,400", a letter) is refused here rather than when the
// construction reads it. Empty is left to the construction's own check.
bool applyIntensity(IndexCommandOptions &options, const QString &value, QString *error)
{
    // The C locale makes the decimal point the only separator, whatever the system locale is. An
    // empty value skips this test and is stored as it is.
    if (!value.isEmpty() && !NumberText(QLocale::c()).isNumeric(value)) {
        *error = QStringLiteral("--intensity takes one number with a decimal point and no group separator, such as "
                                "1.4, not \"%1\"")
                     .arg(value);
        return false;
    }
    options.intensity = value;
    return true;
}

bool applyTop(IndexCommandOptions &options, const QString &value, QString *error)
{
    bool ok = false;
    const int top = value.toInt(&ok);
    // Zero is allowed and means all subsets. Only negative or non-integer text is refused.
    if (!ok || top < 0) {
        *error = QStringLiteral("--top takes a whole number of subsets, 0 for all, not \"%1\"").arg(value);
        return false;
    }
    options.top = top;
    return true;
}

// A number as typed on the command line: a decimal point, no grouping.
std::optional<double> number(const QString &value)
{
    // The C locale is used so that "1.4" reads the same on every system and "1,400" is not taken
    // as a number.
    const NumberText numbers(QLocale::c());
    if (!numbers.isNumeric(value))
        return std::nullopt;
    return numbers.toReal(value);
}

std::optional<int> wholeNumber(const QString &value)
{
    const std::optional<double> x = number(value);
    // Values with a fraction, below zero or above 2e9 are refused. The upper bound keeps the cast
    // to int within its range. A value such as "7.0" passes as 7.
    if (!x || *x != std::floor(*x) || *x < 0.0 || *x > 2e9)
        return std::nullopt;
    return static_cast<int>(*x);
}

bool applySelected(IndexCommandOptions &options, const QString &value, QString *error)
{
    // Only the form is checked here. Whether the proportion lies between 0 and 1 is left to
    // SelectionIntensity::refusal in applySelection.
    options.selected = number(value);
    if (!options.selected)
        *error = QStringLiteral("--selected takes a proportion selected, for example 0.1, not \"%1\"").arg(value);
    return options.selected.has_value();
}

bool applyCandidates(IndexCommandOptions &options, const QString &value, QString *error)
{
    // Zero passes here, since wholeNumber accepts it.
    options.candidates = wholeNumber(value);
    if (!options.candidates)
        *error = QStringLiteral("--candidates takes a whole number of candidates, not \"%1\"").arg(value);
    return options.candidates.has_value();
}

bool applyKeep(IndexCommandOptions &options, const QString &value, QString *error)
{
    options.keep = wholeNumber(value);
    // wholeNumber lets 0 through, so this extra test is what enforces at least 1. "0" and "-3"
    // both get this message.
    if (!options.keep || *options.keep < 1)
        *error = QStringLiteral("--keep takes a whole number of candidates of at least 1, not \"%1\"").arg(value);
    return options.keep && *options.keep >= 1;
}

bool applyKeepFraction(IndexCommandOptions &options, const QString &value, QString *error)
{
    options.keepFraction = number(value);
    // The test is written in negated form so that anything not strictly inside (0, 1) is refused,
    // including the endpoints 0 and 1.
    if (!options.keepFraction || !(*options.keepFraction > 0.0 && *options.keepFraction < 1.0))
        *error =
            QStringLiteral("--keep-fraction takes a proportion more than 0 and less than 1, not \"%1\"").arg(value);
    return options.keepFraction && *options.keepFraction > 0.0 && *options.keepFraction < 1.0;
}

// --selected replaces --intensity: the intensity of that selection, written
// as a breeder would find it in the Intensity box.
bool applySelection(IndexCommandOptions &o, bool intensityTyped, QString *error)
{
    // Without --selected, --candidates has nothing to refine, so it is refused on its own. With
    // neither option given, the result is true.
    if (!o.selected) {
        if (o.candidates)
            *error = QStringLiteral("--candidates goes with --selected");
        return !o.candidates;
    }
    // The test uses whether --intensity was typed, taken from given, and not its value, so even
    // --intensity "" next to --selected is refused.
    if (intensityTyped) {
        *error = QStringLiteral("--selected gives the intensity: leave out --intensity");
        return false;
    }
    // An empty refusal means the proportion and candidate count are accepted. Otherwise its text
    // becomes the error after the "--selected: " prefix.
    const QString refusal = SelectionIntensity::refusal(*o.selected, o.candidates);
    if (!refusal.isEmpty()) {
        *error = QStringLiteral("--selected: ") + refusal;
        return false;
    }
    // The derived intensity is written as C-locale text into the same field --intensity fills.
    // Later code then reads one intensity, whichever option supplied it.
    o.intensity = NumberText(QLocale::c()).toText(SelectionIntensity::of(*o.selected, o.candidates));
    return true;
}

bool checkScoring(const IndexCommandOptions &o, QString *error)
{
    // The keep options conflict with each other whether or not anything is scored, so this is
    // tested first.
    if (o.keep && o.keepFraction) {
        *error = QStringLiteral("give --keep or --keep-fraction, not both");
        return false;
    }
    if (o.scoreTrialMeans && !o.scoreFile.isEmpty()) {
        *error = QStringLiteral("give --score FILE or --score-trial, not both");
        return false;
    }
    if (o.scoreTrialMeans && o.trialFile.isEmpty()) {
        *error = QStringLiteral("--score-trial scores the genotype means of a --trial FILE");
        return false;
    }
    // Without --score or --score-trial, the keep options have nothing to select from. They are
    // refused, and the scoring rules below do not apply.
    if (o.scoreFile.isEmpty() && !o.scoreTrialMeans) {
        if (o.keep || o.keepFraction)
            *error = QStringLiteral("--keep and --keep-fraction go with --score");
        return !o.keep && !o.keepFraction;
    }
    // Scoring needs a single index. For example, --score f.csv --kind all is refused, and so is
    // --kind subsets or --kind trial, because those change the mode.
    if (o.mode != CommandMode::Index || o.kind == IndexKind::All) {
        *error =
            QStringLiteral("--score scores with one kind of index: --kind general, restricted, partial or desired");
        return false;
    }
    return true;
}

bool checkListLength(const QString &option, const QStringList &list, int boxes, QString *error)
{
    // A list may be shorter than the boxes, since the rest stay empty, but not longer. The count
    // includes empty items, so "1,,3" counts as three.
    if (list.size() <= boxes)
        return true;
    *error = QStringLiteral("%1 takes at most %2 items").arg(option).arg(boxes);
    return false;
}

using Apply = bool (*)(IndexCommandOptions &, const QString &, QString *);

/// One option of zev-index, in the order --help lists them. Parsing and the
/// help are both made from this one table, so the two cannot disagree.
struct Option {
    const char *name;  ///< without "--"
    const char *value; ///< what its value is called in the help ("FILE"); nullptr: a switch, with no value
    Apply apply;       ///< what it sets; nullptr: a further entry in the help for the option before it
    /// Its lines in the help, as printed beside the option; nullptr: the
    /// help of an option before it describes this one.
    const char *help;
    bool namesFile = false;        ///< its value is a file name, which cannot be empty
    const char *heading = nullptr; ///< the help's left column when it is not "--name VALUE"
};

// Each field to fill is a template argument, so one function body serves every plain text option
// in the table.
template <QString IndexCommandOptions::*field>
bool setText(IndexCommandOptions &o, const QString &value, QString *)
{
    o.*field = value;
    return true;
}

template <QStringList IndexCommandOptions::*field>
bool setList(IndexCommandOptions &o, const QString &value, QString *)
{
    // The list is stored unchecked, with its empty items as gaps. Its length is checked later, in
    // checkComplete.
    o.*field = splitList(value);
    return true;
}

template <bool IndexCommandOptions::*field>
bool setSwitch(IndexCommandOptions &o, const QString &, QString *)
{
    // The value is ignored. A switch only turns its field on, and nothing turns it off.
    o.*field = true;
    return true;
}

bool setTraits(IndexCommandOptions &o, const QString &value, QString *)
{
    // The count is kept as typed text, and no number check is done here.
    o.traits = value;
    return true;
}

template <std::optional<QString> IndexCommandOptions::*field>
bool setOptionalText(IndexCommandOptions &o, const QString &value, QString *)
{
    // Assigning even an empty text engages the optional, so a typed empty column name is told
    // apart from an option never given.
    o.*field = value;
    return true;
}

bool setTrialTraits(IndexCommandOptions &o, const QString &value, QString *error)
{
    QStringList names;
    for (const QString &name : splitList(value)) {
        // Unlike the box lists, an empty item is not a gap here: any blank name, such as one from
        // "a,,b" or a trailing comma, refuses the whole value.
        if (name.trimmed().isEmpty()) {
            *error = QStringLiteral("--trial-traits takes trait names separated by commas, not \"%1\"").arg(value);
            return false;
        }
        // Names are stored trimmed, so "yield, height" gives "yield" and "height".
        names.append(name.trimmed());
    }
    o.trialTraits = names;
    return true;
}

bool setEnvironmentColumns(IndexCommandOptions &o, const QString &value, QString *error)
{
    QStringList names;
    for (const QString &name : splitList(value)) {
        // Each name is trimmed, and any empty item refuses the whole value.
        if (name.trimmed().isEmpty()) {
            *error = QStringLiteral("--environment-column takes one or two column names separated by a comma, not "
                                    "\"%1\"")
                         .arg(value);
            return false;
        }
        names.append(name.trimmed());
    }
    o.environmentColumns = names;
    return true;
}

bool applyMethod(IndexCommandOptions &o, const QString &value, QString *error)
{
    const QStringList names = {QStringLiteral("auto"), QStringLiteral("anova"), QStringLiteral("reml")};
    // The match is exact and case-sensitive. The position in names chooses the method: 0 auto, 1
    // anova, 2 reml.
    const qsizetype k = names.indexOf(value);
    if (k < 0) {
        *error = QStringLiteral("--method takes auto, anova or reml, not \"%1\"").arg(value);
        return false;
    }
    o.method = k == 0 ? TrialMethod::Auto : k == 1 ? TrialMethod::Anova : TrialMethod::Reml;
    return true;
}

bool applyBasis(IndexCommandOptions &o, const QString &value, QString *error)
{
    // Only the exact words "mean" and "plot" are accepted. "mean" selects genotype means and
    // "plot" selects single plots.
    if (value == QLatin1String("mean") || value == QLatin1String("plot")) {
        o.basis = value == QLatin1String("mean") ? TrialBasis::GenotypeMean : TrialBasis::Plot;
        return true;
    }
    *error = QStringLiteral("--basis takes mean or plot, not \"%1\"").arg(value);
    return false;
}

// The entry order is the order of the help. An entry with a null help, such as "g" or
// "candidates", is parsed but described by the entry before it. The second "kind" entry has a null
// apply, so it is never parsed and only adds the "--kind subsets" line to the help.
const Option kOptions[] = {
    {"p", "FILE", setText<&IndexCommandOptions::pFile>,
     "the phenotypic and genetic variance-covariance matrices:\n"
     "a ZEV matrix data file (.zev), or plain text with one\n"
     "matrix row per line, cells separated by tabs, blanks\n"
     "or commas: n lines of exactly n numbers each; a regular\n"
     "file of at most 1 MiB", true, "--p FILE, --g FILE"},
    {"g", "FILE", setText<&IndexCommandOptions::gFile>, nullptr, true},
    {"trial", "FILE", setText<&IndexCommandOptions::trialFile>,
     "a field trial (randomised complete blocks) in place of\n"
     "--p and --g: a comma-, semicolon- or TAB-separated table,\n"
     "one line per plot (or per plot and trait, with \"trait\"\n"
     "and \"value\" columns); its estimated P and G are used", true},
    {"genotype", "COLUMN", setOptionalText<&IndexCommandOptions::genotypeColumn>,
     "the column of the genotypes (default: found by its name,\n"
     "as genotype, entry, germplasmName, ...)"},
    {"replication", "COLUMN", setOptionalText<&IndexCommandOptions::replicationColumn>,
     "the column of the replications (default: rep, block, ...)"},
    {"trial-traits", "LIST", setTrialTraits,
     "the traits to analyse, by name, at most 10 (default: every\n"
     "numeric column that is not a design column; a table\n"
     "that offers more than 10 is refused: choose with this)"},
    {"environment", "VALUE", setOptionalText<&IndexCommandOptions::environment>,
     "the one environment analysed, when the table holds\n"
     "several (default: all of them jointly, by REML)"},
    {"environment-column", "NAME[,NAME]", setEnvironmentColumns,
     "the column(s) telling environments apart\n"
     "(default: found by name: trial, eid, env, location,\n"
     "site, year, ...; a location with a year column: both)"},
    {"by-environment", nullptr, setSwitch<&IndexCommandOptions::byEnvironment>,
     "with --kind trial: one analysis per environment"},
    {"block", "COLUMN", setOptionalText<&IndexCommandOptions::blockColumn>,
     "incomplete blocks nested in the replications (default:\n"
     "a block column that subdivides a separate rep column)"},
    {"method", "auto|anova|reml", applyMethod,
     "the analysis of variance, or REML on the mixed\n"
     "model (missing plots, several environments, blocks);\n"
     "auto (default): anova for a balanced, complete trial\n"
     "in one environment, REML otherwise"},
    {"basis", "mean|plot", applyBasis,
     "P on genotype means over the replications (default) or\n"
     "on single plots"},
    {"parameters", "FILE", setText<&IndexCommandOptions::parametersFile>,
     "published parameters in place of --p and --g: a comma-\n"
     "separated text with the header trait,sd,h2 (or\n"
     "trait,variance,h2) and one line per trait, then a line\n"
     "\"phenotypic correlations\" and the matrix, then a line\n"
     "\"genetic correlations\" and the matrix (each full, or\n"
     "its lower triangle); P and G are computed from them", true},
    {"data", "FILE", setText<&IndexCommandOptions::dataFile>,
     "a ZEV data set file (.zevset) in place of --p and --g:\n"
     "P, G, trait names, weights, intensity and the Index\n"
     "window's request; options given on the command line\n"
     "take precedence over those it holds", true},
    {"save-data", "FILE", setText<&IndexCommandOptions::saveDataFile>,
     "saves the data set and the request of this run as a\n"
     "data set file, so that --data FILE alone repeats it", true},
    {"sources", "FILE", setText<&IndexCommandOptions::sourcesFile>,
     "an index on the records of relatives: one line per source\n"
     "(own, dam, sire, full-sibs, half-sibs, progeny or\n"
     "custom:NAME), source,n,traits,common environment; the\n"
     "criterion is every (source, trait) pair; c2 comes from\n"
     "the --parameters file's c2 column", true},
    {"traits", "N", setTraits, "total number of traits (default: the rows of the P file)"},
    {"weights", "LIST", setList<&IndexCommandOptions::weights>,
     "economic weights of traits 1..N, exactly N of them\n"
     "(default: 1 for each)"},
    {"intensity", "I", applyIntensity, "selection intensity (default 1.40)"},
    {"selected", "P", applySelected,
     "the proportion selected (0 < P < 1) instead of --intensity:\n"
     "i = phi(z)/P, or with --candidates N the expected mean of\n"
     "the best round(P N) of N normal values"},
    {"candidates", "N", applyCandidates, nullptr},
    {"criterion", "LIST", setList<&IndexCommandOptions::criterion>, "traits in the selection criterion (the index)"},
    {"objective", "LIST", setList<&IndexCommandOptions::objective>,
     "traits in the selection objective (aggregate genotype)"},
    {"correlated", "LIST", setList<&IndexCommandOptions::correlated>, "traits whose correlated response is wanted"},
    {"restricted", "LIST", setList<&IndexCommandOptions::restricted>,
     "objective traits to restrict (restricted, partial)"},
    {"degrees", "LIST", setList<&IndexCommandOptions::degrees>, "degree of restriction 0..1 of each restricted trait"},
    {"desired", "LIST", setList<&IndexCommandOptions::desired>, "desired gain of each objective trait (desired)"},
    {"kind", "KIND", applyKind,
     "general (default), restricted, partial, desired or all;\n"
     "trial prints the analysis of the --trial alone"},
    {"kind", "subsets", nullptr,
     "the General index on every subset of the criterion,\n"
     "ranked by the overall response R"},
    {"top", "N", applyTop, "subsets listed with --kind subsets (default 20, 0: all)"},
    {"score", "FILE", setText<&IndexCommandOptions::scoreFile>,
     "score, rank and select the candidates in FILE with the\n"
     "index: a table with the identifier first and a column per\n"
     "criterion trait (named by trait number, \"2\" or \"Trait 2\")", true},
    {"score-trial", nullptr, setSwitch<&IndexCommandOptions::scoreTrialMeans>,
     "score the genotype means of the --trial as the candidates"},
    {"keep", "N", applyKeep, "select the best N candidates"},
    {"keep-fraction", "P", applyKeepFraction,
     "select the best proportion P (default: the proportion of\n"
     "--selected, or else round(p N), at least 1, for the\n"
     "proportion p the intensity stands for)"},
    {"decimals", "D", applyDecimals, "decimal places of the report, 1..10 (default 4)"},
    {"show", "LIST", applyShow,
     "input sections repeated in the report: p (P matrix),\n"
     "g (G matrix), w (economic weights), h (heritabilities\n"
     "and correlations); default h"},
    {"json", nullptr, setSwitch<&IndexCommandOptions::json>, "print one JSON object instead of the reports"},
    {"strict", nullptr, setSwitch<&IndexCommandOptions::strict>,
     "stop with status 3, constructing nothing, when the data\n"
     "fail a data check"},
    {"help", nullptr, setSwitch<&IndexCommandOptions::help>, "print this text"},
};

// The option of that name (its help's further entries are not options).
const Option *findOption(const QString &name)
{
    // Entries without an apply are skipped, so "kind" always finds the first "kind" entry. The
    // pointer refers into the static table and stays valid.
    for (const Option &option : kOptions) {
        if (option.apply && name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

// The help's column where the descriptions begin.
constexpr qsizetype kHelpColumn = 22;

// Every option's entry in the help: "--name VALUE" (or its heading), then
// its lines, the first beside it, the others below in the column.
QString optionsHelp()
{
    QString text;
    for (const Option &option : kOptions) {
        // --g and --candidates are skipped here, since the help of --p and of --selected already
        // describes them.
        if (!option.help)
            continue;
        QString entry = QStringLiteral("  ")
            + (option.heading ? QString::fromUtf8(option.heading)
                              : QStringLiteral("--") + QLatin1String(option.name)
                        + (option.value ? QLatin1Char(' ') + QString::fromUtf8(option.value) : QString()));
        // Short entries are padded to column 22. For example, "  --top N" is 9 characters and gets
        // 13 spaces. Longer ones, such as "  --environment-column NAME[,NAME]" at 34 characters,
        // get two spaces, and their first line starts further right.
        entry += entry.size() < kHelpColumn ? QString(kHelpColumn - entry.size(), QLatin1Char(' '))
                                            : QStringLiteral("  ");
        const QStringList lines = QString::fromUtf8(option.help).split(QLatin1Char('\n'));
        text += entry + lines.first() + QLatin1Char('\n');
        // Every further line of an entry is indented to column 22, whatever the length of the
        // entry's left column.
        for (qsizetype k = 1; k < lines.size(); ++k)
            text += QString(kHelpColumn, QLatin1Char(' ')) + lines[k] + QLatin1Char('\n');
    }
    return text;
}

// The trial options belong to --trial, which takes the place of --p and --g.
bool checkTrialOptions(const IndexCommandOptions &o, const QStringList &given, QString *error)
{
    // Without --trial, the trial options are found through given, not their values, because
    // --basis and --method have defaults that look the same whether typed or not.
    if (o.trialFile.isEmpty()) {
        for (const char *option : {"genotype", "replication", "trial-traits", "environment", "basis", "method",
                                   "environment-column", "block"}) {
            if (given.contains(QLatin1String(option))) {
                *error = QStringLiteral("--%1 needs --trial FILE").arg(QLatin1String(option));
                return false;
            }
        }
        // --by-environment is a switch, and switches are not recorded in given, so its field is
        // tested directly.
        if (o.byEnvironment) {
            *error = QStringLiteral("--by-environment needs --trial FILE");
            return false;
        }
        if (o.mode == CommandMode::Trial) {
            *error = QStringLiteral("--kind trial needs --trial FILE");
            return false;
        }
        return true;
    }
    // This conflict is also a second data set source. Testing it here gives the message that names
    // --trial, because checkTrialOptions runs before checkDataSetSource.
    if (!o.pFile.isEmpty() || !o.gFile.isEmpty()) {
        *error = QStringLiteral("--trial takes the place of --p and --g; give one or the other");
        return false;
    }
    if (o.byEnvironment && o.environment) {
        *error = QStringLiteral("--by-environment analyses every environment; --environment chooses one: give one or "
                                "the other");
        return false;
    }
    // An index is built on one analysis; the analyses per environment are
    // for looking at.
    if (o.byEnvironment && o.mode != CommandMode::Trial) {
        *error = QStringLiteral("--by-environment gives one analysis per environment, not an index: use it with --kind "
                                "trial");
        return false;
    }
    return true;
}

// The data set comes one way: --p and --g, --trial, --parameters or --data.
bool checkDataSetSource(const IndexCommandOptions &o, QString *error)
{
    const bool matrices = !o.pFile.isEmpty() || !o.gFile.isEmpty();
    // --p and --g together count as one source. For example, --trial with --data gives 2 and is
    // refused, and --sources is not counted here.
    const int sources =
        int(matrices) + int(!o.trialFile.isEmpty()) + int(!o.parametersFile.isEmpty()) + int(!o.dataFile.isEmpty());
    if (sources > 1) {
        *error = QStringLiteral("give the data set one way: --p and --g, --trial, --parameters or --data");
        return false;
    }
    // A single matrix file still counts as a source. For example, --p alone gives sources 1 but an
    // empty gFile, so it gets the "required" message.
    if (sources == 0 || (matrices && (o.pFile.isEmpty() || o.gFile.isEmpty()))) {
        *error = QStringLiteral("--p and --g are required (or --trial, --parameters or --data)");
        return false;
    }
    if (!o.saveDataFile.isEmpty() && o.mode == CommandMode::Trial) {
        *error = QStringLiteral("--save-data saves the data set of an index, not of --kind trial");
        return false;
    }
    return true;
}

bool checkComplete(const IndexCommandOptions &o, const QStringList &given, QString *error)
{
    // The trial checks run first so that their more specific messages come before the general one
    // about the data set source.
    if (!checkTrialOptions(o, given, error))
        return false;
    if (!checkDataSetSource(o, error))
        return false;
    return checkListLength(QStringLiteral("--weights"), o.weights, kMaxTraits, error)
        && checkListLength(QStringLiteral("--criterion"), o.criterion, box::kCriterionBoxes, error)
        && checkListLength(QStringLiteral("--objective"), o.objective, box::kObjectiveBoxes, error)
        && checkListLength(QStringLiteral("--correlated"), o.correlated, box::kCorrelatedBoxes, error)
        && checkListLength(QStringLiteral("--restricted"), o.restricted, box::kRestrictedBoxes, error)
        && checkListLength(QStringLiteral("--degrees"), o.degrees, box::kRestrictedBoxes, error)
        && checkListLength(QStringLiteral("--desired"), o.desired, box::kDesiredGainBoxes, error);
}

} // namespace

std::optional<IndexCommandOptions> IndexCommandOptions::parse(const QStringList &arguments, QString *error)
{
    IndexCommandOptions options;
    // The loop starts at 1 because arguments[0] is the program name.
    for (int k = 1; k < arguments.size(); ++k) {
        const QString &argument = arguments[k];
        // -h returns at once, so the arguments after it are neither read nor checked.
        if (argument == QLatin1String("-h")) {
            options.help = true;
            return options;
        }
        if (!argument.startsWith(QLatin1String("--"))) {
            *error = QStringLiteral("unexpected argument \"%1\"").arg(argument);
            return std::nullopt;
        }
        QString name = argument.mid(2);
        QString value;
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        // The name is looked up without any "=VALUE" part. For example, "--top=5" looks up "top".
        const Option *option = findOption(equals >= 0 ? name.left(equals) : name);
        // A switch takes no value: "--json=1" is no option of zev-index.
        if (!option || (!option->value && equals >= 0)) {
            *error = QStringLiteral("unknown option %1").arg(argument.left(equals >= 0 ? equals + 2 : -1));
            return std::nullopt;
        }
        if (!option->value) {
            // A switch's apply always returns true, so its result is not checked.
            option->apply(options, QString(), error);
            // --help prints the help whatever follows it.
            if (options.help)
                return options;
            continue;
        }
        if (equals >= 0) {
            // For "--top=5", value becomes "5" and name is cut back to "top", the form stored in
            // given.
            value = name.mid(equals + 1);
            name.truncate(equals);
        } else if (k + 1 < arguments.size()) {
            // The next argument is taken as the value even when it starts with "--". For example,
            // "--top --json" gives --top the value "--json", which applyTop refuses.
            value = arguments[++k];
        } else {
            *error = QStringLiteral("--%1 needs a value").arg(name);
            return std::nullopt;
        }
        // An empty file name (--score "", a variable never set) is not taken
        // for no option at all.
        if (option->namesFile && value.isEmpty()) {
            *error = QStringLiteral("--%1 needs a file name, not an empty text").arg(name);
            return std::nullopt;
        }
        if (!option->apply(options, value, error))
            return std::nullopt;
        // Only options with values are recorded, and a repeated option is recorded again. For text
        // fields, its last value overwrites the earlier ones.
        options.given.append(name);
    }
    // applySelection must follow checkComplete and come before checkScoring: it reads what all the
    // arguments set and writes the intensity that any later use of the options sees.
    if (!checkComplete(options, options.given, error)
        || !applySelection(options, options.given.contains(QLatin1String("intensity")), error)
        || !checkScoring(options, error))
        return std::nullopt;
    return options;
}

QString IndexCommandOptions::kindName(IndexKind kind)
{
    // The name comes from indexKindName, the same source of names that applyKind reads through
    // indexKindNamed.
    return indexKindName(kind);
}

QString IndexCommandOptions::helpPointer()
{
    return QStringLiteral("Try 'zev-index --help' for the options.\n");
}

QString IndexCommandOptions::usage()
{
    // The fixed text comes before and after the list made by optionsHelp, so the option entries in
    // the help always follow kOptions.
    return QStringLiteral(
        "Usage: zev-index --p P.zev --g G.zev [--traits N] [--weights W1,W2,...]\n"
        "                 [--intensity I] --criterion T1,T2,... --objective T1,T2,...\n"
        "                 [--correlated T1,...] [--restricted T1,... --degrees D1,...]\n"
        "                 [--desired D1,...] [--kind general|restricted|partial|desired|all]\n"
        "                 [--kind subsets [--top N]] [--decimals 1-10] [--show p,g,w,h] [--json] [--strict]\n"
        "                 [--selected P [--candidates N]]\n"
        "                 [--score FILE | --score-trial] [--keep N | --keep-fraction P]\n"
        "       zev-index --trial TRIAL.csv [--genotype COLUMN] [--replication COLUMN]\n"
        "                 [--trial-traits NAME,NAME,...] [--environment VALUE]\n"
        "                 [--basis mean|plot] [--method auto|anova|reml]\n"
        "                 [--environment-column NAME[,NAME]] [--block COLUMN]\n"
        "                 (index options as above, or --kind trial [--by-environment])\n"
        "       zev-index --parameters PARAMETERS.csv (index options as above)\n"
        "       zev-index --data SET.zevset [index options, in place of those it holds]\n"
        "       zev-index --sources SOURCES.csv (--parameters FILE | --data FILE | --p P --g G)\n"
        "                 --objective T1,... [--weights, --intensity, --kind and the\n"
        "                 restrictions or desired gains as above]""\n"
        "\n"
        "Constructs selection indices with the engine of the ZEV desktop program,\n"
        "with the same checks, messages and report, without opening a window.\n"
        "\n")
        + optionsHelp()
        + QStringLiteral(
        "\n"
        "Lists are comma-separated and fill the boxes 1, 2, ... as typed: an empty\n"
        "item leaves a gap (\"1,2,,4\"), exactly as the Index window would hold it.\n"
        "Numbers use a decimal point; a group separator (\"1,400\") is not a number.\n"
        "\n"
        "Data checks: P and G symmetric, every P(k,k) > 0 and G(k,k) >= 0, every\n"
        "heritability and correlation within range, P positive definite, G and\n"
        "P - G positive semi-definite, and the criterion's P11 well conditioned.\n"
        "Each failed check is written to standard error as \"Warning: ...\" (and\n"
        "ends the report); the constructions still run unless --strict is given.\n"
        "\n"
        "Output: the report of each construction, as the desktop program appends it\n"
        "to the result document (LF line ends). With --json: an object with a key per\n"
        "kind that reached its end (general, restricted, partial, desired) holding\n"
        "b, VI, SI, VH, SH, CovIH, rIH, DH, Rsp, CorrRsp, Cost, Contrb (at full\n"
        "precision), multipliers (restricted), generations (desired),\n"
        "\"messages\": every message box of the run, {\"title\", \"text\"}, in order,\n"
        "and \"dataChecks\": every failed data check, {\"check\", \"text\"} (empty when\n"
        "all pass).\n"
        "With --trial the report is preceded by the trial's analysis, and the JSON has\n"
        "\"trial\": traits, genotypes, replications, basis, P, G, E, means, genotypeMeans,\n"
        "F, p, cv, h2, sem, lsd (null where not defined) and flags ({\"flag\", \"trait\",\n"
        "\"text\"}); each flag also goes to standard error as \"Warning: ...\"; also\n"
        "method, model, environments, GE, B, converged, iterations, logLikelihood,\n"
        "missingValues (per environment and trait, null: not measured), missingPlots,\n"
        "duplicatedPlots, blups and notes; genotypeMeans are the adjusted means.\n"
        "With --by-environment: \"trials\": [...] one such object per environment,\n"
        "and \"refused\": the environments that could not be analysed, and why.\n"
        "With --score: the section of the scores after the report; with --json\n"
        "\"ranking\": [{\"id\", \"score\", \"rank\", \"selected\"}...] best first,\n"
        "\"differentials\": [{\"trait\", \"meanAll\", \"meanSelected\", \"differential\",\n"
        "\"response\"}...] and \"selection\": {\"candidates\", \"kept\", \"proportion\",\n"
        "\"intensity\", \"intensityOfCandidates\"}.\n"
        "With --kind subsets: the section \"Comparison of Trait Subsets\", or with --json\n"
        "\"subsets\": {\"all\": R and rIH of the whole criterion, \"bestBySize\", \"ranked\":\n"
        "[{\"traits\", \"b\", \"R\", \"rIH\", \"RE\", \"REsingle\"}...], \"withoutIndex\"}.\n"
        "\n"
        "Exit status:\n"
        "   0  every construction reached its end\n"
        "   1  a check message stopped a construction, or the candidates were refused\n"
        "   2  a run-time error stopped one (the construction's error message)\n"
        "   3  with --strict: the data failed a data check; nothing was constructed\n"
        "  64  usage error: an option, or the form of a --p or --g file\n"
        "  65  the trial, the parameters or the data set file was refused (the\n"
        "      message names the line, or what is wrong in the data set)\n"
        "  66  a --p, --g, --trial, --parameters, --data or --score file is missing,\n"
        "      not a regular file, too large or unreadable\n"
        "  70  an unexpected error (a fault of zev-index) ended the run\n"
        "  74  the output, or the --save-data file, could not be written\n");
}

} // namespace zev

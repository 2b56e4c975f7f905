#include "IndexCommandOptions.h"

#include <QHash>

namespace zev {

namespace {

const QStringList kAllKinds = {QStringLiteral("general"), QStringLiteral("restricted"),
                               QStringLiteral("partial"), QStringLiteral("desired")};

const QStringList kOptionNames = {
    QStringLiteral("p"),          QStringLiteral("g"),          QStringLiteral("traits"),
    QStringLiteral("weights"),    QStringLiteral("intensity"),  QStringLiteral("criterion"),
    QStringLiteral("objective"),  QStringLiteral("correlated"), QStringLiteral("restricted"),
    QStringLiteral("degrees"),    QStringLiteral("desired"),    QStringLiteral("kind"),
    QStringLiteral("decimals"),   QStringLiteral("show")};

// A comma-separated list; empty items stay, they are gaps in the boxes.
QStringList splitList(const QString &value)
{
    return value.split(QLatin1Char(','));
}

bool applyShow(IndexCommandOptions &options, const QString &value, QString *error)
{
    for (bool &flag : options.show)
        flag = false;
    const QString letters = QStringLiteral("pgwh");
    for (const QString &item : splitList(value)) {
        const qsizetype k = letters.indexOf(item.trimmed());
        if (item.trimmed().size() != 1 || k < 0) {
            *error = QStringLiteral("--show takes p, g, w and h, not \"%1\"").arg(item);
            return false;
        }
        options.show[k] = true;
    }
    return true;
}

bool applyKind(IndexCommandOptions &options, const QString &value, QString *error)
{
    if (value == QLatin1String("all")) {
        options.kinds = kAllKinds;
        return true;
    }
    if (!kAllKinds.contains(value)) {
        *error = QStringLiteral("--kind takes general, restricted, partial, desired or all, not \"%1\"").arg(value);
        return false;
    }
    options.kinds = {value};
    return true;
}

bool applyDecimals(IndexCommandOptions &options, const QString &value, QString *error)
{
    bool ok = false;
    const int d = value.toInt(&ok);
    if (!ok || d < 1 || d > 10) {
        *error = QStringLiteral("--decimals takes a whole number from 1 to 10, not \"%1\"").arg(value);
        return false;
    }
    options.decimals = QString::number(d);
    return true;
}

bool checkListLength(const QString &option, const QStringList &list, int boxes, QString *error)
{
    if (list.size() <= boxes)
        return true;
    *error = QStringLiteral("%1 takes at most %2 items").arg(option).arg(boxes);
    return false;
}

bool apply(IndexCommandOptions &o, const QString &name, const QString &value, QString *error)
{
    if (name == QLatin1String("p")) o.pFile = value;
    else if (name == QLatin1String("g")) o.gFile = value;
    else if (name == QLatin1String("traits")) o.traits = value;
    else if (name == QLatin1String("weights")) o.weights = splitList(value);
    else if (name == QLatin1String("intensity")) o.intensity = value;
    else if (name == QLatin1String("criterion")) o.criterion = splitList(value);
    else if (name == QLatin1String("objective")) o.objective = splitList(value);
    else if (name == QLatin1String("correlated")) o.correlated = splitList(value);
    else if (name == QLatin1String("restricted")) o.restricted = splitList(value);
    else if (name == QLatin1String("degrees")) o.degrees = splitList(value);
    else if (name == QLatin1String("desired")) o.desired = splitList(value);
    else if (name == QLatin1String("kind")) return applyKind(o, value, error);
    else if (name == QLatin1String("decimals")) return applyDecimals(o, value, error);
    else if (name == QLatin1String("show")) return applyShow(o, value, error);
    else {
        *error = QStringLiteral("unknown option --%1").arg(name);
        return false;
    }
    return true;
}

bool checkComplete(const IndexCommandOptions &o, QString *error)
{
    if (o.pFile.isEmpty() || o.gFile.isEmpty()) {
        *error = QStringLiteral("--p and --g are required");
        return false;
    }
    return checkListLength(QStringLiteral("--weights"), o.weights, 10, error)
        && checkListLength(QStringLiteral("--criterion"), o.criterion, 10, error)
        && checkListLength(QStringLiteral("--objective"), o.objective, 10, error)
        && checkListLength(QStringLiteral("--correlated"), o.correlated, 8, error)
        && checkListLength(QStringLiteral("--restricted"), o.restricted, 8, error)
        && checkListLength(QStringLiteral("--degrees"), o.degrees, 8, error)
        && checkListLength(QStringLiteral("--desired"), o.desired, 10, error);
}

} // namespace

std::optional<IndexCommandOptions> IndexCommandOptions::parse(const QStringList &arguments, QString *error)
{
    IndexCommandOptions options;
    for (int k = 1; k < arguments.size(); ++k) {
        const QString &argument = arguments[k];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.help = true;
            return options;
        }
        if (argument == QLatin1String("--json")) {
            options.json = true;
            continue;
        }
        if (!argument.startsWith(QLatin1String("--"))) {
            *error = QStringLiteral("unexpected argument \"%1\"").arg(argument);
            return std::nullopt;
        }
        QString name = argument.mid(2);
        QString value;
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        if (!kOptionNames.contains(equals >= 0 ? name.left(equals) : name)) {
            *error = QStringLiteral("unknown option %1").arg(argument.left(equals >= 0 ? equals + 2 : -1));
            return std::nullopt;
        }
        if (equals >= 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        } else if (k + 1 < arguments.size()) {
            value = arguments[++k];
        } else {
            *error = QStringLiteral("--%1 needs a value").arg(name);
            return std::nullopt;
        }
        if (!apply(options, name, value, error))
            return std::nullopt;
    }
    if (!checkComplete(options, error))
        return std::nullopt;
    return options;
}

QString IndexCommandOptions::usage()
{
    return QStringLiteral(
        "Usage: zev-index --p P.zev --g G.zev [--traits N] [--weights W1,W2,...]\n"
        "                 [--intensity I] --criterion T1,T2,... --objective T1,T2,...\n"
        "                 [--correlated T1,...] [--restricted T1,... --degrees D1,...]\n"
        "                 [--desired D1,...] [--kind general|restricted|partial|desired|all]\n"
        "                 [--decimals 1-10] [--show p,g,w,h] [--json]\n"
        "\n"
        "Constructs selection indices with the engine of the ZEV desktop program,\n"
        "with the same checks, messages and report, without opening a window.\n"
        "\n"
        "  --p FILE, --g FILE  the phenotypic and genetic variance-covariance matrices:\n"
        "                      a ZEV matrix data file (.zev), or plain text with one\n"
        "                      matrix row per line, cells separated by tabs, blanks\n"
        "                      or commas\n"
        "  --traits N          total number of traits (default: the rows of the P file)\n"
        "  --weights LIST      economic weights of traits 1..N (default: 1 for each)\n"
        "  --intensity I       selection intensity (default 1.40)\n"
        "  --criterion LIST    traits in the selection criterion (the index)\n"
        "  --objective LIST    traits in the selection objective (aggregate genotype)\n"
        "  --correlated LIST   traits whose correlated response is wanted\n"
        "  --restricted LIST   objective traits to restrict (restricted, partial)\n"
        "  --degrees LIST      degree of restriction 0..1 of each restricted trait\n"
        "  --desired LIST      desired gain of each objective trait (desired)\n"
        "  --kind KIND         general (default), restricted, partial, desired or all\n"
        "  --decimals D        decimal places of the report, 1..10 (default 4)\n"
        "  --show LIST         input sections repeated in the report: p (P matrix),\n"
        "                      g (G matrix), w (economic weights), h (heritabilities\n"
        "                      and correlations); default h\n"
        "  --json              print one JSON object instead of the reports\n"
        "  --help              print this text\n"
        "\n"
        "Lists are comma-separated and fill the boxes 1, 2, ... as typed: an empty\n"
        "item leaves a gap (\"1,2,,4\"), exactly as the Index window would hold it.\n"
        "Numbers use a decimal point.\n"
        "\n"
        "Output: the report of each construction, as the desktop program appends it\n"
        "to the result document (LF line ends). With --json: an object with a key per\n"
        "kind that reached its end (general, restricted, partial, desired) holding\n"
        "b, VI, SI, VH, SH, CovIH, rIH, DH, Rsp, CorrRsp, Cost, Contrb (as shown,\n"
        "15 significant digits), multipliers (restricted), generations (desired),\n"
        "and \"messages\": every message box of the run, {\"title\", \"text\"}, in order.\n"
        "\n"
        "Exit status: 0 every construction reached its end; 1 a check message stopped\n"
        "one; 2 a run-time error (the construction's error message); 64 usage error.\n");
}

} // namespace zev

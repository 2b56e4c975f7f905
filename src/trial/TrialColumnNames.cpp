/*
 * Classifies the columns of a trial table by their headers. Each header loses any "|" suffix
 * (traitNameOfHeader) and is normalized, then looked up in fixed lists of names. roleOfName tries
 * the genotype, replication and environment lists in that order, then DesignColumnNames, then the
 * long layout's trait and value names, and otherwise falls back to Measurement. A name's position
 * in its list is its priority, which columnNamePriority returns. The year and block lists are
 * subsets of the environment and replication lists, so they refine a column that already has its
 * role rather than give it one.
 */
#include "TrialColumnNames.h"

#include "DesignColumnNames.h"

#include <QStringList>

namespace zev {

namespace {

// The usual names, in normalized form (lower case; blanks, underscores,
// points and hyphens removed) and in order of preference.
const QStringList kGenotypeNames = {
    QStringLiteral("germplasmname"),
    QStringLiteral("designation"),
    QStringLiteral("genotype"),
    QStringLiteral("geno"),
    QStringLiteral("gen"),
    QStringLiteral("variety"),
    QStringLiteral("cultivar"),
    QStringLiteral("accession"),
    QStringLiteral("accessionname"),
    QStringLiteral("entry"),
    QStringLiteral("line"),
    QStringLiteral("treat"),
    QStringLiteral("treatment"),
    QStringLiteral("gid"),
    // The same in the languages of many breeding stations' spreadsheets.
    QStringLiteral("sorte"),
    QStringLiteral("genotyp"),
    QStringLiteral("genotipo"),
    QStringLiteral("variedad"),
    QStringLiteral("variété"),
    QStringLiteral("variete"),
};
// The block names sit inside this list, so a table with only a block column takes that column as
// its replication; isBlockColumnName tells the two apart afterwards. Order is priority: "rep" has
// 0 and "block" has 14.
const QStringList kReplicationNames = {
    QStringLiteral("rep"),
    QStringLiteral("replication"),
    QStringLiteral("replicate"),
    QStringLiteral("repno"),
    QStringLiteral("repnumber"),
    // The same with an id or number written out (rep_id, repId, rep_number, …).
    QStringLiteral("repid"),
    QStringLiteral("repnr"),
    QStringLiteral("repnum"),
    QStringLiteral("replicateid"),
    QStringLiteral("replicateno"),
    QStringLiteral("replicatenumber"),
    QStringLiteral("replicationid"),
    QStringLiteral("replicationno"),
    QStringLiteral("replicationnumber"),
    QStringLiteral("block"),
    QStringLiteral("blocknumber"),
    QStringLiteral("blockno"),
    QStringLiteral("wiederholung"),
    QStringLiteral("wdh"),
    QStringLiteral("repetición"),
    QStringLiteral("repeticion"),
    QStringLiteral("répétition"),
    QStringLiteral("repetition"),
    QStringLiteral("bloque"),
    QStringLiteral("bloc"),
    QStringLiteral("iblock"),
    QStringLiteral("subblock"),
    QStringLiteral("incompleteblock"),
};
// Trial instances first (each names one environment), then locations,
// then years: a location or year seen in several trials says less.
const QStringList kEnvironmentNames = {
    QStringLiteral("trialinstance"), QStringLiteral("eid"),          QStringLiteral("trial"),
    QStringLiteral("trialname"),     QStringLiteral("study"),        QStringLiteral("studyname"),
    QStringLiteral("environment"),   QStringLiteral("env"),          QStringLiteral("location"),
    QStringLiteral("locationname"),  QStringLiteral("site"),         QStringLiteral("loc"),
    QStringLiteral("locationdbid"),  QStringLiteral("studydbid"),    QStringLiteral("standort"),
    QStringLiteral("ort"),           QStringLiteral("localidad"),    QStringLiteral("lieu"),
    QStringLiteral("year"),          QStringLiteral("studyyear"),    QStringLiteral("season"),
    QStringLiteral("jahr"),          QStringLiteral("año"),          QStringLiteral("année"),
};
// The environment names that count years or seasons: an environment is a
// place in a year, so a year column joins a location column.
const QStringList kYearNames = {
    QStringLiteral("year"), QStringLiteral("studyyear"), QStringLiteral("season"),
    QStringLiteral("jahr"), QStringLiteral("año"),       QStringLiteral("année"),
};
// The replication names that name an incomplete block when the table has a
// separate replication column that the blocks subdivide.
const QStringList kBlockNames = {
    QStringLiteral("block"),  QStringLiteral("blocknumber"), QStringLiteral("blockno"),
    QStringLiteral("bloque"), QStringLiteral("bloc"),        QStringLiteral("iblock"),
    QStringLiteral("subblock"), QStringLiteral("incompleteblock"),
};
// Each character is lower-cased on its own, and only whitespace, '_', '.' and '-' are dropped, so
// "REP_NO", "Rep. No" and "rep-no" all give "repno" while "rep/no" keeps its slash. An empty or
// all-blank header gives an empty name.
QString normalized(const QString &header)
{
    QString name;
    name.reserve(header.size());
    for (const QChar c : header) {
        if (c.isSpace() || c == QLatin1Char('_') || c == QLatin1Char('.') || c == QLatin1Char('-'))
            continue;
        name.append(c.toLower());
    }
    return name;
}

// Design, TraitLabel, Value and Measurement have no list of names; they get nullptr, which
// columnNamePriority turns into -1.
const QStringList *namesOf(ColumnRole role)
{
    switch (role) {
    case ColumnRole::Genotype:
        return &kGenotypeNames;
    case ColumnRole::Replication:
        return &kReplicationNames;
    case ColumnRole::Environment:
        return &kEnvironmentNames;
    default:
        return nullptr;
    }
}

} // namespace

// The whole normalized name must match, so "Year" matches but "Year of trial" ("yearoftrial") does
// not.
bool isYearColumnName(const QString &header)
{
    return kYearNames.contains(normalized(traitNameOfHeader(header)));
}

bool isBlockColumnName(const QString &header)
{
    return kBlockNames.contains(normalized(traitNameOfHeader(header)));
}

// indexOf already yields -1 for a name not in the list, which matches the "does not name that
// role" result. For example, "Germplasm Name" gives 0 and "GID" gives 13 for the genotype role.
int columnNamePriority(const QString &header, ColumnRole role)
{
    const QStringList *names = namesOf(role);
    return names ? static_cast<int>(names->indexOf(normalized(traitNameOfHeader(header)))) : -1;
}

namespace {

// The order of the tests decides conflicts: a name in a role list wins over the design names. An
// empty name, from a blank header or one that is only a "|" reference, is a design column.
// tableNames lets DesignColumnNames judge names that are design columns only beside certain
// others.
ColumnRole roleOfName(const QString &name, const QStringList &tableNames)
{
    if (name.isEmpty())
        return ColumnRole::Design;
    // "year" and "season" are in the environment list, so they come out as Environment;
    // isYearColumnName distinguishes them later.
    for (const ColumnRole role : {ColumnRole::Genotype, ColumnRole::Replication, ColumnRole::Environment}) {
        if (namesOf(role)->contains(name))
            return role;
    }
    if (DesignColumnNames::contains(name, tableNames))
        return ColumnRole::Design;
    if (name == QLatin1String("trait") || name == QLatin1String("observationvariablename"))
        return ColumnRole::TraitLabel;
    if (name == QLatin1String("value"))
        return ColumnRole::Value;
    return ColumnRole::Measurement;
}

} // namespace

// Alone, the header's own name is its only company, so names that count as design only beside
// others are judged without them.
ColumnRole columnRoleOfHeader(const QString &header)
{
    const QString name = normalized(traitNameOfHeader(header));
    return roleOfName(name, QStringList{name});
}

// All names are normalized first, so that each column's role can be judged against the whole
// table's names.
std::vector<ColumnRole> columnRolesOfHeaders(const QStringList &headers)
{
    QStringList names;
    names.reserve(headers.size());
    for (const QString &header : headers)
        names.append(normalized(traitNameOfHeader(header)));
    std::vector<ColumnRole> roles;
    roles.reserve(static_cast<size_t>(names.size()));
    for (const QString &name : names)
        roles.push_back(roleOfName(name, names));
    return roles;
}

// Only the first "|" splits, so "weight|CO_1|x" gives "weight"; a header without "|" is only
// trimmed.
QString traitNameOfHeader(const QString &header)
{
    const qsizetype bar = header.indexOf(QLatin1Char('|'));
    return (bar >= 0 ? header.left(bar) : header).trimmed();
}

} // namespace zev

#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace zev {

/// What a column of a trial table holds, judged by its header.
enum class ColumnRole {
    Genotype,    ///< a genotype identifier (genotype, entry, variety, germplasmName, GID, …)
    Replication, ///< a replication or block (rep, replication, REP_NO, block, …)
    Environment, ///< a trial instance, location or year (env, site, loc, eid, trial, study, year, season, …)
    Design,      ///< plot, row, column, notes and other design or identifier columns
    TraitLabel,  ///< the long layout's "trait" column
    Value,       ///< the long layout's "value" column
    Measurement, ///< anything else: a trait when its values are numbers
};

/// The role a header gives its column. Names are compared without regard to
/// case, blanks, underscores, points and hyphens, so "REP_NO", "rep no" and
/// "repNo" are one name. An empty header (R writes one over its row
/// numbers) is a design column; which names are design columns is kept in
/// DesignColumnNames.
ColumnRole columnRoleOfHeader(const QString &header);

/// The roles of all the headers of a table, in order: as columnRoleOfHeader,
/// and also the names that are design columns only beside others ("x" beside
/// "y").
std::vector<ColumnRole> columnRolesOfHeaders(const QStringList &headers);

/// How strongly a header names its role: 0 for the most telling name of its
/// kind ("germplasmName" over "GID", "rep" over "block"), larger for weaker
/// ones; -1 when the header does not name that role. When several columns
/// could be the genotype (or the replication, or the environment) the
/// smallest number is taken, then the leftmost column.
int columnNamePriority(const QString &header, ColumnRole role);

/// Whether an environment column's header names a year or season (year,
/// studyYear, season, …) rather than a place or a trial.
bool isYearColumnName(const QString &header);

/// Whether a replication column's header names a block (block, blockNumber,
/// …): an incomplete block when another column holds the replications and
/// the blocks subdivide them, otherwise the replication itself.
bool isBlockColumnName(const QString &header);

/// The trait a header names: the header without the ontology reference a
/// breeding database appends ("fresh root weight|CO_334:0000012" names
/// "fresh root weight"), blanks around it dropped.
QString traitNameOfHeader(const QString &header);

} // namespace zev

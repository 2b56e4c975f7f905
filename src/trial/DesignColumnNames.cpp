#include "DesignColumnNames.h"

#include <QSet>
#include <QStringList>

namespace zev {

namespace {

// Whole names, normalized.
const QSet<QString> kNames = {
    // The plot and its label.
    QStringLiteral("plot"),
    QStringLiteral("plotid"),
    QStringLiteral("plotname"),
    QStringLiteral("plotnumber"),
    QStringLiteral("plotno"),
    QStringLiteral("plotnr"),
    QStringLiteral("subplot"),
    QStringLiteral("parzelle"),
    QStringLiteral("parzellennr"),
    QStringLiteral("parzellennummer"),
    QStringLiteral("parcela"),
    QStringLiteral("parcelle"),
    QStringLiteral("observationunitname"),
    QStringLiteral("observationunitdbid"),
    QStringLiteral("observationlevel"),
    QStringLiteral("observationunitid"),
    QStringLiteral("id"),
    QStringLiteral("number"),
    QStringLiteral("plant"),
    QStringLiteral("plantnumber"),
    QStringLiteral("plantno"),
    // Where the plot lies in the field.
    QStringLiteral("row"),
    QStringLiteral("col"),
    QStringLiteral("column"),
    QStringLiteral("rownumber"),
    QStringLiteral("colnumber"),
    QStringLiteral("columnnumber"),
    QStringLiteral("rowno"),
    QStringLiteral("colno"),
    QStringLiteral("range"),
    QStringLiteral("pass"),
    QStringLiteral("positioncoordinatex"),
    QStringLiteral("positioncoordinatey"),
    QStringLiteral("positioncoordinatextype"),
    QStringLiteral("positioncoordinateytype"),
    QStringLiteral("fieldmapcolumn"),
    QStringLiteral("fieldmaprange"),
    QStringLiteral("fieldmaprow"),
    QStringLiteral("reihe"),
    QStringLiteral("spalte"),
    QStringLiteral("zeile"),
    QStringLiteral("fila"),
    QStringLiteral("columna"),
    QStringLiteral("rang"),
    QStringLiteral("colonne"),
    QStringLiteral("ligne"),
    // Blocks within a replication, which the analysis of complete blocks does not model.
    QStringLiteral("subblock"),
    QStringLiteral("incompleteblock"),
    QStringLiteral("iblock"),
    QStringLiteral("unterblock"),
    // Time, people, notes.
    QStringLiteral("timestamp"),
    QStringLiteral("date"),
    QStringLiteral("time"),
    QStringLiteral("datum"),
    QStringLiteral("plantingdate"),
    QStringLiteral("harvestdate"),
    QStringLiteral("person"),
    QStringLiteral("collector"),
    QStringLiteral("notes"),
    QStringLiteral("note"),
    QStringLiteral("comment"),
    QStringLiteral("comments"),
    QStringLiteral("remarks"),
    QStringLiteral("bemerkung"),
    // The place on earth.
    QStringLiteral("latitude"),
    QStringLiteral("longitude"),
    QStringLiteral("lat"),
    QStringLiteral("lon"),
    QStringLiteral("long"),
    QStringLiteral("altitude"),
    QStringLiteral("elevation"),
    QStringLiteral("gps"),
    // The entry and its origin.
    QStringLiteral("entrytype"),
    QStringLiteral("entryno"),
    QStringLiteral("entrynumber"),
    QStringLiteral("check"),
    QStringLiteral("ischeck"),
    QStringLiteral("pedigree"),
    QStringLiteral("seedlot"),
    QStringLiteral("seedsource"),
    QStringLiteral("germplasmsynonyms"),
    // The study.
    QStringLiteral("programname"),
    QStringLiteral("studydescription"),
    QStringLiteral("studydesign"),
    QStringLiteral("fieldsize"),
    QStringLiteral("plotwidth"),
    QStringLiteral("plotlength"),
    QStringLiteral("fieldtrialisplannedtobegenotyped"),
    QStringLiteral("fieldtrialisplannedtocross"),
};

// Beginnings of names: the seed lot columns of a breeding database
// ("plantedSeedlotCurrentCount", "plantedSeedlotTransactionWeight", …).
const QStringList kBeginnings = {
    QStringLiteral("plantedseedlot"),
};

// Names that are coordinates only beside their partner: "x" alone may be a
// trait, "x" beside "y" is a place in the field.
const QList<std::pair<QString, QString>> kPairs = {
    {QStringLiteral("x"), QStringLiteral("y")},
};

// Ends of names: database keys ("germplasmDbId", "studyDbId") identify,
// they do not measure.
const QStringList kEnds = {
    QStringLiteral("dbid"),
};

} // namespace

bool DesignColumnNames::contains(const QString &normalizedHeader, const QStringList &normalizedTableHeaders)
{
    if (kNames.contains(normalizedHeader))
        return true;
    for (const auto &[first, second] : kPairs)
        if ((normalizedHeader == first && normalizedTableHeaders.contains(second))
            || (normalizedHeader == second && normalizedTableHeaders.contains(first)))
            return true;
    for (const QString &beginning : kBeginnings)
        if (normalizedHeader.startsWith(beginning))
            return true;
    for (const QString &end : kEnds)
        if (normalizedHeader.endsWith(end))
            return true;
    return false;
}

} // namespace zev

/*
 * Maps each chart kind to its tab caption and to the stem of the file names offered for it. Both
 * switches name all five kinds, and any other value falls through to an empty string.
 */
#include "ChartKind.h"

namespace zev {

QString chartTabName(ChartKind kind)
{
    switch (kind) {
    case ChartKind::Responses:
        return QStringLiteral("Responses");
    case ChartKind::Subsets:
        return QStringLiteral("Trait subsets");
    case ChartKind::Trial:
        return QStringLiteral("Field trial");
    case ChartKind::Ranking:
        return QStringLiteral("Ranking");
    case ChartKind::Sources:
        return QStringLiteral("Information sources");
    }
    // Reached only for a value outside the enumeration.
    return QString();
}

QString chartFileName(ChartKind kind)
{
    switch (kind) {
    case ChartKind::Responses:
        return QStringLiteral("responses");
    case ChartKind::Subsets:
        return QStringLiteral("trait-subsets");
    case ChartKind::Trial:
        return QStringLiteral("field-trial");
    case ChartKind::Ranking:
        return QStringLiteral("ranking");
    case ChartKind::Sources:
        return QStringLiteral("information-sources");
    }
    return QString();
}

} // namespace zev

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
    }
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
    }
    return QString();
}

} // namespace zev

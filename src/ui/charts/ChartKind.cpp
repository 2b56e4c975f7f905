#include "ChartKind.h"

namespace zev {

QString chartTabName(ChartKind kind)
{
    switch (kind) {
    case ChartKind::Responses:
        return QStringLiteral("Responses");
    case ChartKind::Trial:
        return QStringLiteral("Field trial");
    }
    return QString();
}

QString chartFileName(ChartKind kind)
{
    switch (kind) {
    case ChartKind::Responses:
        return QStringLiteral("responses");
    case ChartKind::Trial:
        return QStringLiteral("field-trial");
    }
    return QString();
}

} // namespace zev

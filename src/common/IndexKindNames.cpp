/*
 * One table pairs each IndexKind with its lower-case word, and both lookups search it in order.
 */
#include "IndexKindNames.h"

namespace zev {

namespace {

struct KindName {
    IndexKind kind;
    const char *name;
};

const KindName kKindNames[] = {
    {IndexKind::General, "general"},
    {IndexKind::CompletelyRestricted, "restricted"},
    {IndexKind::PartiallyRestricted, "partial"},
    {IndexKind::DesiredGain, "desired"},
    {IndexKind::All, "all"},
};

} // namespace

QString indexKindName(IndexKind kind)
{
    for (const KindName &entry : kKindNames) {
        if (entry.kind == kind)
            return QLatin1String(entry.name);
    }
    // A kind missing from the table gives an empty string.
    return QString();
}

std::optional<IndexKind> indexKindNamed(const QString &name)
{
    for (const KindName &entry : kKindNames) {
        // The match is exact and case-sensitive, so "General" gives nothing.
        if (name == QLatin1String(entry.name))
            return entry.kind;
    }
    return std::nullopt;
}

} // namespace zev

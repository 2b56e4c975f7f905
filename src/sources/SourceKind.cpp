/*
 * Maps source kinds to and from their names through one table, so both directions stay in step.
 */
#include "SourceKind.h"

namespace zev {

namespace {

struct KindName {
    SourceKind kind;
    const char *name;
};

const KindName kKindNames[] = {
    {SourceKind::Own, "own"},           {SourceKind::Dam, "dam"},
    {SourceKind::Sire, "sire"},         {SourceKind::FullSibs, "full-sibs"},
    {SourceKind::HalfSibs, "half-sibs"}, {SourceKind::Progeny, "progeny"},
    {SourceKind::Custom, "custom"},
};

} // namespace

QString sourceKindName(SourceKind kind)
{
    // A kind missing from the table gets an empty name.
    for (const KindName &entry : kKindNames)
        if (entry.kind == kind)
            return QLatin1String(entry.name);
    return QString();
}

std::optional<SourceKind> sourceKindNamed(const QString &name)
{
    // simplified() trims and collapses inner whitespace, so "paternal   half-sibs" still matches;
    // that alias has no table entry and is checked first.
    const QString text = name.simplified();
    if (text.compare(QLatin1String("paternal half-sibs"), Qt::CaseInsensitive) == 0)
        return SourceKind::HalfSibs;
    for (const KindName &entry : kKindNames)
        if (text.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.kind;
    return std::nullopt;
}

} // namespace zev

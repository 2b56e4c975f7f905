/*
 * Names traits for reports, falling back to "Trait k" wherever no non-blank name is given.
 */
#include "Traits.h"

namespace zev {

QString defaultTraitName(int k)
{
    return QStringLiteral("Trait %1").arg(k);
}

QStringList traitNamesOrDefault(const QStringList &names, int n)
{
    QStringList result;
    for (int k = 1; k <= n; ++k)
        result.append(traitNameOrDefault(names, k));
    return result;
}

QString traitNameOrDefault(const QStringList &names, int k)
{
    // k outside 1..names.size() counts as unnamed, and a name of blanks trims to empty, so both
    // give "Trait k".
    const QString given = k >= 1 && k <= names.size() ? names[k - 1].trimmed() : QString();
    return given.isEmpty() ? defaultTraitName(k) : given;
}

} // namespace zev

#include "Traits.h"

namespace zev {

QString defaultTraitName(int k)
{
    return QStringLiteral("Trait %1").arg(k);
}

QStringList traitNamesOrDefault(const QStringList &names, int n)
{
    QStringList result;
    for (int k = 1; k <= n; ++k) {
        const QString given = k <= names.size() ? names[k - 1].trimmed() : QString();
        result.append(given.isEmpty() ? defaultTraitName(k) : given);
    }
    return result;
}

} // namespace zev

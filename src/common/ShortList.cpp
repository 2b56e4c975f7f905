#include "ShortList.h"

#include <QLocale>

namespace zev {

QString ShortList::joined(const QStringList &items, int shown)
{
    // A list not much longer than that is given whole: "and 3 more" would
    // save little and hide names the reader may be looking for.
    if (items.size() <= 2 * shown)
        return items.join(QStringLiteral(", "));
    return items.mid(0, shown).join(QStringLiteral(", "))
        + QStringLiteral(" … and %1 more").arg(QLocale(QLocale::English).toString(items.size() - shown));
}

QString ShortList::quoted(const QStringList &items, int shown)
{
    QStringList list;
    list.reserve(items.size());
    for (const QString &item : items)
        list.append(QStringLiteral("\"%1\"").arg(item));
    return joined(list, shown);
}

} // namespace zev

#pragma once

#include <QString>
#include <QStringList>

namespace zev {

/// A list of names for a message, cut short where it is long: a table of
/// 200,000 columns must not make a refusal of megabytes on one line.
class ShortList {
public:
    /// How many names a message lists before it counts the rest.
    static constexpr int kShown = 10;

    /// The items in double quotes, separated by commas; a list of more than
    /// twice `shown` is cut after `shown` of them: "… and 199,990 more".
    static QString quoted(const QStringList &items, int shown = kShown);
    /// The same without the quotes.
    static QString joined(const QStringList &items, int shown = kShown);
};

} // namespace zev

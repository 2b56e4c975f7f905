/*
 * Maps each reason a column is left out to its report word.
 */
#include "TrialLeftOutColumn.h"

namespace zev {

QString TrialLeftOutColumn::reasonName(Reason reason)
{
    switch (reason) {
    case Reason::NotChosen:
        return QStringLiteral("not chosen");
    case Reason::Text:
        return QStringLiteral("text");
    case Reason::Empty:
        return QStringLiteral("empty");
    case Reason::Design:
        // Design falls through to the final return.
        break;
    }
    return QStringLiteral("design");
}

} // namespace zev

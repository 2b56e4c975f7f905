/*
 * Composes the fixed opening text of a result document, with every line break written as CR LF.
 */
#include "ResultDocument.h"

#include "LineBreak.h"

namespace zev {

QString ResultDocument::introductoryText()
{
    // The text both starts and ends with a line break, so whatever is appended next begins on a
    // fresh line.
    const QString &br = kCrLf;
    return br + QStringLiteral("ZEV: Zevatrix - A unique programme to construct multi-trait indices in two easy steps")
        + br + br + QStringLiteral("Step 1:") + br
        + QStringLiteral(
               "Enter Data - P, G matrices, Economic vector & Selection Intensity in Data window (Click the second icon from right)")
        + br + br + QStringLiteral("Step 2:") + br
        + QStringLiteral("Select type of index and construct index in Index window (Click the last icon)") + br;
}

} // namespace zev

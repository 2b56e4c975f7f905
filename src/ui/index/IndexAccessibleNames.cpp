/*
 * Looks up the accessible name and hint of an Index window text box in one fixed table keyed by
 * control name, and fills the box's 1-based index into any %1 of the text found. requestBoxName
 * and requestBoxHint share that lookup and placeholder step. resultBoxName does not use the table:
 * it joins a frame caption and a quantity text.
 */
#include "IndexAccessibleNames.h"

#include "common/IndexBoxNames.h"

namespace zev {

namespace {

// One table entry: the control name it matches and the two texts made from it. name is a
// reference, so it refers to the control-name string itself, not a copy.
struct BoxNaming {
    const QString &name;
    const char *pattern; ///< %1 is the box's index
    const char *hint;    ///< %1 is the box's index
};

// Degrees and desired gains are typed beside the trait they belong to, so
// their names and hints say which trait box that is.
const BoxNaming kRequestBoxes[] = {
    {box::txtIndex, "Selection criterion, trait box %1",
     "Number of a trait that is measured and combined in the index"},
    {box::txtAggre, "Selection objective, trait box %1", "Number of a trait to be improved"},
    {box::txtCorr, "Correlated response, trait box %1",
     "Number of a further trait whose correlated response is wanted"},
    {box::txtRestr, "Restricted trait box %1", "Number of an objective trait whose genetic change is held at zero"},
    {box::txtPartial, "Degree of restriction for restricted trait %1",
     "Degree of restriction, 0 to 1, for the trait in restricted trait box %1"},
    {box::txtDesire, "Desired gain for objective trait %1",
     "Desired genetic gain for the trait in selection objective box %1"},
    {box::txtEcon, "Economic weight %1", ""},
    {box::txtIntensity, "Intensity of Selection", ""},
    {box::txtTotal, "Total Number of Traits", ""},
};

// Linear search in table order: the first entry whose name equals `name` wins. Any name not in the
// table gives nullptr, which both callers turn into an empty string.
const BoxNaming *findNaming(const QString &name)
{
    for (const BoxNaming &naming : kRequestBoxes) {
        if (naming.name == name)
            return &naming;
    }
    return nullptr;
}

// Only texts holding %1 go through arg(); any other text is returned unchanged, so a single box's
// kNoIndex never reaches it. For example, "Economic weight %1" with index 3 gives "Economic weight
// 3", and "Intensity of Selection" stays as it is.
QString withIndex(const char *pattern, int index)
{
    const QString text = QString::fromLatin1(pattern);
    return text.contains(QLatin1String("%1")) ? text.arg(index) : text;
}

} // namespace

QString requestBoxName(const QString &name, int index)
{
    const BoxNaming *naming = findNaming(name);
    return naming ? withIndex(naming->pattern, index) : QString();
}

// Entries whose hint is the empty string, such as txtEcon, give an empty hint, the same result as
// an unknown name.
QString requestBoxHint(const QString &name, int index)
{
    const BoxNaming *naming = findNaming(name);
    return naming ? withIndex(naming->hint, index) : QString();
}

// The index goes in only when the quantity holds %1. For example, caption "General Selection
// Index", quantity "response of objective trait %1" and index 2 give "General Selection Index:
// response of objective trait 2".
QString resultBoxName(const QString &frameCaption, const QString &quantity, int index)
{
    const QString what = quantity.contains(QLatin1String("%1")) ? quantity.arg(index) : quantity;
    return frameCaption + QStringLiteral(": ") + what;
}

} // namespace zev

/*
 * Builds, on first use, the list of every named box of the Index window with its index range and
 * starting text: the request lists and their totals, the data set boxes, and one result frame per
 * index kind. IndexWindowBoxes keeps the list in a function-local static and returns that same
 * vector on each later call.
 */
#include "IndexWindowBoxes.h"

namespace zev {

namespace {

BoxRow single(const char *name, const char *initial = "")
{
    // Both ends are kNoIndex, and a count of −1 gives the one box its starting text.
    return {QString::fromLatin1(name), kNoIndex, kNoIndex, QString::fromLatin1(initial), -1};
}

BoxRow row(const char *name, int first, int last, const char *initial = "", int count = -1)
{
    return {QString::fromLatin1(name), first, last, QString::fromLatin1(initial), count};
}

// The result frame of one index kind: prefix "" (General), "R", "P" or "D".
void addResultFrame(std::vector<BoxRow> &boxes, const char *prefix, int coefficientBoxes)
{
    const QString p = QString::fromLatin1(prefix);
    // E.g. prefix "R" with suffix "b" gives "txtRb"; the Latin-1 bytes live until the end of the
    // statement that uses them.
    auto name = [&](const char *suffix) { return (QStringLiteral("txt") + p + QLatin1String(suffix)).toLatin1(); };
    boxes.push_back(row(name("b").constData(), 1, coefficientBoxes));
    boxes.push_back(row(name("Cost").constData(), 1, 10));
    boxes.push_back(row(name("Rsp").constData(), 1, 10));
    boxes.push_back(row(name("Contrb").constData(), 1, 10));
    boxes.push_back(row(name("CorrRsp").constData(), 1, 9));
    // Each frame also gets eight single boxes.
    for (const char *scalar : {"VI", "SI", "VH", "SH", "CovIH", "rIH", "DH", "Inv"})
        boxes.push_back(single(name(scalar).constData()));
}

std::vector<BoxRow> buildBoxes()
{
    std::vector<BoxRow> boxes = {
        // Construction of Index: the request.
        row("txtIndex", 1, 10),
        row("txtAggre", 1, 10),
        row("txtCorr", 1, 8),
        single("txtIndexTotal", "0"),
        single("txtAggreTotal", "0"),
        single("txtCorrTotal", "0"),
        row("txtRestr", 1, 8),
        single("txtRestrTotal", "0"),
        row("txtPartial", 1, 8),
        single("txtPartialTotal", "0"),
        row("txtDesire", 1, 10),
        single("txtDesireTotal", "0"),
        // Data: the copied data set.
        row("txtEcon", 1, 10, "1", 8),
        single("txtIntensity", "1.20"),
        single("txtTotal", "4"),
    };
    // Result Data: one frame per kind.
    addResultFrame(boxes, "", 10);
    // The Completely restricted frame has 19 coefficient boxes, where the other frames have 10.
    addResultFrame(boxes, "R", 19);
    addResultFrame(boxes, "P", 10);
    // Single boxes outside any frame, placed between the P and D frames.
    boxes.push_back(single("txtConst"));
    boxes.push_back(single("txtbd"));
    addResultFrame(boxes, "D", 10);
    return boxes;
}

} // namespace

const std::vector<BoxRow> &IndexWindowBoxes()
{
    static const std::vector<BoxRow> boxes = buildBoxes();
    return boxes;
}

} // namespace zev

/*
 * Lists every box row of the Index window once, in a fixed order: first the request lists and
 * their count boxes, then the copied data set, then each kind's result frame. single() describes a
 * lone box with kNoIndex bounds. row() describes boxes numbered from 1 to last, with an optional
 * initial text and count.
 */
#include "IndexWindowBoxes.h"

#include "IndexBoxNames.h"
#include "ResultFrame.h"
#include "Traits.h"

namespace zev {

namespace {

BoxRow single(const QString &name, const char *initial = "")
{
    // The aggregate is filled by position: name, first, last, initial text and count.
    return {name, kNoIndex, kNoIndex, QString::fromLatin1(initial), -1};
}

BoxRow row(const QString &name, int last, const char *initial = "", int count = -1)
{
    return {name, 1, last, QString::fromLatin1(initial), count};
}

// The boxes of one kind's result frame.
void addResultFrame(std::vector<BoxRow> &boxes, IndexKind kind)
{
    const ResultFrame &frame = ResultFrame::of(kind);
    // The coefficient row's length comes from the frame, so it can differ between kinds. Cost,
    // response and contribution rows have kMaxTraits boxes.
    boxes.push_back(row(frame.txtb, frame.coefficientBoxes));
    boxes.push_back(row(frame.txtCost, kMaxTraits));
    boxes.push_back(row(frame.txtRsp, kMaxTraits));
    boxes.push_back(row(frame.txtContrb, kMaxTraits));
    boxes.push_back(row(frame.txtCorrRsp, box::kCorrelatedResponseBoxes));
    // Each frame has eight scalar boxes, added in this order after its rows.
    for (const QString *scalar : {&frame.txtVI, &frame.txtSI, &frame.txtVH, &frame.txtSH, &frame.txtCovIH,
                                  &frame.txtrIH, &frame.txtDH, &frame.txtInv})
        boxes.push_back(single(*scalar));
}

std::vector<BoxRow> buildBoxes()
{
    // Initial texts: the count boxes start at "0", each economic weight at "1" (count 8), the
    // intensity at "1.20" and txtTotal at "4".
    std::vector<BoxRow> boxes = {
        // Construction of Index: the request.
        row(box::txtIndex, box::kCriterionBoxes),
        row(box::txtAggre, box::kObjectiveBoxes),
        row(box::txtCorr, box::kCorrelatedBoxes),
        single(box::txtIndexTotal, "0"),
        single(box::txtAggreTotal, "0"),
        single(box::txtCorrTotal, "0"),
        row(box::txtRestr, box::kRestrictedBoxes),
        single(box::txtRestrTotal, "0"),
        row(box::txtPartial, box::kRestrictedBoxes),
        single(box::txtPartialTotal, "0"),
        row(box::txtDesire, box::kDesiredGainBoxes),
        single(box::txtDesireTotal, "0"),
        // Data: the copied data set.
        row(box::txtEcon, kMaxTraits, "1", 8),
        single(box::txtIntensity, "1.20"),
        single(box::txtTotal, "4"),
    };
    // Result Data: one frame per kind; the partial frame has two boxes more.
    addResultFrame(boxes, IndexKind::General);
    addResultFrame(boxes, IndexKind::CompletelyRestricted);
    addResultFrame(boxes, IndexKind::PartiallyRestricted);
    // The two extra boxes go after the partial frame and before the desired-gain frame.
    boxes.push_back(single(box::txtConst));
    boxes.push_back(single(box::txtbd));
    addResultFrame(boxes, IndexKind::DesiredGain);
    return boxes;
}

} // namespace

const std::vector<BoxRow> &indexWindowBoxes()
{
    // The function-local static is built on the first call. Every caller then gets a reference to
    // the same vector.
    static const std::vector<BoxRow> boxes = buildBoxes();
    return boxes;
}

} // namespace zev

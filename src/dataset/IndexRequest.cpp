/*
 * Copies an index request between the window's boxes and an IndexRequest through one table of
 * rows, each pairing a box name and a box count with a member pointer, so of and applyTo walk the
 * same six rows in the same order. The option, report sections and decimal places are copied
 * beside them.
 */
#include "IndexRequest.h"

#include "common/IndexBoxNames.h"
#include "common/IndexWindowModel.h"
#include "report/ReportNumberFormat.h"

namespace zev {

const std::vector<IndexRequest::Row> &IndexRequest::rows()
{
    // Built once, on the first call; txtRestr and txtPartial share the count kRestrictedBoxes.
    static const std::vector<Row> table = {
        {box::txtIndex, box::kCriterionBoxes, &IndexRequest::criterion},
        {box::txtAggre, box::kObjectiveBoxes, &IndexRequest::objective},
        {box::txtCorr, box::kCorrelatedBoxes, &IndexRequest::correlated},
        {box::txtRestr, box::kRestrictedBoxes, &IndexRequest::restricted},
        {box::txtPartial, box::kRestrictedBoxes, &IndexRequest::degrees},
        {box::txtDesire, box::kDesiredGainBoxes, &IndexRequest::desiredGains},
    };
    return table;
}

IndexRequest IndexRequest::of(const IndexWindowModel &window)
{
    IndexRequest request;
    for (const Row &row : rows()) {
        QStringList texts;
        for (int k = 1; k <= row.boxes; ++k)
            texts.append(window.text(row.box, k));
        // Only exactly empty texts are dropped, and only from the end: boxes "1", "", "3", "", ""
        // give ["1", "", "3"]; a box holding spaces is kept.
        while (!texts.isEmpty() && texts.last().isEmpty())
            texts.removeLast();
        request.*row.texts = texts;
    }
    request.kind = window.chosenKind();
    for (ReportSection section : kAllReportSections)
        request.sections[static_cast<size_t>(section)] = window.isChecked(section);
    bool ok = false;
    const int decimals = window.decimalPlacesText().toInt(&ok);
    // Text such as "abc", "0", or a number above kMaxDecimals falls back to 4.
    request.decimals = ok && decimals >= 1 && decimals <= ReportNumberFormat::kMaxDecimals ? decimals : 4;
    return request;
}

void IndexRequest::applyTo(IndexWindowModel &window) const
{
    for (const Row &row : rows()) {
        const QStringList &texts = this->*row.texts;
        // Every box of the row is written, so texts left from an earlier request beyond this one's
        // list are cleared.
        for (int k = 1; k <= row.boxes; ++k)
            window.setText(row.box, k, k <= texts.size() ? texts[k - 1] : QString());
    }
    window.setChosenKind(kind);
    for (ReportSection section : kAllReportSections)
        window.setChecked(section, sections[static_cast<size_t>(section)]);
    window.setDecimalPlacesText(QString::number(decimals));
}

bool IndexRequest::operator==(const IndexRequest &other) const
{
    // Compares all nine fields, the lists as exact texts, so a trailing empty text counts as a
    // difference.
    return criterion == other.criterion && objective == other.objective && correlated == other.correlated
        && restricted == other.restricted && degrees == other.degrees && desiredGains == other.desiredGains
        && kind == other.kind && sections == other.sections && decimals == other.decimals;
}

} // namespace zev

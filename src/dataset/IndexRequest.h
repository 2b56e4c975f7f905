#pragma once

#include "common/IndexKind.h"
#include "common/ReportSection.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace zev {

class IndexWindowModel;

/// What the breeder asks of the Index window, as its boxes hold it: the
/// trait lists, restrictions, degrees and desired gains as texts (box 1
/// first, a gap an empty text, the empty boxes after the last filled one
/// left out), the option (the kind of index), the input sections the report
/// repeats and its decimal places. A data set file keeps it beside the data
/// so the same request can be made again.
struct IndexRequest {
    QStringList criterion;    ///< txtIndex
    QStringList objective;    ///< txtAggre
    QStringList correlated;   ///< txtCorr
    QStringList restricted;   ///< txtRestr
    QStringList degrees;      ///< txtPartial
    QStringList desiredGains; ///< txtDesire
    IndexKind kind = IndexKind::General;
    std::array<bool, kReportSections> sections = {false, false, false, true};
    int decimals = 4; ///< 1 to 10

    /// One row of request boxes: its box name, how many boxes it has, and
    /// where the request keeps its texts.
    struct Row {
        const QString &box;
        int boxes;
        QStringList IndexRequest::*texts;
    };
    /// The six rows, in the window's order.
    static const std::vector<Row> &rows();

    /// The request the window shows now. Decimal places that are not a
    /// number from 1 to 10 are read as 4.
    static IndexRequest of(const IndexWindowModel &window);

    /// Puts the request into the window: each row's boxes from box 1 (the
    /// boxes beyond its texts emptied, texts beyond its boxes dropped), the
    /// option, the report sections and the decimal places.
    void applyTo(IndexWindowModel &window) const;

    bool operator==(const IndexRequest &other) const;
};

} // namespace zev

#pragma once

#include "SourcesConstruction.h"
#include "report/SectionStyle.h"

#include <QString>

namespace zev {

/// The section "Index on the Information of Relatives" that the Information
/// Sources dialog and zev-index append to the result document, in the style
/// of the index reports (banner, decimals as chosen, CR LF): the sources and
/// the criterion pairs, the P and G built (six significant digits, as Show
/// Parameters writes them), b per pair, the index's variance, accuracy and
/// responses, each source's contribution and the accuracy compared with the
/// candidate's own records alone.
class SourcesReport {
public:
    /// The section for a construction of `request` (both outlive the call).
    /// A non-finite number raises ZevError(Overflow).
    static QString compose(const SectionStyle &style, const SourcesRequest &request,
                           const SourcesConstruction &built);

    /// The line comparing the accuracy with that of the candidate's own
    /// records alone, without its line break.
    static QString ownRecordsLine(const SectionStyle &style, const SourcesConstruction &built);
};

} // namespace zev

#pragma once

#include "common/IndexKind.h"
#include "common/Message.h"

#include <QString>

namespace zev {

/// What sets the four reports apart, one entry per index kind: the title
/// line, the completion line of the closing message and the result frame
/// the report reads.
struct ReportKind {
    IndexKind kind;
    QString title;
    QString completionLine;

    /// The entry for one of the four kinds; All is a programming error and
    /// raises std::invalid_argument.
    static const ReportKind &of(IndexKind kind);

    /// The name of one of the kind's result boxes, for example "txtRVI" for
    /// quantity "VI" of the completely restricted kind.
    QString resultBox(const char *quantity) const;

    /// The message that announces the finished report: titled "Selection
    /// Index", information icon, OK.
    Message completionMessage() const;
};

} // namespace zev

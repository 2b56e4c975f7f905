#pragma once

#include "engine/IndexKind.h"
#include "engine/Message.h"

#include <QString>

namespace zev {

/// What sets the four reports apart, one entry per index kind: the title
/// line, the completion line of the closing message and the prefix of the
/// result frame the report reads ("" General, "R" Completely restricted,
/// "P" Partially restricted, "D" Desired gain).
struct ReportKind {
    IndexKind kind;
    QString title;
    QString completionLine;
    QString boxPrefix;

    /// The entry for report number 1 to 4 (the IndexKind numbers). Any other
    /// number is a programming error and raises std::invalid_argument.
    static const ReportKind &of(int IndexId);

    /// The name of one of the kind's result boxes, for example "txtRVI" for
    /// quantity "VI" of the completely restricted kind.
    QString resultBox(const char *quantity) const;

    /// The message that announces the finished report: titled "Selection
    /// Index", information icon, OK.
    Message completionMessage() const;
};

} // namespace zev

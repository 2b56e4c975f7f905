/*
 * Maps each index kind to its fixed report texts and builds the closing message from them. of()
 * hands out one of four entries, built once on first use; resultBox and completionMessage then
 * read that entry's kind and completion line.
 */
#include "ReportKind.h"

#include "common/IndexKindNames.h"
#include "common/ResultFrame.h"

#include <array>
#include <stdexcept>

namespace zev {

const ReportKind &ReportKind::of(IndexKind kind)
{
    // Entry k−1 serves the kind numbered k, so the order here must follow the numbering of
    // IndexKind.
    static const std::array<ReportKind, 4> kinds = {{
        {IndexKind::General, QStringLiteral("GENERAL SELECTION INDEX"),
         QStringLiteral("Construction of General Selection Index completed")},
        {IndexKind::CompletelyRestricted, QStringLiteral("RESTRICTED SELECTION INDEX"),
         QStringLiteral("Construction of Restricted Selection Index completed")},
        {IndexKind::PartiallyRestricted, QStringLiteral("PARTIALLY RESTRICTED SELECTION INDEX"),
         QStringLiteral("Construction of Partially Restricted Selection Index completed")},
        {IndexKind::DesiredGain, QStringLiteral("SELECTION INDEX WITH DESIRED GENETIC GAIN"),
         QStringLiteral("Construction of Selection Index with Desired Genetic Gain completed")},
    }};
    const int number = static_cast<int>(kind);
    // Any number outside 1 to 4, such as that of All, is refused before the array is indexed.
    if (number < 1 || number > static_cast<int>(kinds.size()))
        throw std::invalid_argument("no report for index kind " + std::to_string(number));
    return kinds[static_cast<size_t>(number - 1)];
}

QString ReportKind::resultBox(const char *quantity) const
{
    return ResultFrame::of(kind).box(quantity);
}

Message ReportKind::completionMessage() const
{
    Message message;
    message.title = QStringLiteral("Selection Index");
    message.text = completionLine + kCrLf + kCrLf + QStringLiteral("Check Result window to view the result");
    message.icon = MessageIcon::Information;
    message.buttons = MessageButtons::Ok;
    // The id pairs the kind's name with "-completed", so each kind's message has its own id.
    message.id = indexKindName(kind) + QStringLiteral("-completed");
    return message;
}

} // namespace zev

/*
 * Checks a data set before Load Data copies it, and words the question asked when those checks
 * find problems. loadDataChecks first reads the texts as numbers in the locale, then runs
 * DataChecks::dataSet on them.
 */
#include "LoadDataChecks.h"

#include "checks/DataChecks.h"

namespace zev {

std::optional<std::vector<DataProblem>> loadDataChecks(const DataSetTexts &data, const QLocale &locale)
{
    const std::optional<TraitMatrixData> numbers = readDataSetNumbers(data, locale);
    // Nothing here means unread, which is distinct from an empty list meaning every check passed.
    if (!numbers)
        return std::nullopt;
    return DataChecks::dataSet(*numbers, locale);
}

Message loadAnywayQuestion(const std::vector<DataProblem> &problems)
{
    QString text = QStringLiteral("These data cannot all be right:") + kCrLf;
    text += DataChecks::bulletedList(problems);
    text += kCrLf + kCrLf
        + QStringLiteral("Every index would be computed from them as they are, and its report would end with "
                         "these warnings.")
        + kCrLf + kCrLf + QStringLiteral("Load the data anyway?");
    // Unlike the index messages, no id is passed for this question.
    return Message{kAppTitle, text, MessageIcon::Warning, MessageButtons::YesNo};
}

} // namespace zev

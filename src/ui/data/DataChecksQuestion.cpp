/*
 * Decides whether a data set may enter the windows by running loadDataChecks and, only when
 * problems come back, asking the question the caller supplies. It also builds the parameters
 * dialog's version of that question.
 */
#include "DataChecksQuestion.h"

#include "checks/DataChecks.h"
#include "construction/LoadDataChecks.h"
#include "ui/shell/DialogService.h"

namespace zev {

bool dataChecksAllow(QWidget *parent, DialogService &dialogs, const DataSetTexts &data, const QLocale &locale,
                     const DataChecksQuestion &question)
{
    // Data that do not read as numbers are not checked: they go on, and the
    // construction names what does not read.
    const std::optional<std::vector<DataProblem>> problems = loadDataChecks(data, locale);
    // Short-circuit order: unreadable data (nullopt) and an empty problem list pass without any
    // question; only a non-empty list reaches the dialog.
    return !problems || problems->empty() || dialogs.message(parent, question(*problems)) == MessageAnswer::Yes;
}

Message enterParametersAnywayQuestion(const std::vector<DataProblem> &problems)
{
    // The problems are listed between the opening line and the closing question, separated by
    // CR-LF line breaks.
    QString text = QStringLiteral("The P and G of these parameters cannot all be right:") + kCrLf;
    text += DataChecks::bulletedList(problems);
    text += kCrLf + kCrLf
        + QStringLiteral("Correlations that each lie between -1 and 1 can still be impossible together. Every index "
                         "would be computed from P and G as they are, and its report would end with these warnings.")
        + kCrLf + kCrLf + QStringLiteral("Enter them anyway?");
    return Message{kAppTitle, text, MessageIcon::Warning, MessageButtons::YesNo};
}

} // namespace zev

#include "PrintResult.h"

#include "ReportComposer.h"
#include "common/ResultDocument.h"
#include "common/IndexWindowModel.h"

namespace zev {

namespace {

// Appends to the first result document, which opens a new one when the user
// has closed it. Nothing composed means nothing to append, and the document
// is not touched.
void appendToFirstDocument(IndexWindowModel &window, const QString &text)
{
    if (!text.isEmpty())
        window.firstResultDocument().appendText(text);
}

} // namespace

void PrintResult(IndexWindowModel &window, IndexKind IndexId, const Matrix &Pi, const Matrix &Gi, const Matrix &Gg,
                 const Matrix &Ag, const Matrix &Sp, const Matrix &Sg, const QStringList &warnings)
{
    ReportComposer composer(window, IndexId, Pi, Gi, Gg, Ag, Sp, Sg);
    composer.setWarnings(warnings);
    QString report;
    try {
        composer.composeInto(report);
    } catch (...) {
        // The report ends where it failed; what was composed stays in the
        // document and the construction reports the failure.
        appendToFirstDocument(window, report);
        throw;
    }
    appendToFirstDocument(window, report);
    window.showMessage(composer.kind().completionMessage());
    // Asked for again rather than held across the modal message.
    window.firstResultDocument().moveCaretToEnd();
}

} // namespace zev

#include "ResultPrinter.h"

#include "DialogService.h"
#include "common/Message.h"
#include "ui/document/frmText.h"

#include "datafile/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace zev {

ResultPrinter::ResultPrinter(DialogService &dialogs) : m_dialogs(dialogs), m_printer(QPrinter::HighResolution)
{}

bool ResultPrinter::hasPrinter() const
{
    return m_printer.outputFormat() == QPrinter::NativeFormat || !m_printer.outputFileName().isEmpty();
}

bool ResultPrinter::setup(QWidget *parent)
{
    return m_dialogs.printerSetup(parent, m_printer);
}

ResultPrinter::Outcome ResultPrinter::print(frmText &document, QWidget *parent)
{
    return print(PrintJob{QStringLiteral("document"), document.filename(), QStringLiteral("Result.pdf"),
                          [&document](QPrinter &printer) { return document.PrintDoc(printer); }},
                 parent);
}

ResultPrinter::Outcome ResultPrinter::print(const PrintJob &job, QWidget *parent)
{
    if (!hasPrinter())
        return saveAsPdf(job, parent);
    const bool toFile = m_printer.outputFormat() == QPrinter::PdfFormat;
    const QString where = toFile ? m_printer.outputFileName() : m_printer.printerName();
    QString reason;
    if (toFile ? printPdf(job, m_printer, where, &reason) : job.printOn(m_printer)) {
        // Paper shows itself; a file chosen in Print Setup is named.
        if (toFile)
            report(parent,
                   QStringLiteral("The ") + job.noun + QStringLiteral(" has been printed to the file:") + kCrLf + where,
                   false);
        return Outcome::Printed;
    }
    report(parent,
           QStringLiteral("The ") + job.noun + QStringLiteral(" could not be printed on ") + where + QLatin1Char('.')
               + (reason.isEmpty() ? QString() : kCrLf + reason),
           true);
    return Outcome::Failed;
}

ResultPrinter::Outcome ResultPrinter::saveAsPdf(const PrintJob &job, QWidget *parent)
{
    FileDialogRequest request;
    request.title = QStringLiteral("No printer is installed: save as PDF");
    request.filters = {QStringLiteral("PDF Files (*.pdf)")};
    request.defaultSuffix = QStringLiteral("pdf");
    // Beside the document's own file, if it has one; else in the session's
    // folder (SessionFolderDialogs).
    if (!job.ownFile.isEmpty()) {
        const QFileInfo file(job.ownFile);
        request.directory = file.absolutePath();
        request.fileName = file.completeBaseName() + QStringLiteral(".pdf");
    } else {
        request.fileName = job.pdfName;
    }
    const QString path = m_dialogs.saveFileName(parent, request);
    if (path.isEmpty())
        return Outcome::Cancelled;

    // A printer of its own, so the session's printer stays as it was and
    // the next Print asks again.
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageLayout(m_printer.pageLayout());
    QString reason;
    if (!printPdf(job, pdf, path, &reason)) {
        report(parent, QStringLiteral("The PDF file could not be written: ") + path + kCrLf + reason, true);
        return Outcome::Failed;
    }
    report(parent,
           QStringLiteral("No printer is installed, so the ") + job.noun
               + QStringLiteral(" has been saved as a PDF file:") + kCrLf + path,
           false);
    return Outcome::SavedAsPdf;
}

// QPrinter writes its PDF straight into the file and says nothing when the
// disk is full. So the job is printed into a draft in the temporary folder,
// checked for its end, and saved all or nothing (SafeSave), which keeps an
// existing file when the new one does not fit and gives the system's reason.
bool ResultPrinter::printPdf(const PrintJob &job, QPrinter &printer, const QString &path, QString *reason)
{
    const QTemporaryDir drafts;
    const QString draft = drafts.filePath(QStringLiteral("draft.pdf"));
    printer.setOutputFileName(draft);
    const bool printed = drafts.isValid() && job.printOn(printer);
    printer.setOutputFileName(path);
    QFile file(draft);
    const QByteArray bytes = printed && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // A PDF ends with its end-of-file mark; one cut short by a full
    // temporary folder does not.
    if (!bytes.trimmed().endsWith("%%EOF")) {
        *reason = QStringLiteral("The PDF could not be made in the temporary folder %1.").arg(QDir::tempPath());
        return false;
    }
    return SafeSave::write(path, bytes, reason);
}

void ResultPrinter::report(QWidget *parent, const QString &text, bool failure)
{
    m_dialogs.message(
        parent,
        Message{kAppTitle, text, failure ? MessageIcon::Critical : MessageIcon::Information, MessageButtons::Ok});
}

} // namespace zev

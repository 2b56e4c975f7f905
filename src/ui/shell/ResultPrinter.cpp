#include "ResultPrinter.h"

#include "DialogService.h"
#include "common/Message.h"
#include "ui/document/frmText.h"

#include <QDir>
#include <QFileInfo>

namespace zev {

ResultPrinter::ResultPrinter(DialogService &dialogs) : m_dialogs(dialogs), m_printer(QPrinter::HighResolution) {}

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
    if (!hasPrinter())
        return saveAsPdf(document, parent);
    const bool toFile = m_printer.outputFormat() == QPrinter::PdfFormat;
    const QString where = toFile ? m_printer.outputFileName() : m_printer.printerName();
    if (document.PrintDoc(m_printer)) {
        // Paper shows itself; a file chosen in Print Setup is named.
        if (toFile)
            report(parent, QStringLiteral("The document has been printed to the file:") + kCrLf + where, false);
        return Outcome::Printed;
    }
    report(parent, QStringLiteral("The document could not be printed on ") + where + QLatin1Char('.'), true);
    return Outcome::Failed;
}

ResultPrinter::Outcome ResultPrinter::saveAsPdf(frmText &document, QWidget *parent)
{
    FileDialogRequest request;
    request.title = QStringLiteral("No printer is installed: save as PDF");
    request.filters = {QStringLiteral("PDF Files (*.pdf)")};
    request.defaultSuffix = QStringLiteral("pdf");
    const QFileInfo suggested(suggestedPdfName(document));
    request.directory = suggested.absolutePath();
    request.fileName = suggested.fileName();
    const QString path = m_dialogs.saveFileName(parent, request);
    if (path.isEmpty())
        return Outcome::Cancelled;
    m_lastPdf = path;

    // A printer of its own, so the session's printer stays as it was and
    // the next Print asks again.
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    pdf.setPageLayout(m_printer.pageLayout());
    if (!document.PrintDoc(pdf)) {
        report(parent, QStringLiteral("The PDF file could not be written: ") + path, true);
        return Outcome::Failed;
    }
    report(parent, QStringLiteral("No printer is installed, so the document has been saved as a PDF file:") + kCrLf
                       + path,
           false);
    return Outcome::SavedAsPdf;
}

// Beside the document's own file and named after it; else where the last
// PDF went; else the home folder.
QString ResultPrinter::suggestedPdfName(const frmText &document) const
{
    if (!document.filename().isEmpty()) {
        const QFileInfo file(document.filename());
        return file.absoluteDir().filePath(file.completeBaseName() + QStringLiteral(".pdf"));
    }
    const QString folder = m_lastPdf.isEmpty() ? QDir::homePath() : QFileInfo(m_lastPdf).absolutePath();
    return QDir(folder).filePath(QStringLiteral("Result.pdf"));
}

void ResultPrinter::report(QWidget *parent, const QString &text, bool failure)
{
    m_dialogs.message(parent, Message{kAppTitle, text, failure ? MessageIcon::Critical : MessageIcon::Information,
                                      MessageButtons::Ok});
}

} // namespace zev

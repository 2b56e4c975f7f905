#pragma once

#include <QPrinter>
#include <QString>

#include <functional>

class QWidget;

namespace zev {

class DialogService;
class frmText;

/// What Print prints: a result document, a chart.
struct PrintJob {
    QString noun;    ///< what the messages call it: "document", "chart"
    QString ownFile; ///< the file it was saved as, if any: its PDF is suggested beside it
    QString pdfName; ///< else the PDF file's suggested name, "Result.pdf"
    /// Prints it on the printer as one job; false when the printer could not
    /// be started.
    std::function<bool(QPrinter &)> printOn;
};

/// Print and Print Setup of the main window. There is one printer for the
/// session: Print Setup chooses it with the print dialog (one of several
/// printers, or printing into a PDF file), and Print prints the active
/// result document on it; the chart window prints its charts on it too.
///
/// Where no printer is installed, Qt's default printer writes PDF to no
/// file at all: printing would produce nothing and say nothing. Print then
/// offers to save the document as a PDF file instead (a save dialog, then
/// the document printed in PDF form) and says where it went. Printing into a
/// file chosen in Print Setup names that file too, and a printer that cannot
/// be started is reported, never passed over in silence.
class ResultPrinter {
public:
    enum class Outcome {
        Printed,    ///< on the chosen printer, or into the file Print Setup chose
        SavedAsPdf, ///< no printer: saved as the PDF file the user named
        Cancelled,  ///< no printer, and the user chose no file
        Failed,     ///< the printer or the file could not be started; reported
    };

    /// The dialog service must outlive the printer.
    explicit ResultPrinter(DialogService &dialogs);

    QPrinter &printer() { return m_printer; }
    /// True when the printer prints somewhere: a printer of the system, or a
    /// file named in Print Setup.
    bool hasPrinter() const;

    /// Print Setup: the print dialog on the session's printer; false on Cancel.
    bool setup(QWidget *parent);
    /// Print: the whole document as one job, or its PDF file when there is no
    /// printer. Messages and the file dialog belong to `parent`.
    Outcome print(frmText &document, QWidget *parent);
    /// Print for anything else, on the same printer and with the same way
    /// out when there is none.
    Outcome print(const PrintJob &job, QWidget *parent);

private:
    Outcome saveAsPdf(const PrintJob &job, QWidget *parent);
    /// Prints the job on a PDF printer into `path`, all or nothing; false
    /// with the reason when it cannot be written whole. The printer's
    /// output file is `path` again afterwards.
    static bool printPdf(const PrintJob &job, QPrinter &printer, const QString &path, QString *reason);
    void report(QWidget *parent, const QString &text, bool failure);

    DialogService &m_dialogs;
    QPrinter m_printer;
};

} // namespace zev

// How appending a report to the first result document scales. The document
// collects every report of a session, so a report is inserted at the end
// and the text already there is never rewritten: the cost of the next
// report must not grow with the length of the session.

#include "ui/document/frmText.h"
#include "ui/shell/DialogService.h"

#include <QApplication>
#include <memory>
#include <benchmark/benchmark.h>

using namespace zev;

namespace {

// The benchmark asks no questions; any that came would be answered No.
class SilentDialogs : public DialogService {
public:
    MessageAnswer message(QWidget *, const Message &) override { return MessageAnswer::No; }
    QString openFileName(QWidget *, const FileDialogRequest &) override { return QString(); }
    QString saveFileName(QWidget *, const FileDialogRequest &) override { return QString(); }
    bool printerSetup(QWidget *, QPrinter &) override { return false; }
};

// About 3 KB laid out like a report: a heading, then rows of numbers.
QString reportText()
{
    QString report = QStringLiteral("\r\n\r\n\r\nGENERAL SELECTION INDEX\r\n");
    for (int row = 1; row <= 60; ++row)
        report += QStringLiteral("  b(%1)   =   %2   Contrb = %3\r\n")
                      .arg(row, 2)
                      .arg(0.1234 * row, 10, 'f', 4)
                      .arg(1.5 * row, 10, 'f', 4);
    return report;
}

// One report as the report writer delivers it: appended at the end and the
// caret moved to the end, which lays out and scrolls the view there. The
// repaint that follows is handled, untimed, before the next report, as the
// window would handle it.
void appendReport(benchmark::State &state, frmText &document, const QString &report)
{
    document.appendText(report);
    document.moveCaretToEnd();
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

// The first report of a session, into a fresh result document.
void BM_FirstReport(benchmark::State &state)
{
    SilentDialogs dialogs;
    const QString report = reportText();
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<frmText>(dialogs);
        document->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        appendReport(state, *document, report);

        state.PauseTiming();
        document->IsDirty(false);
        document.reset();
        state.ResumeTiming();
    }
}

// The 1000th report: the document already holds 999 (each round adds one
// more, so the rounds measure reports 1000 to 1049).
void BM_ThousandthReport(benchmark::State &state)
{
    SilentDialogs dialogs;
    frmText document(dialogs);
    document.show();
    const QString report = reportText();
    for (int earlier = 0; earlier < 999; ++earlier)
        document.appendText(report);
    document.moveCaretToEnd();
    QCoreApplication::processEvents();
    for (auto _ : state)
        appendReport(state, document, report);
    document.IsDirty(false);
}

} // namespace

// The 1000th report must cost no more than 1.5 times the first.
BENCHMARK(BM_FirstReport)->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK(BM_ThousandthReport)->Unit(benchmark::kMicrosecond)->Iterations(50);

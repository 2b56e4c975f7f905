// How appending a report to the first result document scales. The document
// collects every report of a session, so a report is inserted at the end
// and the text already there is never rewritten: the cost of the next
// report must not grow with the length of the session.

#include "ui/document/frmText.h"
#include "ui/shell/DialogService.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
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

void BM_AppendReport(benchmark::State &state)
{
    SilentDialogs dialogs;
    frmText document(dialogs);
    document.show();
    const QString report = reportText();
    for (int earlier = 0; earlier < state.range(0); ++earlier)
        document.appendText(report);
    // Every report leaves the caret, and so the view, at the end.
    document.moveCaretToEnd();
    QCoreApplication::processEvents();

    QTextDocument *text = document.txtLog()->document();
    for (auto _ : state) {
        const int end = text->characterCount() - 1;
        document.appendText(report);

        // Take the report out again so every round appends to the same text.
        state.PauseTiming();
        QTextCursor cursor(text);
        cursor.setPosition(end);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        state.ResumeTiming();
    }
    state.counters["report_bytes"] = report.size();
    document.IsDirty(false);
}

} // namespace

// 0 and 999 earlier reports: the first and the 1000th report of a session.
// 3999 shows that the cost levels off: what grows is the depth of the text
// document's own trees (one paragraph per line), not a pass over the text.
BENCHMARK(BM_AppendReport)->Arg(0)->Arg(999)->Arg(3999)->Unit(benchmark::kMicrosecond);

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

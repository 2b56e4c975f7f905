#include "construction/InMemoryIndexWindowModel.h"
#include "common/NumberText.h"
#include "matrix/Matrix.h"
#include "report/PrintResult.h"
#include "report/ReportComposer.h"

#include <benchmark/benchmark.h>

#include <QStringList>
#include <QTimeZone>
#include <cmath>

using namespace zev;

namespace {

constexpr int kTraits = 10;
constexpr int kCorrelated = 8;

/// The largest report: a General index over 10 criterion and 10 objective
/// traits with 8 correlated responses and all four input sections ticked,
/// every result box holding a full 15-digit value.
struct LargestGeneralReport {
    InMemoryIndexWindowModel window;
    Matrix P{kTraits, kTraits};
    Matrix G{kTraits, kTraits};
    Matrix a{kTraits, 1};
    Matrix sdP{kTraits, kTraits};
    Matrix sdG{kTraits, kTraits};

    LargestGeneralReport()
    {
        std::vector<std::vector<double>> p(kTraits, std::vector<double>(kTraits));
        std::vector<std::vector<double>> g = p;
        std::vector<double> weights(kTraits);
        for (int r = 1; r <= kTraits; ++r) {
            for (int c = 1; c <= kTraits; ++c) {
                P(r, c) = r == c ? 100.0 + r / 7.0 : 10.0 / (r + c + 1.0);
                G(r, c) = r == c ? 25.0 + r / 3.0 : 2.5 / (r + c + 3.0);
                p[r - 1][c - 1] = P(r, c);
                g[r - 1][c - 1] = G(r, c);
            }
            a(r, 1) = 1.0 + r / 4.0;
            weights[r - 1] = a(r, 1);
            sdP(r, r) = std::sqrt(P(r, r));
            sdG(r, r) = std::sqrt(G(r, r));
        }
        window.loadData(p, g, weights, 1.4);
        window.setCurrentDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), QTimeZone::utc()));
        for (ReportSection section : kAllReportSections)
            window.setChecked(section, true);

        const NumberText numbers(window.locale());
        QStringList traits;
        for (int k = 1; k <= kTraits; ++k)
            traits << QString::number(k);
        window.setRow(QStringLiteral("txtIndex"), traits);
        window.setRow(QStringLiteral("txtAggre"), traits);
        window.setRow(QStringLiteral("txtCorr"), traits.mid(0, kCorrelated));
        window.setText(QStringLiteral("txtIndexTotal"), QString::number(kTraits));
        window.setText(QStringLiteral("txtAggreTotal"), QString::number(kTraits));
        window.setText(QStringLiteral("txtCorrTotal"), QString::number(kCorrelated));
        for (const char *row : {"txtb", "txtCost", "txtRsp", "txtContrb", "txtCorrRsp"}) {
            const int count = QByteArray(row) == "txtCorrRsp" ? kCorrelated : kTraits;
            for (int k = 1; k <= count; ++k)
                window.setText(QLatin1String(row), k, numbers.toText(-0.123456789012345 * k / 3.0));
        }
        for (const char *box : {"txtVI", "txtSI", "txtVH", "txtSH", "txtCovIH", "txtrIH", "txtDH"})
            window.setText(QLatin1String(box), numbers.toText(19.2934782608696 / 7.0));
    }
};

void BM_ComposeReport(benchmark::State &state)
{
    LargestGeneralReport report;
    for (auto _ : state) {
        const ReportComposer composer(report.window, IndexKind::General, report.P, report.G, report.G, report.a,
                                      report.sdP, report.sdG);
        QString text = composer.compose();
        benchmark::DoNotOptimize(text);
    }
}

// The whole PrintResult: composition, appending to the first document, the
// completion message (recorded by the in-memory window) and the caret. The
// document is closed after each report so it does not grow without end; the
// next report opens a fresh one, which the figure includes.
void BM_PrintResult(benchmark::State &state)
{
    LargestGeneralReport report;
    for (auto _ : state) {
        PrintResult(report.window, IndexKind::General, report.P, report.G, report.G, report.a, report.sdP, report.sdG);
        report.window.documents().closeFirstResultDocument();
        report.window.clearMessages();
    }
}

} // namespace

BENCHMARK(BM_ComposeReport)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrintResult)->Unit(benchmark::kMicrosecond);

// The chart window: a tab for each chart with results and none for the
// others, following the results while open, readable at its size and when
// resized; Export, Print and Copy through the real buttons; and the way in
// from the main window's Index > Charts... and toolbar.

#include "ChartTestData.h"

#include "support/ScriptedDialogService.h"
#include "ui/charts/BarValueLabels.h"
#include "ui/charts/ChartPage.h"
#include "ui/charts/ChartPageView.h"
#include "ui/charts/ChartResults.h"
#include "ui/charts/RankingChartPage.h"
#include "ui/charts/ResponsesChartPage.h"
#include "ui/charts/SubsetsChartPage.h"
#include "ui/charts/frmCharts.h"
#include "ui/shell/ResultPrinter.h"
#include "support/TextAssertions.h"

#include <QApplication>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace zev::test {
namespace {

class ChartWindow : public ::testing::Test {
protected:
    ChartWindow() { m_printing.printer().setOutputFormat(QPrinter::PdfFormat); }

    frmCharts &window()
    {
        if (!m_window) {
            m_window = std::make_unique<frmCharts>(m_results, m_dialogs, m_printing);
            m_window->resize(900, 600);
            m_window->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        }
        return *m_window;
    }

    void constructAll()
    {
        std::vector<ConstructionOutcome> outcomes;
        for (IndexKind kind : kConstructionKinds)
            outcomes.push_back(completedOutcome(kind));
        m_results.addConstructions(outcomes,
                                   {QStringLiteral("grain yield (t/ha)"), QStringLiteral("days to anthesis"),
                                    QStringLiteral("ear height (cm)")});
    }

    QPushButton *button(const char *name) { return window().findChild<QPushButton *>(QString::fromLatin1(name)); }
    QTabWidget *tabs() { return window().findChild<QTabWidget *>(QStringLiteral("tabCharts")); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    /// Each word of a PDF with the height of its box in points, from
    /// pdftotext -bbox (the last, where a word comes more than once).
    struct PdfWords {
        std::map<std::string, double> heights;
    };
    static PdfWords pdfWords(const QString &file)
    {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
        EXPECT_TRUE(text.waitForFinished()) << "pdftotext (poppler-utils) is needed";
        const QString html = QString::fromUtf8(text.readAllStandardOutput());
        PdfWords words;
        const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            words.heights[m.captured(5).toStdString()] = m.captured(4).toDouble() - m.captured(2).toDouble();
        }
        return words;
    }

    static QString pdfPages(const QString &file)
    {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {file});
        EXPECT_TRUE(info.waitForFinished()) << "pdfinfo (poppler-utils) is needed";
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        for (const QString &line : text.split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("Pages:")))
                return line.mid(6).trimmed();
        return QString();
    }

    ScriptedDialogService m_dialogs;
    ResultPrinter m_printing{m_dialogs};
    ChartResults m_results;
    std::unique_ptr<frmCharts> m_window;
    QTemporaryDir m_dir;
};

TEST_F(ChartWindow, WithoutResultsItSaysWhereChartsComeFrom)
{
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Charts"));
    EXPECT_TRUE(window().shownCharts().empty());
    EXPECT_FALSE(tabs()->isVisible());
    auto *note = window().findChild<QLabel *>(QStringLiteral("lblNoChart"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_CONTAINS(note->text(), QStringLiteral("Index window"));
    for (const char *name : {"cmdExport", "cmdPrint", "cmdCopy"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
}

TEST_F(ChartWindow, HasATabForEachChartWithResultsAndFollowsThem)
{
    const TrialAnalysis trial = handWorkedTrial();
    m_results.setTrial(&trial);
    EXPECT_EQ(window().shownCharts(), std::vector<ChartKind>{ChartKind::Trial});
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("Field trial"));

    // Opened before the constructions: the responses tab comes first.
    constructAll();
    EXPECT_EQ(window().shownCharts(), (std::vector<ChartKind>{ChartKind::Responses, ChartKind::Trial}));
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("Responses"));
    EXPECT_TRUE(button("cmdExport")->isEnabled());
    const QString before = window().view(ChartKind::Responses)->accessibleDescription();
    EXPECT_CONTAINS(before, QStringLiteral("Completely restricted"));

    // A new construction for another objective: the chart draws it alone.
    ConstructionOutcome other = completedOutcome(IndexKind::General);
    other.result.objectiveTraits = {2, 1};
    std::swap(other.result.Rsp[0], other.result.Rsp[1]);
    m_results.addConstructions({other}, QStringList());
    const QString after = window().view(ChartKind::Responses)->accessibleDescription();
    EXPECT_FALSE(after.contains(QStringLiteral("Completely restricted"))) << after.toStdString();
    EXPECT_CONTAINS(after, QStringLiteral("Trait 2: General"));

    m_results.setTrial(nullptr);
    EXPECT_EQ(window().shownCharts(), std::vector<ChartKind>{ChartKind::Responses});
    m_results.forgetConstructions();
    EXPECT_TRUE(window().shownCharts().empty());
    EXPECT_FALSE(button("cmdPrint")->isEnabled());
}

// The summary a screen reader reads holds the chart's values.
TEST_F(ChartWindow, ScreenReadersHearEveryValue)
{
    constructAll();
    ChartPageView *view = window().view(ChartKind::Responses);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->accessibleName(), QStringLiteral("Responses chart"));
    const QString summary = view->accessibleDescription();
    for (const char *part : {"at selection intensity 1", "grain yield (t/ha): General 0.418",
                             "Completely restricted 0.000", "Accuracy: General 0.520"})
        EXPECT_CONTAINS(summary, QString::fromUtf8(part)) << part << " in " << summary.toStdString();
}

// At the default size the trait names wrap instead of being cut off, and
// every value stands beside its bar; in a narrow window the values give
// way, and the names wrap again when the window grows.
TEST_F(ChartWindow, StaysReadableWhenResized)
{
    constructAll();
    auto *page = static_cast<ResponsesChartPage *>(window().view(ChartKind::Responses)->page());
    auto *axis = qobject_cast<QBarCategoryAxis *>(page->responsesChart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axis, nullptr);
    BarValueLabels *labels = nullptr;
    for (QGraphicsItem *item : page->responsesChart()->childItems())
        labels = labels ? labels : dynamic_cast<BarValueLabels *>(item);
    ASSERT_NE(labels, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(labels->valuesShown());
    EXPECT_EQ(axis->categories().size(), 2);

    window().resize(520, 360);
    QCoreApplication::processEvents();
    EXPECT_FALSE(labels->valuesShown());
    EXPECT_CONTAINS(axis->categories().join(QString()), QStringLiteral("<br>"));

    window().resize(1400, 800);
    QCoreApplication::processEvents();
    EXPECT_TRUE(labels->valuesShown());
    EXPECT_EQ(axis->categories().value(0), QStringLiteral("grain yield (t/ha)"));
}

// The mouse over a bar: its trait, index and value at six digits in the
// tool-tip, whether or not the value is written beside the bar.
TEST_F(ChartWindow, ABarsToolTipGivesItsWholeValue)
{
    constructAll();
    ChartPageView *view = window().view(ChartKind::Responses);
    QCoreApplication::processEvents();
    QChart *chart = static_cast<ResponsesChartPage *>(view->page())->responsesChart();
    auto *series = static_cast<QBarSeries *>(chart->series().at(0));
    // The General index's bar of the second trait (category 1, first of four).
    const QPointF inBar = chart->mapToPosition(QPointF(1.0 - 0.3, 0.2), series);
    const QPoint at = view->mapFromScene(chart->mapToScene(inBar));
    QTest::mouseMove(view->viewport(), at - QPoint(3, 3));
    QTest::mouseMove(view->viewport(), at);
    EXPECT_EQ(chart->toolTip(), QStringLiteral("days to anthesis, General index: response 0.622253"));
    QTest::mouseMove(view->viewport(), QPoint(2, 2));
    EXPECT_TRUE(chart->toolTip().isEmpty());
}

TEST_F(ChartWindow, ExportWritesTheChartAsShown)
{
    constructAll();
    const QSize shown = window().view(ChartKind::Responses)->viewport()->size();
    const QString svg = path(QStringLiteral("responses.svg"));
    m_dialogs.chooseFile(svg);
    QTest::mouseClick(button("cmdExport"), Qt::LeftButton);

    ASSERT_EQ(m_dialogs.fileRequests().size(), 1u);
    const FileDialogRequest &request = m_dialogs.fileRequests()[0];
    EXPECT_EQ(request.fileName, QStringLiteral("responses.png"));
    EXPECT_EQ(request.filters.size(), 3);
    EXPECT_TRUE(m_dialogs.messages().empty());
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox().size(), shown);

    const QString png = path(QStringLiteral("responses.png"));
    m_dialogs.chooseFile(png);
    button("cmdExport")->click();
    EXPECT_EQ(QImage(png).size(), shown * 2);

    // A name ZEV cannot write is refused with a message naming it.
    m_dialogs.clear();
    const QString gif = path(QStringLiteral("responses.gif"));
    m_dialogs.chooseFile(gif);
    button("cmdExport")->click();
    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_EQ(m_dialogs.messages()[0].icon, MessageIcon::Critical);
    EXPECT_CONTAINS(m_dialogs.messages()[0].text, gif);
    EXPECT_FALSE(QFile::exists(gif));
}

// Every chart names its data set and the time it was made, above its
// titles; after a new data set the indices go, and the subsets and ranking
// made on the earlier one say so until they are made again.
TEST_F(ChartWindow, ChartsSayWhichDataSetTheyComeFrom)
{
    const QDateTime noon(QDate(2026, 12, 13), QTime(12, 0));
    m_results.setClock([noon] { return noon; });
    const QString when = QLocale().toString(noon, QLocale::ShortFormat);
    m_results.newDataSet(QStringLiteral("maize.zevset"));
    constructAll();
    m_results.setSubsets(workedSubsets(), QStringList());
    const TrialAnalysis trial = handWorkedTrial();
    m_results.setTrial(&trial);
    window();
    for (ChartKind kind : {ChartKind::Responses, ChartKind::Subsets})
        EXPECT_TRUE(window().view(kind)->accessibleDescription().endsWith(QStringLiteral(" Data: maize.zevset, ") + when
                                                                          + QLatin1Char('.')))
            << window().view(kind)->accessibleDescription().toStdString();
    EXPECT_TRUE(window().view(ChartKind::Trial)->page()->origin().startsWith(QStringLiteral("Data: hand.csv, ")));

    m_results.newDataSet(QString());
    EXPECT_EQ(window().shownCharts(), (std::vector<ChartKind>{ChartKind::Subsets, ChartKind::Trial}));
    EXPECT_EQ(window().view(ChartKind::Subsets)->page()->origin(),
              QStringLiteral("Earlier data: maize.zevset, ") + when + QStringLiteral(", since replaced"));
    EXPECT_TRUE(window().view(ChartKind::Trial)->page()->origin().startsWith(QStringLiteral("Data: hand.csv, ")));
    m_results.setSubsets(workedSubsets(), QStringList());
    EXPECT_EQ(window().view(ChartKind::Subsets)->page()->origin(),
              QStringLiteral("Data: as entered in the Data window, ") + when);

    // The line is drawn, in every picture of the chart.
    window().showChart(ChartKind::Subsets);
    const QString svg = path(QStringLiteral("subsets.svg"));
    m_dialogs.chooseFile(svg);
    button("cmdExport")->click();
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_CONTAINS(file.readAll(), "as entered in the Data window");
}

// The trait subsets and ranking tabs come and go with their results, in
// their places among the others, and follow a new comparison or scoring.
TEST_F(ChartWindow, TraitSubsetsAndRankingTabsAppearWithTheirResults)
{
    constructAll();
    const TrialAnalysis trial = handWorkedTrial();
    m_results.setTrial(&trial);
    EXPECT_EQ(window().shownCharts(), (std::vector<ChartKind>{ChartKind::Responses, ChartKind::Trial}));

    const CandidateTable table = fiveCandidates();
    m_results.setRanking(table, workedRanking(table, 2), IndexKind::General);
    m_results.setSubsets(workedSubsets(), QStringList());
    EXPECT_EQ(window().shownCharts(),
              (std::vector<ChartKind>{ChartKind::Responses, ChartKind::Subsets, ChartKind::Trial, ChartKind::Ranking}));
    QStringList captions;
    for (int k = 0; k < tabs()->count(); ++k)
        captions << tabs()->tabText(k);
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("Responses"), QStringLiteral("Trait subsets"), QStringLiteral("Field trial"),
                           QStringLiteral("Ranking")}));
    EXPECT_EQ(window().view(ChartKind::Subsets)->accessibleName(), QStringLiteral("Trait subsets chart"));
    EXPECT_CONTAINS(window().view(ChartKind::Ranking)->accessibleDescription(), QStringLiteral("C 0.192 selected"));

    // A new scoring of all five: the tab draws it in place.
    window().showChart(ChartKind::Ranking);
    m_results.setRanking(table, workedRanking(table, 5), IndexKind::General);
    EXPECT_EQ(window().currentChart(), ChartKind::Ranking);
    EXPECT_CONTAINS(window().view(ChartKind::Ranking)->accessibleDescription(), QStringLiteral("the best 5 selected"));
    m_results.setTrial(nullptr);
    m_results.forgetConstructions();
    EXPECT_EQ(window().shownCharts(), (std::vector<ChartKind>{ChartKind::Subsets, ChartKind::Ranking}));
}

// Export of the two charts in each format: the name suggested after the
// chart, each file of its type and of the size shown.
TEST_F(ChartWindow, ExportWritesTheSubsetsAndRankingCharts)
{
    m_results.setSubsets(workedSubsets(), QStringList());
    const CandidateTable table = fiveCandidates();
    m_results.setRanking(table, workedRanking(table, 2), IndexKind::General);
    for (ChartKind kind : {ChartKind::Subsets, ChartKind::Ranking}) {
        window().showChart(kind);
        QCoreApplication::processEvents();
        const QSize shown = window().view(kind)->viewport()->size();
        const QString name = chartFileName(kind);
        SCOPED_TRACE(name.toStdString());
        for (const QString suffix : {QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf")}) {
            m_dialogs.clear();
            const QString file = path(name + QLatin1Char('.') + suffix);
            m_dialogs.chooseFile(file);
            button("cmdExport")->click();
            ASSERT_EQ(m_dialogs.fileRequests().size(), 1u);
            EXPECT_TRUE(m_dialogs.fileRequests()[0].fileName.startsWith(name + QLatin1Char('.')));
            EXPECT_TRUE(m_dialogs.messages().empty());
            ASSERT_GT(QFileInfo(file).size(), 0) << suffix.toStdString();
        }
        EXPECT_EQ(QImage(path(name + QStringLiteral(".png"))).size(), shown * 2);
        QSvgRenderer svg(path(name + QStringLiteral(".svg")));
        ASSERT_TRUE(svg.isValid());
        EXPECT_EQ(svg.viewBox().size(), shown);
        EXPECT_EQ(pdfPages(path(name + QStringLiteral(".pdf"))), QStringLiteral("1"));
    }
}

// The mouse over the middle of the third bar (E) and over the second
// subset's point: their tool-tips.
TEST_F(ChartWindow, RankingAndSubsetToolTipsNameTheirCandidateAndTraits)
{
    const CandidateTable table = fiveCandidates();
    m_results.setRanking(table, workedRanking(table, 2), IndexKind::General);
    m_results.setSubsets(workedSubsets(), {QStringLiteral("yield"), QStringLiteral("height")});
    window().showChart(ChartKind::Ranking);
    QCoreApplication::processEvents();
    ChartPageView *view = window().view(ChartKind::Ranking);
    auto *ranking = static_cast<RankingChartPage *>(view->page());
    const QPointF inColumn = ranking->chart()->mapToPosition(QPointF(2.1, 0.05), ranking->selectedBars());
    const QPoint at = view->mapFromScene(ranking->chart()->mapToScene(inColumn));
    QTest::mouseMove(view->viewport(), at - QPoint(3, 3));
    QTest::mouseMove(view->viewport(), at);
    EXPECT_EQ(ranking->chart()->toolTip(), QStringLiteral("Rank 2: E, score 0.188849 (not selected)"));
    QTest::mouseMove(view->viewport(), QPoint(2, 2));
    EXPECT_TRUE(ranking->chart()->toolTip().isEmpty());

    window().showChart(ChartKind::Subsets);
    QCoreApplication::processEvents();
    view = window().view(ChartKind::Subsets);
    auto *subsets = static_cast<SubsetsChartPage *>(view->page());
    QAbstractSeries *points = nullptr;
    for (QAbstractSeries *series : subsets->chart()->series())
        points = series->type() == QAbstractSeries::SeriesTypeScatter ? series : points;
    ASSERT_NE(points, nullptr);
    const QPointF point = subsets->chart()->mapToPosition(QPointF(2.0, std::sqrt(151.0 / 140.0)), points);
    const QPoint onPoint = view->mapFromScene(subsets->chart()->mapToScene(point));
    QTest::mouseMove(view->viewport(), onPoint - QPoint(20, 20));
    QTest::mouseMove(view->viewport(), onPoint);
    EXPECT_TRUE(subsets->chart()->toolTip().startsWith(QStringLiteral("Best 2 traits: yield, height\nR 1.03854")))
        << subsets->chart()->toolTip().toStdString();
}

TEST_F(ChartWindow, PrintWithoutAPrinterSavesAPdfAndSaysWhere)
{
    const TrialAnalysis trial = handWorkedTrial();
    m_results.setTrial(&trial);
    const QString pdf = path(QStringLiteral("trial.pdf"));
    m_dialogs.chooseFile(pdf);
    QTest::mouseClick(button("cmdPrint"), Qt::LeftButton);

    ASSERT_EQ(m_dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(m_dialogs.fileRequests()[0].fileName, QStringLiteral("field-trial.pdf"));
    EXPECT_EQ(pdfPages(pdf), QStringLiteral("1"));
    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_TRUE(m_dialogs.messages()[0].text.startsWith(
        QStringLiteral("No printer is installed, so the chart has been saved as a PDF file:")));
    EXPECT_TRUE(m_dialogs.messages()[0].text.endsWith(pdf));
}

// Printed on a high-resolution printer, the field trial chart keeps its
// proportions: every word of the correlation matrix (its title, the trait
// names, the colour scale's labels) stands as high against the page as in
// the exported PDF of the same chart, and none is lost.
TEST_F(ChartWindow, PrintedFieldTrialChartKeepsItsTextSizes)
{
    const TrialAnalysis trial = handWorkedTrial();
    m_results.setTrial(&trial);
    window().showChart(ChartKind::Trial);
    QCoreApplication::processEvents();
    const QString exported = path(QStringLiteral("exported.pdf"));
    m_dialogs.chooseFile(exported);
    button("cmdExport")->click();
    const QString printed = path(QStringLiteral("printed.pdf"));
    m_printing.printer().setOutputFileName(printed);
    ASSERT_EQ(m_printing.printer().resolution(), 1200);
    button("cmdPrint")->click();

    const PdfWords before = pdfWords(exported);
    const PdfWords after = pdfWords(printed);
    ASSERT_TRUE(before.heights.count("Heritability"));
    ASSERT_TRUE(after.heights.count("Heritability"));
    // Measured against the title of the heritability chart beside it, which
    // Qt Charts draws alike on every device.
    for (const char *word : {"Genotypic", "correlations", "-1"}) {
        SCOPED_TRACE(word);
        ASSERT_TRUE(before.heights.count(word));
        ASSERT_TRUE(after.heights.count(word)) << "lost in print";
        const double shareBefore = before.heights.at(word) / before.heights.at("Heritability");
        const double shareAfter = after.heights.at(word) / after.heights.at("Heritability");
        EXPECT_NEAR(shareAfter / shareBefore, 1.0, 0.15);
    }
}

TEST_F(ChartWindow, PrintOnTheSessionsPrinter)
{
    constructAll();
    const QString pdf = path(QStringLiteral("printer.pdf"));
    m_printing.printer().setOutputFileName(pdf); // as Print Setup's "Print to file"
    window().activateWindow();
    QTest::keySequence(window().view(ChartKind::Responses), QKeySequence::Print);
    EXPECT_EQ(pdfPages(pdf), QStringLiteral("1"));
    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_TRUE(m_dialogs.messages()[0].text.startsWith(QStringLiteral("The chart has been printed to the file:")));
    EXPECT_TRUE(m_dialogs.fileRequests().empty());
}

TEST_F(ChartWindow, CopyPutsThePictureOnTheClipboard)
{
    constructAll();
    QGuiApplication::clipboard()->clear();
    button("cmdCopy")->click();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(),
              window().view(ChartKind::Responses)->viewport()->size() * 2);
    EXPECT_TRUE(QSvgRenderer(data->data(QStringLiteral("image/svg+xml"))).isValid());
}

} // namespace
} // namespace zev::test

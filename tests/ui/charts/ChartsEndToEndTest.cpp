// The charts as a breeder reaches them: Index > Charts... in the running
// program, a trial imported and an index constructed in the real Data and
// Index windows, and the chart window following both while it is open,
// with the numbers the Index window shows.

#include "support/ScriptedDialogService.h"
#include "ui/charts/ChartPageView.h"
#include "ui/charts/ChartResults.h"
#include "ui/charts/frmCharts.h"
#include "ui/data/TrialImportDialog.h"
#include "ui/data/frmDataGrd.h"
#include "ui/index/ScoreCandidatesDialog.h"
#include "ui/index/frmIndex.h"
#include "ui/shell/SessionFolderDialogs.h"
#include "ui/shell/ZevApplication.h"
#include "ui/shell/frmBegin.h"
#include "ui/shell/frmMain.h"
#include "support/TextAssertions.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace zev::test {
namespace {

const QByteArray kTrial = "genotype,rep,yield,height\n"
                          "G1,1,10,20\nG1,2,12,23\nG1,3,11,21\n"
                          "G2,1,14,25\nG2,2,15,24\nG2,3,16,29\n"
                          "G3,1,9,18\nG3,2,10,22\nG3,3,14,20\n";

class ChartsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto dialogs = std::make_unique<ScriptedDialogService>();
        m_dialogs = dialogs.get();
        m_zev = std::make_unique<ZevApplication>(std::move(dialogs));
        m_zev->start();
        QCoreApplication::processEvents(); // the splash loads its pictures
        m_zev->splash()->cmdOK_Click();
        ASSERT_NE(m_zev->mainWindow(), nullptr);
        m_zev->mainWindow()->setSessionEnd([] {});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_zev->mainWindow()));
    }

    frmCharts *openCharts()
    {
        m_zev->mainWindow()->command(QStringLiteral("mnuIndexCharts"))->trigger();
        return m_zev->chartWindow();
    }

    void importTrial()
    {
        const QString path = m_dir.filePath(QStringLiteral("trial.csv"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kTrial);
        file.close();
        frmDataGrd &data = m_zev->dataWindow();
        data.setTrialDialogRunner([](TrialImportDialog &dialog) {
            dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
            return dialog.result() == QDialog::Accepted;
        });
        m_dialogs->chooseFile(path);
        data.mnuFileImportTrial_Click();
    }

    void loadData()
    {
        frmDataGrd &data = m_zev->dataWindow();
        data.txtEcon(1)->setText(QStringLiteral("1"));
        data.txtEcon(2)->setText(QStringLiteral("1"));
        data.findChild<QLineEdit *>(QStringLiteral("txtIntensity"))->setText(QStringLiteral("1.755"));
        // Three genotypes give a genotypic correlation above 1, which the
        // data checks point out: load them anyway.
        m_dialogs->answer(MessageAnswer::Yes);
        data.cmdLoad_Click();
    }

    void constructGeneralIndex()
    {
        frmIndex &index = m_zev->indexWindow();
        for (int k = 1; k <= 2; ++k) {
            index.setText(QStringLiteral("txtIndex"), k, QString::number(k));
            index.setText(QStringLiteral("txtAggre"), k, QString::number(k));
        }
        static_cast<QPushButton *>(index.control(QStringLiteral("cmdIndex")))->click();
    }

    ScriptedDialogService *m_dialogs = nullptr;
    std::unique_ptr<ZevApplication> m_zev;
    QTemporaryDir m_dir;
};

TEST_F(ChartsEndToEnd, TheChartWindowFollowsTheTrialAndTheIndices)
{
    frmCharts *charts = openCharts();
    ASSERT_NE(charts, nullptr);
    auto *frame = qobject_cast<QMdiSubWindow *>(charts->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(m_zev->mainWindow()->mdiArea()->activeSubWindow(), frame);
    EXPECT_TRUE(charts->shownCharts().empty());

    importTrial();
    EXPECT_EQ(charts->shownCharts(), std::vector<ChartKind>{ChartKind::Trial});
    EXPECT_CONTAINS(charts->view(ChartKind::Trial)->accessibleDescription(), QStringLiteral("yield: h² 0.885"));

    loadData();
    constructGeneralIndex();
    EXPECT_EQ(charts->shownCharts(), (std::vector<ChartKind>{ChartKind::Responses, ChartKind::Trial}));
    const std::optional<ResponsesChartData> responses = m_zev->chartResults().responses();
    ASSERT_TRUE(responses.has_value());
    EXPECT_EQ(responses->traits, (QStringList{QStringLiteral("yield"), QStringLiteral("height")}));
    ASSERT_EQ(responses->indices.size(), 1u);
    // The numbers the Index window shows (15 significant digits) are the
    // chart's, which are unrounded.
    const frmIndex &index = m_zev->indexWindow();
    for (int k = 1; k <= 2; ++k)
        EXPECT_NEAR(index.text(QStringLiteral("txtRsp"), k).toDouble(), responses->indices[0].responses[size_t(k - 1)],
                    1e-12);
    EXPECT_NEAR(index.text(QStringLiteral("txtrIH")).toDouble(), responses->indices[0].accuracy, 1e-12);
    EXPECT_NEAR(index.text(QStringLiteral("txtDH")).toDouble(), responses->indices[0].overallResponse, 1e-12);

    // A new data set: the indices of the old one no longer compare.
    loadData();
    EXPECT_EQ(charts->shownCharts(), std::vector<ChartKind>{ChartKind::Trial});

    // Index > Charts... again brings the same window forward.
    EXPECT_EQ(openCharts(), charts);
    EXPECT_EQ(m_zev->mainWindow()->mdiArea()->subWindowList().size(), 2);
    frame->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_zev->chartWindow(), nullptr);
    // Opened anew, it draws what is there.
    EXPECT_EQ(openCharts()->shownCharts(), std::vector<ChartKind>{ChartKind::Trial});
}

// A keyboard walk of the chart window in the main window: Tab reaches the
// three buttons, the chart tabs and the chart; the arrow keys on the tabs,
// Ctrl+PgDn, Ctrl+PgUp and Ctrl+Tab anywhere in the window switch charts,
// and Ctrl+Tab stays with the charts rather than moving to a document.
TEST_F(ChartsEndToEnd, TheChartTabsAnswerTheKeyboard)
{
    frmCharts *charts = openCharts();
    importTrial();
    loadData();
    constructGeneralIndex();
    m_zev->indexWindow().findChild<QAction *>(QStringLiteral("mnuIndexSubsets"))->trigger();
    ASSERT_EQ(charts->shownCharts(),
              (std::vector<ChartKind>{ChartKind::Responses, ChartKind::Subsets, ChartKind::Trial}));
    charts->showChart(ChartKind::Responses);
    auto *frame = qobject_cast<QMdiSubWindow *>(charts->parentWidget());
    m_zev->mainWindow()->mdiArea()->setActiveSubWindow(frame);
    m_zev->mainWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_zev->mainWindow()));
    auto *tabBar = charts->findChild<QTabBar *>();
    ASSERT_NE(tabBar, nullptr);

    auto *exportButton = charts->findChild<QPushButton *>(QStringLiteral("cmdExport"));
    exportButton->setFocus(Qt::TabFocusReason);
    QStringList walk;
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        walk << (focus == tabBar ? QStringLiteral("tabs") : focus ? focus->objectName() : QStringLiteral("none"));
    }
    EXPECT_EQ(walk,
              (QStringList{QStringLiteral("cmdPrint"), QStringLiteral("cmdCopy"), QStringLiteral("tabs"),
                           QStringLiteral("view_responses")}));

    tabBar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tabBar, Qt::Key_Right);
    EXPECT_EQ(charts->currentChart(), ChartKind::Subsets);
    QWidget *view = charts->view(ChartKind::Subsets);
    view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(charts->currentChart(), ChartKind::Trial);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(charts->currentChart(), ChartKind::Responses) << "round from the last to the first";
    EXPECT_EQ(m_zev->mainWindow()->mdiArea()->activeSubWindow(), frame);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(charts->currentChart(), ChartKind::Trial);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(charts->currentChart(), ChartKind::Subsets);
}

// Every file dialog starts where the last file went, the examples folder at
// first; Export (chart), Save Data Set and Export Ranking say in the status
// bar where their file went.
TEST_F(ChartsEndToEnd, FileDialogsShareTheSessionsFolderAndWritesAreNamed)
{
    frmCharts *charts = openCharts();
    importTrial();
    ASSERT_EQ(m_dialogs->fileRequests().size(), 1u);
    EXPECT_EQ(m_dialogs->fileRequests()[0].directory, SessionFolderDialogs::examplesFolder());

    const QString png = m_dir.filePath(QStringLiteral("out/trial.png"));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("out")));
    m_dialogs->chooseFile(png);
    charts->cmdExport_Click();
    EXPECT_EQ(m_dialogs->fileRequests()[1].directory, m_dir.path()) << "where the trial came from";
    EXPECT_EQ(m_zev->mainWindow()->statusText(), QStringLiteral("Chart exported to ") + QDir::toNativeSeparators(png));

    const QString set = m_dir.filePath(QStringLiteral("out/maize.zevset"));
    m_dialogs->chooseFile(set);
    m_zev->dataWindow().mnuFileSaveDataSet_Click();
    EXPECT_EQ(m_dialogs->fileRequests()[2].directory, m_dir.filePath(QStringLiteral("out")));
    EXPECT_TRUE(QFileInfo::exists(set));
    EXPECT_EQ(m_zev->mainWindow()->statusText(), QStringLiteral("Data set saved to ") + QDir::toNativeSeparators(set));

    loadData();
    constructGeneralIndex();
    QTimer::singleShot(0, &m_zev->indexWindow(), [] {
        auto *dialog = qobject_cast<ScoreCandidatesDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        if (dialog->isVisible())
            dialog->reject();
    });
    m_zev->indexWindow().findChild<QAction *>(QStringLiteral("mnuIndexScore"))->trigger();
    const QString csv = m_dir.filePath(QStringLiteral("ranking.csv"));
    m_dialogs->chooseFile(csv);
    m_zev->indexWindow().findChild<QAction *>(QStringLiteral("mnuFileExport"))->trigger();
    EXPECT_EQ(m_dialogs->fileRequests().back().directory, m_dir.filePath(QStringLiteral("out")));
    EXPECT_EQ(m_zev->mainWindow()->statusText(),
              QStringLiteral("Ranking exported to ") + QDir::toNativeSeparators(csv));
}

// Compare Trait Subsets and Score Candidates in the real Index window: their
// tabs appear in the open chart window, drawn from the numbers the window
// computed (the whole criterion's R is the General index's, the candidates
// are the trial's three genotypes).
TEST_F(ChartsEndToEnd, TheChartWindowFollowsSubsetsAndScoring)
{
    frmCharts *charts = openCharts();
    importTrial();
    loadData();
    frmIndex &index = m_zev->indexWindow();
    for (int k = 1; k <= 2; ++k) {
        index.setText(QStringLiteral("txtIndex"), k, QString::number(k));
        index.setText(QStringLiteral("txtAggre"), k, QString::number(k));
    }
    index.findChild<QAction *>(QStringLiteral("mnuIndexSubsets"))->trigger();
    EXPECT_EQ(charts->shownCharts(), (std::vector<ChartKind>{ChartKind::Subsets, ChartKind::Trial}));
    const std::optional<SubsetsChartData> &subsets = m_zev->chartResults().subsets();
    ASSERT_TRUE(subsets.has_value());
    ASSERT_EQ(subsets->best.size(), 2u);
    EXPECT_EQ(subsets->best[1].traits, (QStringList{QStringLiteral("yield"), QStringLiteral("height")}));

    constructGeneralIndex();
    ASSERT_TRUE(subsets->allTraitsR.has_value());
    EXPECT_NEAR(index.text(QStringLiteral("txtDH")).toDouble(), *subsets->allTraitsR, 1e-12);

    bool seen = false;
    QTimer::singleShot(0, &index, [&seen] {
        auto *dialog = qobject_cast<ScoreCandidatesDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        if (dialog->isVisible())
            dialog->reject();
    });
    index.findChild<QAction *>(QStringLiteral("mnuIndexScore"))->trigger();
    ASSERT_TRUE(seen);
    EXPECT_EQ(charts->shownCharts(),
              (std::vector<ChartKind>{ChartKind::Responses, ChartKind::Subsets, ChartKind::Trial, ChartKind::Ranking}));
    const std::optional<RankingChartData> &ranking = m_zev->chartResults().ranking();
    ASSERT_TRUE(ranking.has_value());
    EXPECT_EQ(ranking->kind, IndexKind::General);
    QStringList ids = ranking->ids;
    ids.sort();
    EXPECT_EQ(ids, (QStringList{QStringLiteral("G1"), QStringLiteral("G2"), QStringLiteral("G3")}));
    EXPECT_GE(ranking->selected, 1);
    EXPECT_TRUE(std::is_sorted(ranking->scores.rbegin(), ranking->scores.rend()));
}

} // namespace
} // namespace zev::test

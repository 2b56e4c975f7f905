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
#include "ui/shell/ZevApplication.h"
#include "ui/shell/frmBegin.h"
#include "ui/shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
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
    EXPECT_TRUE(charts->view(ChartKind::Trial)->accessibleDescription().contains(QStringLiteral("yield: h² 0.885")));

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

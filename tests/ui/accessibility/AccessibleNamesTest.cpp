// What a screen reader finds in every window: each control a user can reach
// has a name of its own that says what it is for, the names do not change
// with the options, the helpers that only hold state are not there at all,
// and greyed tabs are reported disabled.

#include "AccessibleTree.h"

#include "algebra/IndexEngine.h"
#include "scoring/CandidateRanking.h"
#include "subsets/TraitSubsetComparison.h"
#include "support/ScriptedDialogService.h"
#include "trial/TrialImport.h"
#include "ui/charts/ChartResults.h"
#include "ui/charts/frmCharts.h"
#include "ui/data/ParametersDialog.h"
#include "ui/data/IntensityDialog.h"
#include "ui/data/TrialImportDialog.h"
#include "ui/index/ScoreCandidatesDialog.h"
#include "ui/data/frmDataGrd.h"
#include "ui/index/frmIndex.h"
#include "ui/shell/ManualViewer.h"
#include "ui/shell/frmAbout.h"
#include "ui/shell/frmBegin.h"
#include "ui/shell/frmMain.h"
#include "support/TextAssertions.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zev::test {
namespace {

// A fixture that builds a main window on a scripted dialog service. Each test shows one window and
// checks its accessible controls.
class AccessibleNames : public ::testing::Test {
protected:
    AccessibleNames()
    {
        m_main.setSessionEnd([] {});
    }

    // Waits until the window is exposed, so the accessible states read afterwards describe a shown
    // window.
    void show(QWidget &window)
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The Index window is created on first use and kept for the rest of the test. Tests that never
    // ask for it do not build it.
    frmIndex &indexWindow()
    {
        if (!m_index)
            m_index = std::make_unique<frmIndex>(m_dialogs, m_main);
        return *m_index;
    }

    // The controls of every page of the Index window, each page brought to
    // the front in turn (the user reaches two of them only through Load Data
    // and the report, but a tool may show them).
    std::vector<AccessibleControl> indexWindowControls()
    {
        frmIndex &index = indexWindow();
        show(index);
        auto *tabs = index.findChild<QTabWidget *>(QStringLiteral("SSTab1"));
        std::vector<AccessibleControl> controls;
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            for (const AccessibleControl &control : reachableControls(&index)) {
                // Duplicates are matched on object and description together. A control outside the
                // tab widget is walked once per page and would otherwise be counted again, and
                // then reported as sharing its own name.
                const bool seen = std::any_of(controls.begin(), controls.end(), [&](const AccessibleControl &c) {
                    return c.object == control.object && c.what == control.what;
                });
                if (!seen)
                    controls.push_back(control);
            }
        }
        // Puts the tab widget back on its first page after the walk.
        tabs->setCurrentIndex(0);
        return controls;
    }

    // Declared before m_main, so it is built first and can be passed to m_main's constructor.
    ScriptedDialogService m_dialogs;
    frmMain m_main{m_dialogs};
    // Declared last, so it is destroyed first. The frmIndex holds references to m_dialogs and
    // m_main, and both outlive it.
    std::unique_ptr<frmIndex> m_index;
};

// Every control needs a non-blank name, and no two controls may share one.
void expectNamedAndUnique(const std::vector<AccessibleControl> &controls)
{
    // An empty list would pass every check below trivially, so it fails here instead.
    ASSERT_FALSE(controls.empty());
    QMap<QString, QString> owners;
    for (const AccessibleControl &control : controls) {
        EXPECT_FALSE(control.name.trimmed().isEmpty()) << "no name: " << control.what.toStdString();
        // An empty name was already reported above and is not also reported as a duplicate. A name
        // of only spaces still takes part in the duplicate check.
        if (control.name.isEmpty())
            continue;
        EXPECT_FALSE(owners.contains(control.name))
            << "\"" << control.name.toStdString() << "\" names both " << owners.value(control.name).toStdString()
            << " and " << control.what.toStdString();
        // Maps each name to the first control that had it, so a later duplicate's message can name
        // both controls.
        owners.insert(control.name, control.what);
    }
}

TEST_F(AccessibleNames, MainWindowWithItsFirstResultDocument)
{
    // Opens a result document before the window is shown, so the document's own controls are
    // walked as well.
    m_main.openFirstResultDocument();
    show(m_main);
    expectNamedAndUnique(reachableControls(&m_main));
}

TEST_F(AccessibleNames, DataWindow)
{
    // The Data window gets the Index window through a lambda. The Index window is only built if
    // the Data window calls it.
    frmDataGrd data(m_dialogs, m_main, [this]() -> IndexWindowModel & { return indexWindow(); });
    show(data);
    expectNamedAndUnique(reachableControls(&data));
}

TEST_F(AccessibleNames, IndexWindowOnEveryPage)
{
    expectNamedAndUnique(indexWindowControls());
}

TEST_F(AccessibleNames, TrialImportDialog)
{
    // Two genotypes with two replications each. No refusal object is passed, so the assertion
    // below is the only check that the table was read.
    const std::optional<TrialTable> table =
        readTrialTable(QStringLiteral("genotype,rep,yield,height\nG1,1,10,20\nG1,2,12,23\n"
                                      "G2,1,14,25\nG2,2,15,24\n"),
                       QLocale::c(), nullptr);
    ASSERT_TRUE(table.has_value());
    zev::TrialImportDialog dialog(*table, QStringLiteral("trial.csv"), m_dialogs);
    show(dialog);
    expectNamedAndUnique(reachableControls(&dialog));
}

TEST_F(AccessibleNames, ParametersDialog)
{
    FileDialogRequest fileDialog;
    zev::ParametersDialog dialog(m_dialogs, fileDialog, QLocale::c());
    show(dialog);
    expectNamedAndUnique(reachableControls(&dialog));
}

TEST_F(AccessibleNames, IntensityDialog)
{
    zev::IntensityDialog dialog(m_dialogs, QLocale::c());
    show(dialog);
    expectNamedAndUnique(reachableControls(&dialog));
}

TEST_F(AccessibleNames, ScoreCandidatesDialog)
{
    IndexResult general;
    general.intensity = 1.4;
    CandidateTable means;
    means.source = QStringLiteral("the genotype means of trial.csv");
    // A single General result with intensity 1.4 is offered, and it is also the chosen kind.
    zev::ScoreCandidatesDialog dialog(m_dialogs, QLocale::c(), {{IndexKind::General, {general, {}}}},
                                      IndexKind::General, means);
    show(dialog);
    expectNamedAndUnique(reachableControls(&dialog));
}

// The chart window with all four of its charts, each tab brought to the front:
// its commands, its tabs and each chart, which reads its values out.
TEST_F(AccessibleNames, ChartWindowOnEveryTab)
{
    // Two traits, addressed from 1: P = diag(4, 9), G = diag(1, 2), and unit weights. Both traits
    // are criterion and objective, which gives the responses and subsets charts something to draw.
    IndexProblem problem(2);
    problem.data.P(1, 1) = 4.0;
    problem.data.P(2, 2) = 9.0;
    problem.data.G(1, 1) = 1.0;
    problem.data.G(2, 2) = 2.0;
    problem.data.economicWeights(1, 1) = problem.data.economicWeights(2, 1) = 1.0;
    problem.data.selectionIntensity = 1.0;
    problem.criterionTraits = problem.objectiveTraits = {1, 2};
    ChartResults results;
    results.addConstructions({{IndexKind::General, ConstructionEnd::Completed, IndexEngine::general(problem)}},
                             QStringList());
    const std::optional<TrialTable> table = readTrialTable(
        QStringLiteral("genotype,rep,yield\nG1,1,10\nG1,2,12\nG2,1,14\nG2,2,15\n"), QLocale::c(), nullptr);
    ASSERT_TRUE(table.has_value());
    // A one-trait trial analysis feeds the field trial chart. setTrial takes its address, so
    // `trial` must stay alive while the chart window is open.
    const std::optional<TrialAnalysis> trial =
        analyseTrial(*table, table->proposedChoice(), QStringLiteral("trial.csv"), QLocale::c(), nullptr);
    ASSERT_TRUE(trial.has_value());
    results.setTrial(&*trial);
    results.setSubsets(TraitSubsetComparison::compute(problem), QStringList());
    CandidateTable candidates;
    candidates.source = QStringLiteral("candidates.csv");
    candidates.ids = QStringList{QStringLiteral("A"), QStringLiteral("B")};
    candidates.traits = {1, 2};
    candidates.columns = {{1.0, 2.0}, {3.0, 1.0}};
    QString refusal;
    const std::optional<CandidateRanking> ranking =
        CandidateRanking::rank(candidates, IndexEngine::general(problem), 1, QStringList(), &refusal);
    ASSERT_TRUE(ranking.has_value()) << refusal.toStdString();
    results.setRanking(candidates, *ranking, IndexKind::General);

    frmCharts charts(results, m_dialogs, m_main.printing());
    show(charts);
    auto *tabs = charts.findChild<QTabWidget *>(QStringLiteral("tabCharts"));
    // Four tabs, one for each chart, as listed by name below.
    ASSERT_EQ(tabs->count(), 4);
    std::vector<AccessibleControl> controls;
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        for (const AccessibleControl &control : reachableControls(&charts)) {
            // Duplicates are matched on the object alone here. A chart or command seen on an
            // earlier tab is kept once.
            if (std::none_of(controls.begin(), controls.end(),
                             [&](const AccessibleControl &c) { return c.object == control.object; }))
                controls.push_back(control);
        }
    }
    expectNamedAndUnique(controls);
    QStringList names;
    for (const AccessibleControl &control : controls)
        names << control.name;
    // The three commands and the four charts, found by their accessible names.
    for (const char *name : {"Export the chart as a file", "Print the chart", "Copy the chart as a picture",
                             "Responses chart", "Trait subsets chart", "Field trial chart", "Ranking chart"})
        EXPECT_CONTAINS(names, QString::fromLatin1(name)) << name << " in " << names.join(", ").toStdString();
    // The first tab holds the responses chart. It reports the Chart role, and its description
    // reads the values out, for example "Trait 1: General".
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(tabs->widget(0));
    EXPECT_EQ(chart->role(), QAccessible::Chart);
    EXPECT_CONTAINS(chart->text(QAccessible::Description), QStringLiteral("Trait 1: General"));
}

TEST_F(AccessibleNames, AboutWindow)
{
    frmAbout about;
    show(about);
    expectNamedAndUnique(reachableControls(&about));
}

TEST_F(AccessibleNames, ManualViewer)
{
    ManualViewer viewer;
    viewer.showManual(QUrl(QStringLiteral("qrc:/no/manual/here.html"))); // its note is enough here
    show(viewer);
    expectNamedAndUnique(reachableControls(&viewer));
}

TEST_F(AccessibleNames, SplashOnceLoaded)
{
    frmBegin splash;
    show(splash);
    QCoreApplication::processEvents(); // loads the pictures and enables OK
    expectNamedAndUnique(reachableControls(&splash));
}

// The boxes' names say what each box is for, whichever option is chosen:
// the frames' captions, which change, are no part of them. Only the
// Construct button is named by its caption, which names the chosen index.
TEST_F(AccessibleNames, IndexWindowNamesAreTheSameUnderEveryOption)
{
    frmIndex &index = indexWindow();
    show(index);
    QMap<QString, QString> first;
    // Checks each of the five index options in turn and records the names keyed by each control's
    // description. Option 0's names are the baseline. Only the controls present under option 0 are
    // compared, and the Construct button is skipped because its name follows its caption.
    for (int k = 0; k < 5; ++k) {
        static_cast<QAbstractButton *>(index.control(QStringLiteral("optIndex"), k))->setChecked(true);
        QMap<QString, QString> names;
        for (const AccessibleControl &control : reachableControls(&index))
            names.insert(control.what, control.name);
        if (k == 0)
            first = names;
        for (auto it = first.constBegin(); it != first.constEnd(); ++it)
            if (!it.key().contains(QLatin1String("cmdIndex")))
                EXPECT_EQ(names.value(it.key()).toStdString(), it.value().toStdString())
                    << it.key().toStdString() << " under option " << k;
    }

    // One box per kind of trait list, with its 1-based index and the exact name expected.
    const struct {
        const char *box;
        int index;
        const char *name;
    } examples[] = {
        {"txtIndex", 2, "Selection criterion, trait box 2"},
        {"txtAggre", 1, "Selection objective, trait box 1"},
        {"txtCorr", 3, "Correlated response, trait box 3"},
        {"txtRestr", 1, "Restricted trait box 1"},
        {"txtPartial", 1, "Degree of restriction for restricted trait 1"},
        {"txtDesire", 2, "Desired gain for objective trait 2"},
        {"txtRContrb", 2, "Restricted Selection Index: contribution of objective trait 2"},
    };
    for (const auto &example : examples) {
        QLineEdit *box = index.box(QString::fromLatin1(example.box), example.index);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name).toStdString(), example.name);
    }
    QAccessibleInterface *decimals = QAccessible::queryAccessibleInterface(index.control(QStringLiteral("cboDecimal")));
    EXPECT_EQ(decimals->text(QAccessible::Name).toStdString(), "Decimal places");
    // The decimal places list starts at 4.
    EXPECT_EQ(decimals->text(QAccessible::Value).toStdString(), "4");
    // Over AT-SPI the item reaches a screen reader as the list's text and
    // description, and follows the choice.
    ASSERT_NE(decimals->textInterface(), nullptr);
    // A length of -1 reads the whole text.
    EXPECT_EQ(decimals->textInterface()->text(0, -1).toStdString(), "4");
    EXPECT_EQ(decimals->text(QAccessible::Description).toStdString(), "4");
    auto *list = qobject_cast<QComboBox *>(index.control(QStringLiteral("cboDecimal")));
    ASSERT_NE(list, nullptr);
    list->setCurrentText(QStringLiteral("6"));
    // After choosing 6, both the text interface and the description report the new value.
    EXPECT_EQ(decimals->textInterface()->text(0, decimals->textInterface()->characterCount()).toStdString(), "6");
    EXPECT_EQ(decimals->text(QAccessible::Description).toStdString(), "6");
}

TEST_F(AccessibleNames, HelpersThatOnlyHoldStateAreNotInTheTree)
{
    frmIndex &index = indexWindow();
    show(index);
    const std::vector<QObject *> indexObjects = accessibleObjects(&index);
    // The option label and the six count boxes hold state only. They must be absent from the
    // accessible tree entirely, which accessibleObjects checks because it keeps hidden nodes too.
    std::vector<QObject *> helpers = {index.control(QStringLiteral("lblOpt"))};
    for (const char *count :
         {"txtIndexTotal", "txtAggreTotal", "txtCorrTotal", "txtRestrTotal", "txtPartialTotal", "txtDesireTotal"})
        helpers.push_back(index.box(QString::fromLatin1(count)));
    for (QObject *helper : helpers) {
        ASSERT_NE(helper, nullptr);
        EXPECT_EQ(std::count(indexObjects.begin(), indexObjects.end(), helper), 0)
            << helper->objectName().toStdString();
    }
    // Still the window's, and still holding their state.
    EXPECT_EQ(index.text(QStringLiteral("txtIndexTotal")), QStringLiteral("0"));
    EXPECT_EQ(static_cast<QLabel *>(index.control(QStringLiteral("lblOpt")))->text(), QStringLiteral("0"));

    frmBegin splash;
    show(splash);
    const std::vector<QObject *> splashObjects = accessibleObjects(&splash);
    // None of the splash slides 1 to kSlideCount is in the tree, but Image1(0) appears exactly
    // once.
    for (int k = 1; k <= frmBegin::kSlideCount; ++k)
        EXPECT_EQ(std::count(splashObjects.begin(), splashObjects.end(), splash.Image1(k)), 0) << "slide " << k;
    EXPECT_EQ(std::count(splashObjects.begin(), splashObjects.end(), splash.Image1(0)), 1);
}

TEST_F(AccessibleNames, GreyedTabsAreReportedDisabled)
{
    frmIndex &index = indexWindow();
    show(index);
    QAccessibleInterface *tabBar = QAccessible::queryAccessibleInterface(index.findChild<QTabBar *>());
    ASSERT_NE(tabBar, nullptr);
    // Three tabs. When the window first opens, only the first is enabled and it is selected.
    ASSERT_EQ(tabBar->childCount(), 3);
    const struct {
        const char *name;
        bool disabled;
    } tabs[] = {{"Construction of Index", false}, {"Data", true}, {"Result Data", true}};
    for (int k = 0; k < 3; ++k) {
        QAccessibleInterface *tab = tabBar->child(k);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->text(QAccessible::Name), tabs[k].name);
        EXPECT_EQ(bool(tab->state().disabled), tabs[k].disabled) << tabs[k].name;
        // The tab's index in the accessible tree matches its position in the tab bar.
        EXPECT_EQ(tabBar->indexOfChild(tab), k);
    }
    EXPECT_TRUE(tabBar->child(0)->state().selected);

    // Pressing a greyed tab, as a screen reader would, does not open it.
    tabBar->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The greyed third tab was pressed through the accessible action, but the tab widget stays on
    // its first page.
    EXPECT_EQ(index.findChild<QTabWidget *>(QStringLiteral("SSTab1"))->currentIndex(), 0);
}

} // namespace
} // namespace zev::test

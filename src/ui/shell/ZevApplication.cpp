#include "ZevApplication.h"

#include "QtDialogService.h"
#include "SessionFolderDialogs.h"
#include "SessionSettings.h"
#include "WindowUtilities.h"
#include "frmAbout.h"
#include "frmBegin.h"
#include "frmMain.h"
#include "ui/charts/frmCharts.h"
#include "ui/data/frmDataGrd.h"
#include "ui/index/SourcesDialog.h"
#include "ui/index/frmIndex.h"
#include "sources/SavedDataSetRequest.h"
#include "scoring/TrialCandidates.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

namespace zev {

ZevApplication::ZevApplication(std::unique_ptr<DialogService> dialogs, QObject *parent)
    : QObject(parent), m_shownDialogs(dialogs ? std::move(dialogs) : std::make_unique<QtDialogService>()),
      m_dialogs(std::make_unique<SessionFolderDialogs>(*m_shownDialogs, SessionFolderDialogs::examplesFolder()))
{
    keepSettingsForThisSessionOnly(); // before any dialog can record anything
    QCoreApplication::setApplicationName(QStringLiteral("ZEV"));
    QGuiApplication::setDesktopFileName(QStringLiteral("zev"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zev.png")));
}

ZevApplication::~ZevApplication()
{
    // The Data window uses the Index window, and both use the main window's
    // documents: take them down in that order.
    delete m_splash.data();
    delete m_dataWindow.data();
    delete m_indexWindow.data();
    delete m_mainWindow.data();
}

frmBegin *ZevApplication::splash() const
{
    return m_splash;
}

frmMain *ZevApplication::mainWindow() const
{
    return m_mainWindow;
}

void ZevApplication::start()
{
    if (m_splash || m_mainWindow)
        return;
    m_splash = new frmBegin;
    m_splash->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_splash, &frmBegin::okClicked, this, &ZevApplication::openMainWindow);
    // Without OK there is no main window, and so no program to run.
    connect(m_splash, &frmBegin::closedWithoutOk, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    m_splash->show();
}

void ZevApplication::openMainWindow()
{
    m_mainWindow = new frmMain(*m_dialogs);
    m_mainWindow->setDataWindowCommand([this] { runModally(dataWindow()); });
    m_mainWindow->setIndexWindowCommand([this] { runModally(indexWindow()); });
    m_mainWindow->setChartsCommand([this] { showCharts(); });
    m_mainWindow->setSourcesCommand([this] { showSources(); });
    m_mainWindow->setAboutCommand([this] { showAbout(); });
    // In the middle of the splash's screen, where the user was looking.
    m_mainWindow->setScreen(m_splash ? m_splash->screen() : QGuiApplication::primaryScreen());
    placeOnScreen(m_mainWindow);
    m_mainWindow->openFirstResultDocument();
}

frmIndex &ZevApplication::indexWindow()
{
    if (!m_indexWindow) {
        m_indexWindow = new frmIndex(*m_dialogs, *m_mainWindow, m_mainWindow);
        // Score Candidates offers the genotype means of the trial the Data
        // window imported last, while its data set still comes from it.
        m_indexWindow->setTrialCandidates([this]() -> std::optional<CandidateTable> {
            const TrialAnalysis *trial = m_dataWindow ? m_dataWindow->importedTrial() : nullptr;
            return trial ? std::optional<CandidateTable>(trialCandidates(*trial)) : std::nullopt;
        });
        frmIndex *window = m_indexWindow;
        connect(window, &frmIndex::constructionsRun, this, [this, window](const std::vector<ConstructionOutcome> &run) {
            m_chartResults.addConstructions(run, window->traitNames());
        });
        connect(window, &frmIndex::subsetsCompared, this, [this, window](const TraitSubsetComparison &comparison) {
            m_chartResults.setSubsets(comparison, window->traitNames());
        });
        connect(window, &frmIndex::candidatesScored, &m_chartResults, &ChartResults::setRanking);
        connect(window, &frmIndex::statusNote, m_mainWindow, &frmMain::showStatusNote);
    }
    return *m_indexWindow;
}

frmDataGrd &ZevApplication::dataWindow()
{
    if (!m_dataWindow) {
        m_dataWindow = new frmDataGrd(
            *m_dialogs, *m_mainWindow, [this]() -> IndexWindowModel & { return indexWindow(); }, m_mainWindow);
        frmDataGrd *window = m_dataWindow;
        connect(window, &frmDataGrd::dataSetLoaded, this,
                [this, window] { m_chartResults.newDataSet(window->dataSetName()); });
        connect(window, &frmDataGrd::importedTrialChanged, this,
                [this, window] { m_chartResults.setTrial(window->importedTrial()); });
        connect(window, &frmDataGrd::statusNote, m_mainWindow, &frmMain::showStatusNote);
    }
    return *m_dataWindow;
}

frmCharts *ZevApplication::chartWindow() const
{
    return m_chartWindow;
}

void ZevApplication::showCharts()
{
    if (!m_mainWindow)
        return;
    if (!m_chartWindow) {
        m_chartWindow = new frmCharts(m_chartResults, *m_dialogs, m_mainWindow->printing());
        connect(m_chartWindow, &frmCharts::statusNote, m_mainWindow, &frmMain::showStatusNote);
    }
    m_mainWindow->showChildWindow(m_chartWindow);
}

void ZevApplication::showSources()
{
    if (!m_mainWindow)
        return;
    frmIndex &window = indexWindow();
    QString why;
    const std::optional<SourcesRequest> start = sourcesRequestOf(SavedDataSet::of(window), window.locale(), &why);
    if (!start) {
        m_dialogs->message(m_mainWindow, {QStringLiteral("Information Sources"), why, MessageIcon::Warning});
        return;
    }
    SourcesDialog dialog(*m_dialogs, window, *start, m_mainWindow);
    connect(&dialog, &SourcesDialog::constructed, &m_chartResults, &ChartResults::setSources);
    runModally(dialog);
}

void ZevApplication::showAbout()
{
    frmAbout about(m_mainWindow);
    runModally(about);
}

void ZevApplication::runModally(QDialog &window)
{
    window.exec();
    // Without a window manager to do it (or with one that does not), the
    // keyboard would be left with no window once the dialog hides; give it
    // back to the main window, where the user was before.
    if (m_mainWindow) {
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    }
}

} // namespace zev

/*
 * Drives a started ZEV through its real windows until it is in the state a screenshot needs. The
 * constructor hands the application a ShotDialogService and keeps a raw pointer to it, so later
 * steps can queue the file the next open-file dialog returns. Each step works on the Data or Index
 * window, which is shown and activated on first use, then calls settle so queued events run before
 * the next step reads the widgets. Dialogs built directly are kept in unique_ptr members, so they
 * outlive the call that returns them for photographing. Building the same dialog again replaces
 * and destroys the earlier one.
 */
#include "ShotSession.h"

#include "ShotDialogService.h"
#include "trial/TrialImport.h"
#include "ui/data/ParametersDialog.h"
#include "scoring/ScoreCandidates.h"
#include "ui/data/IntensityDialog.h"
#include "ui/data/TrialImportDialog.h"
#include "ui/index/ScoreCandidatesDialog.h"
#include "ui/index/SourcesDialog.h"
#include "sources/SavedDataSetRequest.h"
#include "ui/charts/ChartResults.h"
#include <QDoubleSpinBox>
#include "ui/charts/frmCharts.h"
#include "ui/data/frmDataGrd.h"
#include "ui/document/frmText.h"
#include "ui/index/frmIndex.h"
#include "ui/shell/DialogService.h"
#include "ui/shell/ZevApplication.h"
#include "ui/shell/frmBegin.h"
#include "ui/shell/frmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The worked example: P and G of three traits, upper triangles by rows.
const char *const kUpperP[] = {"4", "1", "0", "9", "1", "16"};
const char *const kUpperG[] = {"1", "0.5", "0", "2", "0.5", "4"};

// Types the cells row by row from the diagonal. For three traits the six strings go to (1,1),
// (1,2), (1,3), (2,2), (2,3) and (3,3), so the array must hold at least six entries.
void typeUpperTriangle(zev::MatrixGrid &grid, const char *const cells[])
{
    int next = 0;
    for (int row = 1; row <= 3; ++row) {
        for (int column = row; column <= 3; ++column) {
            grid.setCurrentCell(row, column);
            // Sends one key press per character, as a user's typing would, so "0.5" arrives as
            // three presses.
            for (const char *c = cells[next]; *c; ++c)
                grid.keyPress(*c);
            ++next;
        }
    }
    // Puts the cursor back at the first cell, so the grid does not show it on the last cell typed.
    grid.setCurrentCell(1, 1);
}

// Activates the window both on the widget and through QApplication, so that it takes the keyboard
// focus and is drawn as the active window.
void showActive(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
}

} // namespace

ShotSession::ShotSession()
{
    // The application takes ownership of the service. The raw pointer is read before the move,
    // because the unique_ptr is empty afterwards.
    auto dialogs = std::make_unique<ShotDialogService>();
    m_dialogs = dialogs.get();
    m_zev = std::make_unique<zev::ZevApplication>(std::move(dialogs));
    m_zev->start();
    settle(); // the splash loads its pictures and offers OK
    m_zev->splash()->cmdOK_Click();
    // Lets the splash's OK finish its work before any step asks for the main window.
    settle();
}

ShotSession::~ShotSession() = default;

// Runs three passes of pending events, because handling one pass can post more, such as show,
// layout and repaint events. Timers that are not yet due are not waited for.
void ShotSession::settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

zev::frmMain &ShotSession::mainWindow()
{
    return *m_zev->mainWindow();
}

zev::frmDataGrd &ShotSession::dataWindow()
{
    zev::frmDataGrd &window = m_zev->dataWindow();
    // Only a hidden window is shown and activated. A later call therefore leaves the stacking and
    // focus as earlier steps set them, for example the focus that focusIndexBox gave.
    if (!window.isVisible())
        showActive(window);
    settle();
    return window;
}

zev::frmIndex &ShotSession::indexWindow()
{
    zev::frmIndex &window = m_zev->indexWindow();
    if (!window.isVisible())
        showActive(window);
    settle();
    return window;
}

void ShotSession::typeWorkedExample()
{
    zev::frmDataGrd &data = dataWindow();
    data.findChild<QLineEdit *>(QStringLiteral("txtTotal"))->setText(QStringLiteral("3"));
    typeUpperTriangle(data.gridP(), kUpperP);
    typeUpperTriangle(data.gridG(), kUpperG);
    for (int k = 1; k <= 3; ++k)
        data.txtEcon(k)->setText(QStringLiteral("1"));
    data.findChild<QLineEdit *>(QStringLiteral("txtIntensity"))->setText(QStringLiteral("1"));
    settle();
}

void ShotSession::loadData()
{
    dataWindow().cmdLoad_Click();
    settle();
}

void ShotSession::writeWorkedRequest(Option option)
{
    writeRequest(option,
                 {
                     {QStringLiteral("txtIndex"), {"1", "2", "3"}},
                     {QStringLiteral("txtAggre"), {"1", "2"}},
                     {QStringLiteral("txtCorr"), {"3"}},
                     {QStringLiteral("txtRestr"), {"2"}},
                     {QStringLiteral("txtPartial"), {"0.5"}},
                     {QStringLiteral("txtDesire"), {"1", "2"}},
                 });
}

void ShotSession::writeRequest(Option option, const std::vector<std::pair<QString, QStringList>> &rows)
{
    zev::frmIndex &index = indexWindow();
    // The option buttons are addressed by Option's value, so General (0) checks the first and All
    // (4) the fifth. control returns a plain widget, which is cast to a button.
    static_cast<QAbstractButton *>(index.control(QStringLiteral("optIndex"), option))->setChecked(true);
    for (const auto &[box, texts] : rows) {
        // Box positions are 1-based: {"txtAggre", {"1", "2"}} fills txtAggre boxes 1 and 2. Boxes
        // past the end of a row's list keep their text.
        for (int k = 0; k < texts.size(); ++k)
            index.setText(box, k + 1, texts.at(k));
    }
    settle();
}

void ShotSession::typeWeights(const QStringList &weights, const QString &intensity)
{
    zev::frmDataGrd &data = dataWindow();
    for (int k = 0; k < weights.size(); ++k)
        data.txtEcon(k + 1)->setText(weights.at(k));
    data.findChild<QLineEdit *>(QStringLiteral("txtIntensity"))->setText(intensity);
    settle();
}

zev::frmCharts &ShotSession::charts(zev::ChartKind kind)
{
    // Hides every top-level dialog an earlier step left open, so none covers the main window in
    // the picture.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog *>(window))
            window->hide();
    }
    mainWindow().command(QStringLiteral("mnuIndexCharts"))->trigger();
    zev::frmCharts *charts = m_zev->chartWindow();
    // When the charts sit in an MDI sub-window, that frame is maximised so the chart fills the
    // main window's area.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(charts->parentWidget()))
        frame->showMaximized();
    charts->showChart(kind);
    settle();
    return *charts;
}

void ShotSession::scoreTrialMeans(std::optional<int> kept)
{
    zev::frmIndex &index = indexWindow();
    // The dialog is modal: it is filled in and OK pressed from the event
    // loop it runs. Without a number, its default rule selects.
    QTimer::singleShot(0, &index, [kept] {
        // Runs once the dialog's own modal loop is going. If no ScoreCandidatesDialog is the
        // active modal widget at that moment, the callback does nothing.
        if (auto *dialog = qobject_cast<zev::ScoreCandidatesDialog *>(QApplication::activeModalWidget())) {
            if (kept) {
                dialog->findChild<QAbstractButton *>(QStringLiteral("optKeepNumber"))->setChecked(true);
                dialog->findChild<QLineEdit *>(QStringLiteral("txtKeepNumber"))->setText(QString::number(*kept));
            }
            // If the dialog is still visible after OK, because its input was refused, it is
            // rejected so that the modal loop ends and trigger returns.
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            if (dialog->isVisible())
                dialog->reject();
        }
    });
    // trigger returns only after the timer's callback has closed the modal dialog.
    index.findChild<QAction *>(QStringLiteral("mnuIndexScore"))->trigger();
    settle();
}

void ShotSession::focusIndexBox(const QString &name, int index)
{
    zev::frmIndex &window = indexWindow();
    // The focus is given with the Tab reason, so the box reacts as it would when tabbed into.
    window.box(name, index)->setFocus(Qt::TabFocusReason);
    settle();
}

void ShotSession::focusConstructButton()
{
    indexWindow().control(QStringLiteral("cmdIndex"))->setFocus(Qt::TabFocusReason);
    settle();
}

void ShotSession::construct()
{
    // Clicking the button runs its own handler, so the construction goes through the same path as
    // a user's press.
    static_cast<QAbstractButton *>(indexWindow().control(QStringLiteral("cmdIndex")))->click();
    settle();
}

void ShotSession::showReportFrom(const QString &title)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog *>(window))
            window->hide();
    }
    // Only the first result document is searched. Without one, the call hides the dialogs and
    // returns without scrolling.
    zev::frmText *document = mainWindow().resultDocuments().value(0);
    if (!document)
        return;
    QPlainTextEdit *text = document->txtLog();
    // The search runs backwards from the end, so when the title occurs several times the last
    // occurrence is used, which is the latest report of that kind.
    const QTextBlock heading =
        text->document()->find(title, text->document()->characterCount(), QTextDocument::FindBackward).block();
    // Events are settled before scrolling, so the editor has laid out its lines and the scroll
    // range reaches the block number.
    settle();
    // A plain-text editor scrolls by lines: put the title's line at the top.
    if (heading.isValid())
        text->verticalScrollBar()->setValue(heading.blockNumber());
    settle();
}

zev::TrialImportDialog *ShotSession::trialImportDialog(const QString &path)
{
    zev::TrialRefusal refusal;
    std::optional<zev::TrialTable> table = zev::readTrialTableFile(path, QLocale(), &refusal);
    // A file the reader refuses gives nullptr, and any earlier table and dialog stay as they were.
    if (!table)
        return nullptr;
    // The dialog is built on this table. Members are destroyed in reverse order, so the dialog
    // goes before the table.
    m_trialTable = std::make_unique<zev::TrialTable>(std::move(*table));
    m_trialDialog = std::make_unique<zev::TrialImportDialog>(*m_trialTable, QFileInfo(path).fileName(),
                                                             m_zev->dialogs(), &mainWindow());
    showActive(*m_trialDialog);
    settle();
    return m_trialDialog.get();
}

void ShotSession::importTrial(const QString &path)
{
    zev::frmDataGrd &data = dataWindow();
    // The Data window hands its import dialog to this runner, which clicks OK on the proposal and
    // reports whether the dialog ended accepted, so nothing waits for input.
    data.setTrialDialogRunner([](zev::TrialImportDialog &dialog) {
        dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        return dialog.result() == QDialog::Accepted;
    });
    // Queued before the menu command, because its open-file dialog takes the file. The service
    // clears the file after that one use.
    m_dialogs->chooseFile(path);
    data.mnuFileImportTrial_Click();
    settle();
}

zev::ParametersDialog *ShotSession::parametersDialog(const QString &path)
{
    // The file-dialog request given to the dialog is kept in a member and made anew with each
    // dialog.
    m_fileDialog = std::make_unique<zev::FileDialogRequest>();
    m_parametersDialog =
        std::make_unique<zev::ParametersDialog>(m_zev->dialogs(), *m_fileDialog, QLocale(), &mainWindow());
    m_dialogs->chooseFile(path);
    m_parametersDialog->cmdOpen_Click();
    showActive(*m_parametersDialog);
    settle();
    return m_parametersDialog.get();
}

void ShotSession::enterAndShowParameters(const QString &path)
{
    zev::frmDataGrd &data = dataWindow();
    // The path is captured by value and this is captured to reach the dialog service. The runner
    // queues the file just before Open..., then presses OK.
    data.setParametersDialogRunner([this, path](zev::ParametersDialog &dialog) {
        m_dialogs->chooseFile(path);
        dialog.cmdOpen_Click();
        dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        return dialog.result() == QDialog::Accepted;
    });
    data.mnuFileEnterParameters_Click();
    // Show Parameters comes after Enter Parameters, so the document gets the parameters that were
    // just read.
    data.mnuEditShowParameters_Click();
    settle();
}

void ShotSession::compareTraitSubsets()
{
    indexWindow().findChild<QAction *>(QStringLiteral("mnuIndexSubsets"))->trigger();
    settle();
}

QWidget *ShotSession::intensityDialog(const QString &percent, const QString &candidates)
{
    // The dialog is built directly rather than opened through the Data window's command, so it
    // stays open for the picture while the run goes on.
    m_intensityDialog = std::make_unique<zev::IntensityDialog>(m_zev->dialogs(), QLocale(), &dataWindow());
    m_intensityDialog->proportionBox()->setText(percent);
    m_intensityDialog->candidatesBox()->setText(candidates);
    showActive(*m_intensityDialog);
    settle();
    return m_intensityDialog.get();
}

QWidget *ShotSession::scoreCandidatesDialog(const QString &path)
{
    zev::frmIndex &index = indexWindow();
    // As a breeder working in the examples folder: the name alone finds it.
    QDir::setCurrent(QStringLiteral(ZEV_EXAMPLES_DIR));
    // The dialog is offered the indices constructed so far, with General as its kind. It is
    // returned shown, with OK not pressed.
    m_scoreDialog = std::make_unique<zev::ScoreCandidatesDialog>(
        m_zev->dialogs(), QLocale(), index.constructedIndices(), zev::IndexKind::General, std::nullopt, &index);
    m_scoreDialog->findChild<QLineEdit *>(QStringLiteral("txtFile"))->setText(path);
    showActive(*m_scoreDialog);
    settle();
    return m_scoreDialog.get();
}

QWidget *ShotSession::sourcesDialog(const QString &path, const QStringList &c2)
{
    zev::frmIndex &index = indexWindow();
    QString why;
    const std::optional<zev::SourcesRequest> start =
        zev::sourcesRequestOf(zev::SavedDataSet::of(index), index.locale(), &why);
    // When no sources request can be made from the Index window's data set, the main window is
    // returned instead, so the shot still has a window. The reason in why is not shown.
    if (!start)
        return &mainWindow();
    m_sourcesDialog = std::make_unique<zev::SourcesDialog>(m_zev->dialogs(), index, *start, &mainWindow());
    // Connected before anything is constructed, so the contributions reach the chart results that
    // the Sources chart later draws.
    QObject::connect(m_sourcesDialog.get(), &zev::SourcesDialog::constructed, &m_zev->chartResults(),
                     &zev::ChartResults::setSources);
    m_dialogs->chooseFile(path);
    m_sourcesDialog->findChild<QPushButton *>(QStringLiteral("cmdOpenSources"))->click();
    // The c² values go in order to spnC2_1, spnC2_2, and so on. A missing spin box is skipped, and
    // a text that is not a number sets 0.0.
    for (int k = 0; k < c2.size(); ++k)
        if (auto *spin = m_sourcesDialog->findChild<QDoubleSpinBox *>(QStringLiteral("spnC2_%1").arg(k + 1)))
            spin->setValue(c2[k].toDouble());
    showActive(*m_sourcesDialog);
    settle();
    return m_sourcesDialog.get();
}

void ShotSession::constructSources()
{
    // When sourcesDialog returned early no dialog exists, and the call only settles. After
    // construction the dialog is hidden, so it does not cover the result.
    if (m_sourcesDialog) {
        m_sourcesDialog->construct();
        m_sourcesDialog->hide();
    }
    settle();
}

void ShotSession::scoreCandidates(const QString &path, int kept)
{
    zev::frmIndex &index = indexWindow();
    QString error;
    const std::optional<zev::CandidateSource> source = zev::CandidateSource::fromFile(path, &error);
    // Scores only when the file was read and a General index has been constructed; otherwise the
    // call only settles. kept is passed as a fixed count, so 2 keeps two candidates.
    if (source && index.constructedIndices().count(zev::IndexKind::General))
        zev::scoreCandidates(index, index.constructedIndices().at(zev::IndexKind::General), *source,
                             zev::KeepRule::count(kept));
    settle();
}

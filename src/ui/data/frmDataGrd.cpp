/*
 * Runs the Data window, where the breeder types the total number of traits, fills the P and G
 * matrix grids, and enters economic weights and the intensity of selection. Load Data checks these
 * texts, loads them into the index window's model, then hides the window. The menus save and open
 * single grids, copy and paste blocks through the clipboard, and import a trial from a file or the
 * clipboard through TrialImportDialog. An imported trial fills both grids and is held in
 * m_importedTrial. Any action that replaces a grid as a whole drops it through forgetTrial, so
 * dataSetName never names data the grids no longer hold.
 */
#include "frmDataGrd.h"

#include "IntensityDialog.h"
#include "datafile/InputFile.h"
#include "datafile/MatrixDataFile.h"
#include "construction/LoadDataChecks.h"
#include "common/IndexWindowModel.h"
#include "common/NumberText.h"
#include "matrix/ZevError.h"
#include "common/ResultDocument.h"
#include "trial/TrialImport.h"
#include "trial/TrialReport.h"
#include "ui/shell/ReadingProgress.h"
#include "ui/shell/WindowUtilities.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace zev {

namespace {

// Window and control sizes in twips (1/1440 inch).
constexpr int kWindowWidth = 8250;
constexpr int kWindowHeight = 8460;
constexpr int kLabelWidth = 4455;
constexpr int kBoxWidth = 1335;
constexpr int kWeightBoxWidth = 735;
constexpr int kButtonWidth = 1455;
constexpr int kButtonHeight = 375;
// Width of the grids' heading column; createControls converts it once and gives it to both views.
constexpr int kHeadingColumnWidth = 300;

// Texts for showMessage; kSaveError ends in a space because saveMatrix appends the failing path to
// it.
const QString kNumericTotal = QStringLiteral("Enter total number of traits in numeric form");
const QString kIntensityEnter =
    QStringLiteral("Click INFO tab and enter required information for construction of Index");
const QString kAskLoad = QStringLiteral("Do you want to load the data before closing this window?");
const QString kEnterTotal = QStringLiteral("Please enter total number of traits.");
const QString kLoadError = QStringLiteral("Error in Data entered! Please check your data.");
const QString kSaveError = QStringLiteral("Unknown error has occured while opening file ");

/// What the breeder is told after an import: the trial's size, where its
/// numbers went, and any flagged estimate.
QString trialLoadedNote(const TrialAnalysis &analysis)
{
    // Only TrialMethod::Anova gets the replication wording; any other method reports the plot
    // count. For example, 20 genotypes, 3 replications and 4 traits read "The trial (20 genotypes,
    // 3 replications, 4 traits) is analysed".
    QString note = analysis.method == TrialMethod::Anova
        ? QStringLiteral("The trial (%1 genotypes, %2 replications, %3 traits) is analysed: its P and G are "
                         "in the grids and its analysis is in the result document.")
              .arg(analysis.genotypeCount())
              .arg(analysis.replicationCount())
              .arg(analysis.traitCount())
        : QStringLiteral("The trial (%1 genotypes, %2 plots, %3 traits) is analysed by REML: its P and G are in the "
                         "grids and its analysis is in the result document.")
              .arg(analysis.genotypeCount())
              .arg(analysis.plotCount)
              .arg(analysis.traitCount());
    // Other environments are filled in only when each environment was analysed on its own; the
    // grids take the first, named by analysis.environment, and applyTrial puts the others' reports
    // in the result document.
    if (!analysis.otherEnvironments.empty())
        note += QStringLiteral(" Each environment is analysed on its own; the grids hold the estimates of the first, "
                               "%1.")
                    .arg(analysis.environment);
    // Each flagged estimate follows as its own paragraph, after a blank line.
    for (const TrialFlag &flag : analysis.flags)
        note += kCrLf + kCrLf + flag.text;
    return note;
}

// The total is used as typed, unchecked; with "4" this reads "Data on 4 traits are loaded
// successfully".
QString loadedNote(const QString &total)
{
    return QStringLiteral("Data on ") + total + QStringLiteral(" traits are loaded successfully");
}

// True only for a key press of Return or keypad Enter; key releases and other event types give
// false.
bool isEnterKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Several labels share one object name (every weight number is "Label7"), and they are told apart
// by their "index" property.
QLabel *makeLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

// By default the trial dialog runs modally and counts as an analysis only when exec ends with
// Accepted; importTrial and importTable receive this runner.
frmDataGrd::frmDataGrd(DialogService &dialogs, ResultDocumentSource &documents,
                       std::function<IndexWindowModel &()> indexWindow, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_documents(documents), m_indexWindow(std::move(indexWindow)),
      m_runTrialDialog([](TrialImportDialog &dialog) { return dialog.exec() == QDialog::Accepted; }),
      m_dataSets(*this, dialogs, documents, m_indexWindow)
{
    setObjectName(QStringLiteral("frmDataGrd"));
    setWindowTitle(QStringLiteral("Data Window"));
    // The controls must come first: createMenus puts its bar on layout(), which createControls
    // creates, and setTabOrderChain links widgets that must already exist.
    createControls();
    createMenus();
    setTabOrderChain();
    // textChanged also fires for setText, so the total that setMatrices writes is checked as well
    // as a typed one.
    connect(m_txtTotal, &QLineEdit::textChanged, this, &frmDataGrd::txtTotal_Change);
    placeWindow();
    RemoveCloseCommand(this);
}

frmDataGrd::~frmDataGrd()
{
    // The views draw the grids, which are members: let them go first.
    delete m_grdP;
    delete m_grdG;
}

// Converts twips to pixels for this window, horizontally; twipsToPixelsY does the same vertically.
int frmDataGrd::twipsToPixelsX(int twips) const
{
    return twipsToPixels(this, twips, Qt::Horizontal);
}

int frmDataGrd::twipsToPixelsY(int twips) const
{
    return twipsToPixels(this, twips, Qt::Vertical);
}

// Builds the window top to bottom: total row, P grid, G grid, weight row, intensity row, buttons.
// Both grids get stretch 1, so they share any extra height equally.
void frmDataGrd::createControls()
{
    auto *layout = new QVBoxLayout(this);

    auto *totalRow = new QHBoxLayout;
    QLabel *label3 = makeLabel(QStringLiteral("Label3"), QStringLiteral("Total Number of Traits"), this);
    label3->setMinimumWidth(twipsToPixelsX(kLabelWidth));
    m_txtTotal = namedEntryBox(QStringLiteral("txtTotal"), label3->text(), this);
    m_txtTotal->setFixedWidth(twipsToPixelsX(kBoxWidth));
    totalRow->addWidget(label3);
    totalRow->addWidget(m_txtTotal);
    totalRow->addStretch();
    layout->addLayout(totalRow);

    const int headingWidth = twipsToPixelsX(kHeadingColumnWidth);
    layout->addWidget(
        makeLabel(QStringLiteral("Label2"), QStringLiteral("Phenotypic Variance-Covariance Matrix"), this));
    m_grdP = new MatrixGridView(m_gridP, this);
    m_grdP->setObjectName(QStringLiteral("grdP"));
    m_grdP->setAccessibleName(QStringLiteral("Phenotypic Variance-Covariance Matrix"));
    m_grdP->setHeadingColumnWidth(headingWidth);
    layout->addWidget(m_grdP, 1);

    layout->addWidget(makeLabel(QStringLiteral("Label4"), QStringLiteral("Genetic Variance-Covariance Matrix"), this));
    m_grdG = new MatrixGridView(m_gridG, this);
    m_grdG->setObjectName(QStringLiteral("grdG"));
    m_grdG->setAccessibleName(QStringLiteral("Genetic Variance-Covariance Matrix"));
    m_grdG->setHeadingColumnWidth(headingWidth);
    layout->addWidget(m_grdG, 1);

    layout->addWidget(makeLabel(QStringLiteral("Label5"), QStringLiteral("Economic Weights"), this));
    // The weight boxes stand side by side without gaps, as one row.
    auto *weights = new QGridLayout;
    weights->setHorizontalSpacing(0);
    weights->setVerticalSpacing(0);
    // Trait numbers run from 1 to kMaxTraits. Box k sits in m_txtEcon[k-1] and in grid column k-1,
    // with its number label above it.
    for (int k = 1; k <= kMaxTraits; ++k) {
        QLabel *number = makeLabel(QStringLiteral("Label7"), QString::number(k), this);
        number->setProperty("index", k);
        QLineEdit *box = namedEntryBox(QStringLiteral("txtEcon"), QStringLiteral("Economic weight %1").arg(k), this);
        box->setProperty("index", k);
        box->setFixedWidth(twipsToPixelsX(kWeightBoxWidth));
        // The filter gives these boxes their focus and Enter behaviour; see eventFilter.
        box->installEventFilter(this);
        m_txtEcon[static_cast<size_t>(k - 1)] = box;
        weights->addWidget(number, 0, k - 1);
        weights->addWidget(box, 1, k - 1);
    }
    // The stretch lies in the column after the last box, so the fixed-width boxes stay packed to
    // the left.
    weights->setColumnStretch(kMaxTraits, 1);
    layout->addLayout(weights);

    auto *intensityRow = new QHBoxLayout;
    QLabel *label6 = makeLabel(QStringLiteral("Label6"), QStringLiteral("Intensity of Selection"), this);
    label6->setMinimumWidth(twipsToPixelsX(kLabelWidth));
    m_txtIntensity = namedEntryBox(QStringLiteral("txtIntensity"), label6->text(), this);
    m_txtIntensity->setFixedWidth(twipsToPixelsX(kBoxWidth));
    // Every new window starts with an intensity of 1.40.
    m_txtIntensity->setText(QStringLiteral("1.40"));
    m_txtIntensity->installEventFilter(this);
    // "%...": the intensity from the proportion selected.
    m_cmdIntensity = new QPushButton(QStringLiteral("%..."), this);
    m_cmdIntensity->setObjectName(QStringLiteral("cmdIntensity"));
    m_cmdIntensity->setAccessibleName(QStringLiteral("Intensity from the proportion selected"));
    m_cmdIntensity->setToolTip(m_cmdIntensity->accessibleName());
    // Enter in the intensity box is handled by eventFilter, so the button must not act as a
    // default.
    m_cmdIntensity->setAutoDefault(false);
    intensityRow->addWidget(label6);
    intensityRow->addWidget(m_txtIntensity);
    intensityRow->addWidget(m_cmdIntensity);
    intensityRow->addStretch();
    layout->addLayout(intensityRow);

    // Load Data in the middle, Close at the right edge under the grids.
    auto *buttons = new QGridLayout;
    m_cmdLoad = new QPushButton(QStringLiteral("Load Data"), this);
    m_cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
    m_cmdClose = new QPushButton(QStringLiteral("Close"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton *button : {m_cmdLoad, m_cmdClose}) {
        // No default button: Enter in the boxes has its own meaning.
        button->setAutoDefault(false);
        button->setMinimumSize(twipsToPixelsX(kButtonWidth), twipsToPixelsY(kButtonHeight));
        button->installEventFilter(this);
    }
    buttons->addWidget(m_cmdLoad, 0, 1, Qt::AlignHCenter);
    buttons->addWidget(m_cmdClose, 0, 2, Qt::AlignRight);
    // Three equal columns, with column 0 left empty: Load Data centres in the middle third and
    // Close aligns right in the last.
    for (int column = 0; column < 3; ++column)
        buttons->setColumnStretch(column, 1);
    layout->addLayout(buttons);

    connect(m_cmdIntensity, &QPushButton::clicked, this, &frmDataGrd::cmdIntensity_Click);
    connect(m_cmdLoad, &QPushButton::clicked, this, &frmDataGrd::cmdLoad_Click);
    connect(m_cmdClose, &QPushButton::clicked, this, &frmDataGrd::cmdClose_Click);
}

// Each Command becomes a submenu holding a "P Matrix" and a "G Matrix" action, wired to its p and
// g handlers. A Command whose name is null stands for a separator.
void frmDataGrd::createMenus()
{
    using Handler = void (frmDataGrd::*)();
    struct Command {
        const char *name; // the item's name; its P and G entries add "P" and "G"
        const char *text;
        Handler p;
        Handler g;
    };
    auto addCommands = [this](QMenu *menu, std::initializer_list<Command> commands) {
        for (const Command &command : commands) {
            if (!command.name) {
                menu->addSeparator();
                continue;
            }
            QMenu *sub = menu->addMenu(QString::fromLatin1(command.text));
            sub->setObjectName(QString::fromLatin1(command.name));
            const QString name = QString::fromLatin1(command.name);
            QAction *p = sub->addAction(QStringLiteral("&P Matrix"));
            // The action names extend the submenu's name; "mnuFileNew" gives "mnuFileNewP" and
            // "mnuFileNewG".
            p->setObjectName(name + QLatin1Char('P'));
            connect(p, &QAction::triggered, this, command.p);
            QAction *g = sub->addAction(QStringLiteral("&G Matrix"));
            g->setObjectName(name + QLatin1Char('G'));
            connect(g, &QAction::triggered, this, command.g);
        }
    };
    const Command separator{nullptr, nullptr, nullptr, nullptr};

    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    // Needs the layout that createControls set on the window; the bar is placed above all of its
    // items.
    layout()->setMenuBar(bar);

    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    addCommands(file,
                {{"mnuFileNew", "&New", &frmDataGrd::mnuFileNewP_Click, &frmDataGrd::mnuFileNewG_Click},
                 {"mnuFileOpen", "Open", &frmDataGrd::mnuFileOpenP_Click, &frmDataGrd::mnuFileOpenG_Click},
                 separator,
                 {"mnuFileSave", "Save", &frmDataGrd::mnuFileSaveP_Click, &frmDataGrd::mnuFileSaveG_Click},
                 separator});
    QAction *importTrial = file->addAction(QStringLiteral("&Import Trial Data..."));
    importTrial->setObjectName(QStringLiteral("mnuFileImportTrial"));
    connect(importTrial, &QAction::triggered, this, &frmDataGrd::mnuFileImportTrial_Click);
    QAction *enterParameters = file->addAction(QStringLiteral("Enter P&arameters..."));
    enterParameters->setObjectName(QStringLiteral("mnuFileEnterParameters"));
    connect(enterParameters, &QAction::triggered, this, &frmDataGrd::mnuFileEnterParameters_Click);
    file->addSeparator();
    QAction *openDataSet = file->addAction(QStringLiteral("Open &Data Set..."));
    openDataSet->setObjectName(QStringLiteral("mnuFileOpenDataSet"));
    connect(openDataSet, &QAction::triggered, this, &frmDataGrd::mnuFileOpenDataSet_Click);
    QAction *saveDataSet = file->addAction(QStringLiteral("Save Data Se&t..."));
    saveDataSet->setObjectName(QStringLiteral("mnuFileSaveDataSet"));
    connect(saveDataSet, &QAction::triggered, this, &frmDataGrd::mnuFileSaveDataSet_Click);
    file->addSeparator();
    QAction *close = file->addAction(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("mnuFileClose"));
    connect(close, &QAction::triggered, this, &frmDataGrd::mnuFileClose_Click);

    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    addCommands(edit,
                {{"mnuEditCut", "C&ut", &frmDataGrd::mnuEditCutP_Click, &frmDataGrd::mnuEditCutG_Click},
                 {"mnuEditCopy", "&Copy", &frmDataGrd::mnuEditCopyP_Click, &frmDataGrd::mnuEditCopyG_Click},
                 {"mnuEditPaste", "&Paste in", &frmDataGrd::mnuEditPasteP_Click, &frmDataGrd::mnuEditPasteG_Click},
                 {"mnuEditPasteXl", "Paste &Excel Data in", &frmDataGrd::mnuEditPasteXlP_Click,
                  &frmDataGrd::mnuEditPasteXlG_Click},
                 {"mnuEditClear", "Clea&r", &frmDataGrd::mnuEditClearP_Click, &frmDataGrd::mnuEditClearG_Click},
                 separator,
                 {"mnuEditSelect", "&Select", &frmDataGrd::mnuEditSelectP_Click, &frmDataGrd::mnuEditSelectG_Click}});
    edit->addSeparator();
    QAction *pasteTrial = edit->addAction(QStringLiteral("Paste &Trial Data..."));
    pasteTrial->setObjectName(QStringLiteral("mnuEditPasteTrial"));
    connect(pasteTrial, &QAction::triggered, this, &frmDataGrd::mnuEditPasteTrial_Click);
    QAction *showParameters = edit->addAction(QStringLiteral("Show Para&meters"));
    showParameters->setObjectName(QStringLiteral("mnuEditShowParameters"));
    connect(showParameters, &QAction::triggered, this, &frmDataGrd::mnuEditShowParameters_Click);
}

void frmDataGrd::setTabOrderChain()
{
    // The order is total, both grids, weight boxes 1 to kMaxTraits, then intensity, "%...", Load
    // Data and Close. Each adjacent pair is linked, so n widgets take n-1 setTabOrder calls.
    QList<QWidget *> chain = {m_txtTotal, m_grdP, m_grdG};
    for (QLineEdit *box : m_txtEcon)
        chain.append(box);
    chain << m_txtIntensity << m_cmdIntensity << m_cmdLoad << m_cmdClose;
    for (qsizetype k = 1; k < chain.size(); ++k)
        setTabOrder(chain.at(k - 1), chain.at(k));
    m_txtTotal->setFocus();
}

void frmDataGrd::placeWindow()
{
    resize(twipsToPixelsX(kWindowWidth), twipsToPixelsY(kWindowHeight));
    placeOnScreen(this, 0.5, ScreenArea::Whole);
}

// Indexing is 1-based: txtEcon(1) is m_txtEcon[0]. Index 0, or any index above the array size,
// throws ZevError with SubscriptOutOfRange.
QLineEdit *frmDataGrd::txtEcon(int index) const
{
    if (index < 1 || index > static_cast<int>(m_txtEcon.size()))
        throw ZevError(ErrorKind::SubscriptOutOfRange);
    return m_txtEcon[static_cast<size_t>(index - 1)];
}

// Only the widgets that installed this filter reach it: the weight boxes, the intensity box and
// the Load and Close buttons. Returning true stops the event there, so Enter never reaches the
// dialog's own key handling.
bool frmDataGrd::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    // A linear search over the kMaxTraits weight boxes.
    const bool weightBox = box && std::find(m_txtEcon.begin(), m_txtEcon.end(), box) != m_txtEcon.end();
    if (weightBox && event->type() == QEvent::FocusIn) {
        // Queued, so a mouse click that gave the focus cannot undo it.
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (weightBox && isEnterKey(event)) {
        // Follows the tab chain, so Enter in weight box k moves to box k+1, and from the last box
        // to the intensity box.
        focusNextChild();
        return true;
    } else if (box == m_txtIntensity && isEnterKey(event)) {
        showMessage(kIntensityEnter);
        return true;
    } else if (auto *button = qobject_cast<QPushButton *>(watched); button && isEnterKey(event)) {
        button->click(); // Enter presses the focused button, as Space does
        return true;
    }
    // Focus changes on the other widgets, and all other events, get the dialog's usual handling.
    return QDialog::eventFilter(watched, event);
}

// Every message from this window carries kAppTitle as its caption.
MessageAnswer frmDataGrd::showMessage(const QString &text, MessageIcon icon, MessageButtons buttons)
{
    return m_dialogs.message(this, Message{kAppTitle, text, icon, buttons});
}

bool frmDataGrd::totalIsNumeric() const
{
    return NumberText().isNumeric(m_txtTotal->text());
}

// Runs on every change, so each edit that leaves the text non-numeric shows the message again.
void frmDataGrd::txtTotal_Change()
{
    if (!totalIsNumeric())
        showMessage(kNumericTotal);
}

void frmDataGrd::cmdLoad_Click()
{
    loadData();
}

// Ends one of three ways. KeptToCorrect means the breeder declined to load despite problems, or
// the total was not a number (focus goes back to it). Refused means the total was out of range.
// Loaded means the data were loaded and the window hidden.
frmDataGrd::LoadEnd frmDataGrd::loadData()
{
    const QString total = m_txtTotal->text();
    const DataSetTexts data = dataSetTexts();
    // Asked anew on each load, so the current model and its locale are used.
    IndexWindowModel &index = m_indexWindow();
    // Data that do not read as numbers are not checked: Load Data copies
    // them, and the total's own messages or the construction say what is wrong.
    const std::optional<std::vector<DataProblem>> problems = loadDataChecks(data, index.locale());
    // The breeder is asked only when problems exist and the list is non-empty, and only Yes goes
    // on. No list (texts that are not numbers) or an empty list loads without a question.
    if (problems && !problems->empty()
        && m_dialogs.message(this, loadAnywayQuestion(*problems)) != MessageAnswer::Yes)
        return LoadEnd::KeptToCorrect;
    switch (loadDataSet(index, data)) {
    case DataSetLoad::TotalNotANumber:
        showMessage(kEnterTotal);
        m_txtTotal->setFocus();
        return LoadEnd::KeptToCorrect;
    case DataSetLoad::TotalOutOfRange:
        showMessage(kLoadError);
        return LoadEnd::Refused;
    case DataSetLoad::Loaded:
        break;
    }
    // After a successful load only: the signal goes out, the note is appended to the first result
    // document after a blank line, the same note is shown, and the window hides.
    emit dataSetLoaded();
    m_documents.firstResultDocument().appendText(kCrLf + kCrLf + loadedNote(total));
    showMessage(loadedNote(total));
    hide();
    return LoadEnd::Loaded;
}

// Reads every cell of both grids, empty ones included, so P and G each hold kSize rows of kSize
// strings. Weights come in box order, 1 to kMaxTraits.
DataSetTexts frmDataGrd::dataSetTexts() const
{
    DataSetTexts data;
    data.total = m_txtTotal->text();
    for (int row = 1; row <= MatrixGrid::kSize; ++row) {
        QStringList p;
        QStringList g;
        for (int column = 1; column <= MatrixGrid::kSize; ++column) {
            p.append(m_gridP.cell(row, column));
            g.append(m_gridG.cell(row, column));
        }
        data.P.append(p);
        data.G.append(g);
    }
    for (QLineEdit *weight : m_txtEcon)
        data.weights.append(weight->text());
    data.intensity = m_txtIntensity->text();
    data.traitNames = m_traitNames;
    return data;
}

// No hides the window without loading. Yes first checks the total and stays open on it when it is
// not numeric. After that, only a KeptToCorrect load keeps the window open; Refused and Loaded
// both reach hide().
void frmDataGrd::cmdClose_Click()
{
    if (showMessage(kAskLoad, MessageIcon::Information, MessageButtons::YesNo) == MessageAnswer::Yes) {
        if (!totalIsNumeric()) {
            showMessage(kEnterTotal);
            m_txtTotal->setFocus();
            return;
        }
        // Data the breeder chose not to load after the data checks stay
        // here to be corrected.
        if (loadData() == LoadEnd::KeptToCorrect)
            return;
    }
    hide();
}

// Clearing the grid drops any imported trial, since its estimates are gone.
void frmDataGrd::newMatrix(MatrixGrid &grid)
{
    grid.clearAll();
    forgetTrial();
}

// After saving "/data/run1.zev", the dialog next suggests "run1.zev".
void frmDataGrd::rememberFileDialogPath(const QString &path)
{
    const QFileInfo info(path);
    // The folder is the session's (SessionFolderDialogs); the name is kept.
    m_fileDialog.fileName = info.fileName();
}

// Saves the whole grid: selectAll makes clipText cover its data area. The cursor cell from before
// the save is restored only when writing succeeds.
void frmDataGrd::saveMatrix(MatrixGrid &grid)
{
    const int row = grid.currentRow();
    const int column = grid.currentColumn();
    // A name typed without an extension gets ".zev", so Open lists it.
    m_fileDialog.filters = QStringList{QStringLiteral("ZEV File (*.zev)"), QStringLiteral("All Files (*)")};
    m_fileDialog.selectedFilter.clear();
    m_fileDialog.defaultSuffix = QStringLiteral("zev");
    const QString path = m_dialogs.saveFileName(this, m_fileDialog);
    // An empty path means the breeder cancelled; nothing changes.
    if (path.isEmpty())
        return;
    rememberFileDialogPath(path);
    grid.selectAll();
    QString reason;
    if (!WriteMatrixFile(path, grid.clipText(), &reason)) {
        // The old file, if any, is still whole; the data area stays selected.
        // The program's own words, then why on a line of its own.
        showMessage(kSaveError + path + kCrLf + reason, MessageIcon::None);
        return;
    }
    grid.setCurrentCell(row, column);
}

// setClipText over the whole-grid selection fills the grid from the file's text. The cursor then
// goes to cell 1,1 and the trial is forgotten.
void frmDataGrd::openMatrix(MatrixGrid &grid)
{
    grid.selectAll();
    m_fileDialog.filters = QStringList{QStringLiteral("ZEV Files (*.zev)"), QStringLiteral("All Files (*)")};
    m_fileDialog.selectedFilter.clear();
    const QString path = m_dialogs.openFileName(this, m_fileDialog);
    if (path.isEmpty())
        return;
    rememberFileDialogPath(path);
    QString reason;
    const std::optional<QString> item = ReadMatrixFile(path, &reason);
    if (!item) {
        // Unreadable or empty: nothing changes, and the breeder learns why.
        showMessage(InputFile::sentence(reason), MessageIcon::Critical);
        return;
    }
    grid.selectAll();
    grid.setClipText(*item);
    grid.setCurrentCell(1, 1);
    forgetTrial();
}

// The clipboard is cleared first, then given the grid's clip text.
void frmDataGrd::copyBlock(MatrixGrid &grid)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(grid.clipText());
}

void frmDataGrd::cutBlock(MatrixGrid &grid)
{
    copyBlock(grid);
    grid.clearSelection();
}

// Pastes over the grid's current selection and keeps any imported trial, unlike pasteSpreadsheet,
// which first selects the whole grid and then forgets the trial.
void frmDataGrd::pasteBlock(MatrixGrid &grid)
{
    grid.setClipText(QGuiApplication::clipboard()->text());
}

void frmDataGrd::pasteSpreadsheet(MatrixGrid &grid)
{
    // Spreadsheet rows end in CR LF (or LF); clip text reading takes either
    // as a row end, so every cell arrives exactly as the spreadsheet held it.
    grid.selectAll();
    grid.setClipText(QGuiApplication::clipboard()->text());
    forgetTrial();
}

// The names are kept for dataSetTexts and shown as headings in both views.
void frmDataGrd::setTraitNames(const QStringList &names)
{
    m_traitNames = names;
    m_grdP->setTraitNames(names);
    m_grdG->setTraitNames(names);
}

// While a trial is held, this is its source ("the clipboard" or a file name); otherwise it is
// m_dataSetFile, which is empty once forgotten.
QString frmDataGrd::dataSetName() const
{
    return m_importedTrial ? m_importedTrial->source : m_dataSetFile;
}

// A grid replaced as a whole no longer holds the trial's estimates, nor the
// data set a file held.
void frmDataGrd::forgetTrial()
{
    m_dataSetFile.clear();
    // m_dataSetFile is cleared on every call, but the names are reset and the signal sent only
    // when a trial was held, so repeated calls emit at most once.
    if (!m_importedTrial)
        return;
    m_importedTrial.reset();
    setTraitNames(QStringList());
    emit importedTrialChanged();
}

// The file route: choose a file, read its table with progress, then importTable shows either the
// refusal or the dialog, and an analysis fills the grids.
void frmDataGrd::mnuFileImportTrial_Click()
{
    m_fileDialog.filters =
        QStringList{QStringLiteral("Trial Tables (*.csv *.tsv *.txt)"), QStringLiteral("All Files (*)")};
    m_fileDialog.selectedFilter.clear();
    // m_fileDialog is shared, and saveMatrix may have left "zev" as the suffix.
    m_fileDialog.defaultSuffix.clear();
    const QString path = m_dialogs.openFileName(this, m_fileDialog);
    if (path.isEmpty())
        return;
    rememberFileDialogPath(path);
    TrialRefusal refusal;
    std::optional<TrialTable> table;
    // A large trial file shows its reading after half a second, with
    // Cancel; cancelled, nothing changes.
    if (const std::unique_ptr<TableFile> file = openTrialFile(path, &refusal)) {
        ReadingProgress progress(this, TrialImportDialog::title(), QFileInfo(path).fileName());
        file->setProgress(progress.callback());
        table = TrialTable::read(*file, QLocale(), &refusal);
        if (progress.cancelled())
            return;
    }
    const std::optional<TrialAnalysis> analysis =
        TrialImportDialog::importTable(this, m_dialogs, table, refusal, QFileInfo(path).fileName(), m_runTrialDialog);
    if (analysis)
        applyTrial(*analysis);
}

void frmDataGrd::mnuEditPasteTrial_Click()
{
    importTrial(QGuiApplication::clipboard()->text(), QStringLiteral("the clipboard"));
}

void frmDataGrd::importTrial(const QString &text, const QString &source)
{
    const std::optional<TrialAnalysis> analysis =
        TrialImportDialog::importTrial(this, m_dialogs, text, source, m_runTrialDialog);
    if (analysis)
        applyTrial(*analysis);
}

// Clears both grids, then copies at most kSize rows and kSize columns from the texts; extra cells
// are dropped and short rows leave the rest of the row empty.
void frmDataGrd::setMatrices(const DataSetTexts &data)
{
    forgetTrial();
    for (MatrixGrid *grid : {&m_gridP, &m_gridG}) {
        grid->clearAll();
        const QList<QStringList> &cells = grid == &m_gridP ? data.P : data.G;
        for (int row = 1; row <= std::min(static_cast<int>(cells.size()), MatrixGrid::kSize); ++row)
            for (int column = 1; column <= std::min(static_cast<int>(cells[row - 1].size()), MatrixGrid::kSize);
                 ++column)
                grid->setCell(row, column, cells[row - 1][column - 1]);
        grid->setCurrentCell(1, 1);
    }
    // Fires txtTotal_Change, so a non-numeric total in the texts is reported.
    m_txtTotal->setText(data.total);
    setTraitNames(data.traitNames);
}

void frmDataGrd::setDataSet(const DataSetTexts &data)
{
    setMatrices(data);
    // Boxes past the end of data.weights are emptied; with 3 weights, boxes 4 to kMaxTraits become
    // blank.
    for (int k = 1; k <= kMaxTraits; ++k)
        txtEcon(k)->setText(k <= data.weights.size() ? data.weights[k - 1] : QString());
    m_txtIntensity->setText(data.intensity);
}

// The estimates enter the grids as typed values would: the general number
// text of the window's locale, both grids emptied first.
void frmDataGrd::applyTrial(const TrialAnalysis &analysis)
{
    const QLocale locale;
    setMatrices(trialDataSet(analysis, locale));
    // Must follow setMatrices, whose forgetTrial would otherwise reset it and send
    // importedTrialChanged again.
    m_importedTrial = analysis;
    emit importedTrialChanged();
    m_documents.firstResultDocument().appendText(TrialReport::compose(analysis, locale));
    // Reports on the other environments follow the first environment's report, in their order in
    // the analysis.
    for (const TrialAnalysis &other : analysis.otherEnvironments)
        m_documents.firstResultDocument().appendText(TrialReport::compose(other, locale));
    showMessage(trialLoadedNote(analysis));
}

void frmDataGrd::cmdIntensity_Click()
{
    // Nothing changes unless the dialog ends with Accepted.
    IntensityDialog dialog(m_dialogs, QLocale(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Fifteen digits do not fit the box: show their start, where the
    // breeder reads the value, rather than the end a line edit scrolls to.
    m_txtIntensity->setText(dialog.intensityText());
    m_txtIntensity->setCursorPosition(0);
}

} // namespace zev

/*
 * Implements the Index window, a dialog whose entry boxes, grids and report check boxes are built
 * by IndexWindowLayout, and which answers the IndexWindowModel calls (box text, grid cells, trait
 * names, locale, messages) that constructions, subset comparison and scoring make on it. The
 * checked option sets the command button's text and which later entry frames are enabled. The
 * button and the Index menu construct through constructIndex, and each run's outcomes go to
 * m_scoring, which enables Score Candidates; a scored ranking is kept there too and enables
 * Export. Focus rules link partner rows: partial restrictions to restrictions, and desired gains
 * to the objective.
 */
#include "frmIndex.h"

#include "EntryBox.h"
#include "ResultBox.h"
#include "common/Traits.h"
#include "common/IndexBoxNames.h"
#include "construction/IndexConstructions.h"
#include "ScoreCandidatesDialog.h"
#include "scoring/RankingCsv.h"
#include "subsets/CompareTraitSubsets.h"
#include "matrix/ZevError.h"
#include "common/ResultDocument.h"
#include "ui/shell/DialogService.h"
#include "ui/shell/WindowUtilities.h"

#include <QDir>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <iterator>

namespace zev {

namespace {

// The boxes of the request's counts and of the data set; every other box of
// the window holds a result.
const QStringList kPlainBoxes = {box::txtIndexTotal, box::txtAggreTotal,   box::txtCorrTotal,
                                 box::txtRestrTotal, box::txtPartialTotal, box::txtDesireTotal,
                                 box::txtEcon,       box::txtIntensity,    box::txtTotal};

// Grids hold the heading row and column 0 plus ten traits.
constexpr int kGridSize = IndexWindowLayout::kGridSize;

// What choosing each kind of index does to the command button and the
// frames: the frames of the later steps are enabled only for the kinds that
// read them.
struct OptionLook {
    // Text of the command button for this option.
    const char *command;
    // Title of the general frame; the kinds built in steps label it Step 1.
    const char *general;
    const char *restr;
    // Whether the restriction row's frame, label and boxes are enabled; partialOn and desireOn do
    // the same for their rows.
    bool restrOn;
    const char *partial;
    bool partialOn;
    const char *desire;
    bool desireOn;
};

// Indexed by option number, 0 General to 4 All; e.g. option 2 enables the restriction and partial
// frames and titles them Step 2 and Step 3.
const OptionLook kOptionLooks[] = {
    {"Construct General SI", "General Selection Index", "Completely Restricted Selection Index", false,
     "Partially Restricted Selection Index", false, "Selection Index with Desired Genetic Gain", false},
    {"Construct Completely Restricted SI", "Step 1: General Selection Index",
     "Step 2: Completely Restricted Selection Index", true, "Partially Restricted Selection Index", false,
     "Selection Index with Desired Genetic Gain", false},
    {"Construct Partially Restricted SI", "Step 1: General Selection Index",
     "Step 2: Completely Restricted Selection Index", true, "Step 3: Partially Restricted Selection Index", true,
     "Selection Index with Desired Genetic Gain", false},
    {"Construct SI with Desired Genetic Gain", "Step 1: General Selection Index",
     "Completely Restricted Selection Index", false, "Partially Restricted Selection Index", false,
     "Step 2: Selection Index with Desired Genetic Gain", true},
    {"Construct All Indices", "General Selection Index", "Completely Restricted Selection Index", true,
     "Partially Restricted Selection Index", true, "Selection Index with Desired Genetic Gain", true},
};

} // namespace

frmIndex::frmIndex(DialogService &dialogs, ResultDocumentSource &documents, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_documents(documents), m_boxes([this](const QString &name) -> QLineEdit * {
          // The registry's factory picks each box's class by its row name: entry rows get
          // EntryBox, the count and data-set boxes a plain QLineEdit, and every other box a
          // ResultBox.
          if (IndexWindowLayout::entryRows().contains(name))
              return new EntryBox(this);
          if (kPlainBoxes.contains(name))
              return new QLineEdit(this);
          return new ResultBox(this);
      })
{
    setObjectName(QStringLiteral("frmIndex"));
    setWindowTitle(QStringLiteral("Index Window"));
    // The layout creates its boxes through m_boxes, which is already built; the connections below
    // need the layout's controls.
    m_ui.reset(new IndexWindowLayout(this, m_boxes));
    connectMenus();
    connect(m_ui->cmdIndex, &QPushButton::clicked, this, &frmIndex::cmdIndex_Click);
    connect(m_ui->cmdClose, &QPushButton::clicked, this, &frmIndex::cmdClose_Click);
    // The rule follows the checked option however it changed: a click, the
    // arrow keys, a program or a screen reader (which toggles, not clicks).
    connect(m_ui->options, &QButtonGroup::idToggled, this, [this](int k, bool checked) {
        // Only the newly checked button acts and the unchecked one's toggle is ignored, so each
        // change runs optIndex_Click once.
        if (checked)
            optIndex_Click(k);
    });
    connectEntryRules();
    connectRequestWatch();
    m_ui->arrangeTabOrder();
    load();
}

frmIndex::~frmIndex() = default;

// ---------------------------------------------------------------------------
// Setting the window up (IndexWindowLayout builds its controls)

void frmIndex::load()
{
    m_ui->sizeAndPlace();

    RemoveCloseCommand(this);
    // Decimal places start at the combo's fourth entry.
    m_ui->cboDecimal->setCurrentIndex(3);
    // The breeder works on the request; the data arrive through Load Data and
    // the results through the report.
    m_ui->tabs->setTabEnabled(1, false);
    m_ui->tabs->setTabEnabled(2, false);
    // Their tabs stay unselectable, but their contents stay readable (not
    // greyed) should a program bring them to the front.
    m_ui->tabs->widget(1)->setEnabled(true);
    m_ui->tabs->widget(2)->setEnabled(true);
    m_ui->tabs->setCurrentIndex(0);
    // Sets the command and frame look of option 0, General.
    optIndex_Click(0);
}

void frmIndex::connectMenus()
{
    // Each menu action is paired with its handler by a pointer to member, so a new menu command
    // needs one line here.
    const struct {
        QAction *action;
        void (frmIndex::*handler)();
    } menus[] = {
        {m_ui->mnuFileExport, &frmIndex::mnuFileExport_Click},
        {m_ui->mnuFileClose, &frmIndex::mnuFileClose_Click},
        {m_ui->mnuIndexGeneral, &frmIndex::mnuIndexGeneral_Click},
        {m_ui->mnuIndexRestr, &frmIndex::mnuIndexRestr_Click},
        {m_ui->mnuIndexPartial, &frmIndex::mnuIndexPartial_Click},
        {m_ui->mnuIndexDesire, &frmIndex::mnuIndexDesire_Click},
        {m_ui->mnuIndexAll, &frmIndex::mnuIndexAll_Click},
        {m_ui->mnuIndexSubsets, &frmIndex::mnuIndexSubsets_Click},
        {m_ui->mnuIndexScore, &frmIndex::mnuIndexScore_Click},
    };
    for (const auto &menu : menus)
        connect(menu.action, &QAction::triggered, this, menu.handler);
}

// The commands that need a criterion and an objective follow the boxes.
void frmIndex::connectRequestWatch()
{
    for (const QString &rowName : {box::txtIndex, box::txtAggre}) {
        for (QLineEdit *box : m_boxes.row(rowName))
            connect(box, &QLineEdit::textChanged, this, &frmIndex::updateRequestCommands);
    }
    // Runs once so that Compare Subsets starts enabled or disabled to match the boxes' initial
    // text.
    updateRequestCommands();
}

bool frmIndex::rowHasEntry(const QString &rowName) const
{
    const std::vector<QLineEdit *> &boxes = m_boxes.row(rowName);
    // True when any box of the row holds any text, spaces included; a row with no boxes gives
    // false.
    return std::any_of(boxes.begin(), boxes.end(), [](const QLineEdit *box) { return !box->text().isEmpty(); });
}

void frmIndex::updateRequestCommands()
{
    // Compare Trait Subsets needs at least one index entry and at least one objective entry.
    m_ui->mnuIndexSubsets->setEnabled(rowHasEntry(box::txtIndex) && rowHasEntry(box::txtAggre));
}

void frmIndex::connectEntryRules()
{
    for (QLineEdit *box : m_boxes.row(box::txtPartial)) {
        // The cast relies on the factory having made these rows' boxes EntryBox. Entering any
        // partial box highlights each partial box whose restriction box is filled, and likewise
        // desired gains follow the objective boxes.
        connect(static_cast<EntryBox *>(box), &EntryBox::focusEntered, this,
                [this] { highlightFilledPartners(box::txtPartial, box::txtRestr); });
    }
    for (QLineEdit *box : m_boxes.row(box::txtDesire)) {
        connect(static_cast<EntryBox *>(box), &EntryBox::focusEntered, this,
                [this] { highlightFilledPartners(box::txtDesire, box::txtAggre); });
    }
    // Leaving objective box k empty clears desired-gain box k and its highlight, and the same
    // holds for restriction and partial boxes; box k of one row is paired with box k of its
    // partner, counting from 1.
    const int objectiveBoxes = static_cast<int>(m_boxes.row(box::txtAggre).size());
    for (int k = 1; k <= objectiveBoxes; ++k) {
        connect(entryBox(box::txtAggre, k), &EntryBox::focusLeft, this,
                [this, k] { clearPartnerWhenEmpty(box::txtAggre, k, box::txtDesire); });
    }
    const int restrictedBoxes = static_cast<int>(m_boxes.row(box::txtRestr).size());
    for (int k = 1; k <= restrictedBoxes; ++k) {
        connect(entryBox(box::txtRestr, k), &EntryBox::focusLeft, this,
                [this, k] { clearPartnerWhenEmpty(box::txtRestr, k, box::txtPartial); });
    }
}

// ---------------------------------------------------------------------------
// IndexWindowModel

QString frmIndex::text(const QString &name, int index) const
{
    return m_boxes.box(name, index)->text();
}

void frmIndex::setText(const QString &name, int index, const QString &text)
{
    QLineEdit *box = m_boxes.box(name, index);
    box->setText(text);
    box->setCursorPosition(0); // a long number shows its leading digits
}

QTableWidget *frmIndex::grid(MatrixGridId id) const
{
    return id == MatrixGridId::P ? m_ui->grdP : m_ui->grdG;
}

QString frmIndex::cell(MatrixGridId grid, int row, int column) const
{
    // Rows and columns run from 0 to kGridSize − 1, heading included; anything outside throws
    // SubscriptOutOfRange before any item is looked up.
    if (row < 0 || row >= kGridSize || column < 0 || column >= kGridSize)
        throw ZevError(ErrorKind::SubscriptOutOfRange);
    return this->grid(grid)->item(row, column)->text();
}

void frmIndex::setCell(MatrixGridId grid, int row, int column, const QString &text)
{
    if (row < 0 || row >= kGridSize || column < 0 || column >= kGridSize)
        throw ZevError(ErrorKind::SubscriptOutOfRange);
    QTableWidgetItem *item = this->grid(grid)->item(row, column);
    item->setText(text);
    item->setToolTip(text); // the whole number, which the narrow cell may cut
}

bool frmIndex::isChecked(ReportSection section) const
{
    // Report sections index chkResult by their enum value.
    return m_ui->chkResult[static_cast<size_t>(section)]->isChecked();
}

void frmIndex::setChecked(ReportSection section, bool checked)
{
    m_ui->chkResult[static_cast<size_t>(section)]->setChecked(checked);
}

QStringList frmIndex::traitNames() const
{
    return m_traitNames;
}

void frmIndex::setTraitNames(const QStringList &names)
{
    // The names are kept as given, and defaults are used only for the tool-tips. Heading k of row
    // 0 and of column 0 both show trait k's name.
    m_traitNames = names;
    // The headings of both grids name their traits in their tool-tips.
    const QStringList shown = traitNamesOrDefault(names, kGridSize - 1);
    for (QTableWidget *grid : {m_ui->grdP, m_ui->grdG}) {
        for (int trait = 1; trait < kGridSize; ++trait) {
            grid->item(0, trait)->setToolTip(shown[trait - 1]);
            grid->item(trait, 0)->setToolTip(shown[trait - 1]);
        }
    }
}

QString frmIndex::decimalPlacesText() const
{
    return m_ui->cboDecimal->currentText();
}

void frmIndex::setDecimalPlacesText(const QString &text)
{
    const int entry = m_ui->cboDecimal->findText(text);
    // Text that is not in the combo leaves the choice unchanged.
    if (entry >= 0)
        m_ui->cboDecimal->setCurrentIndex(entry);
}

void frmIndex::setChosenKind(IndexKind kind)
{
    const int option = optionOfIndexKind(kind);
    // A kind with no option leaves the window unchanged. optIndex_Click is called directly because
    // setChecked on a button that is already checked fires no toggle.
    if (option < 0 || option >= static_cast<int>(m_ui->optIndex.size()))
        return;
    m_ui->optIndex[static_cast<size_t>(option)]->setChecked(true);
    optIndex_Click(option);
}

MessageAnswer frmIndex::showMessage(const Message &message)
{
    return m_dialogs.message(this, message);
}

void frmIndex::setFocus(const QString &name, int index)
{
    m_boxes.box(name, index)->setFocus();
}

QLocale frmIndex::locale() const
{
    // The window formats with the default locale, QLocale(), and SourcesDialog and
    // ScoreCandidatesDialog are given this same locale.
    return QLocale();
}

QDateTime frmIndex::currentDateTime() const
{
    return QDateTime::currentDateTime();
}

ResultDocument &frmIndex::firstResultDocument()
{
    return m_documents.firstResultDocument();
}

QWidget *frmIndex::control(const QString &name, int index) const
{
    // Boxes of one row share an object name and differ by the registry's index property; a control
    // without the property matches only kNoIndex. Returns null when nothing matches.
    const QList<QWidget *> candidates = findChildren<QWidget *>(name);
    for (QWidget *candidate : candidates) {
        const QVariant value = candidate->property(IndexBoxRegistry::kIndexProperty);
        if (index == kNoIndex ? !value.isValid() : (value.isValid() && value.toInt() == index))
            return candidate;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Behaviour

void frmIndex::optIndex_Click(int k)
{
    // Options outside the table are ignored. lblOpt holds the option number as text.
    if (k < 0 || k >= static_cast<int>(std::size(kOptionLooks)))
        return;
    const OptionLook &look = kOptionLooks[k];
    m_ui->lblOpt->setText(QString::number(k));
    m_ui->cmdIndex->setText(QString::fromLatin1(look.command));
    m_ui->fraGeneral->setTitle(QString::fromLatin1(look.general));
    m_ui->fraRestr->setTitle(QString::fromLatin1(look.restr));
    setEntryFrameEnabled(m_ui->fraRestr, m_ui->lblRestr, box::txtRestr, look.restrOn);
    m_ui->fraPartial->setTitle(QString::fromLatin1(look.partial));
    setEntryFrameEnabled(m_ui->fraPartial, m_ui->lblPartial, box::txtPartial, look.partialOn);
    m_ui->fraDesire->setTitle(QString::fromLatin1(look.desire));
    setEntryFrameEnabled(m_ui->fraDesire, m_ui->lblDesire, box::txtDesire, look.desireOn);
}

void frmIndex::setEntryFrameEnabled(QGroupBox *frame, QLabel *label, const QString &rowName, bool enabled)
{
    // Disabling greys the boxes out but keeps what was typed in them.
    frame->setEnabled(enabled);
    label->setEnabled(enabled);
    for (QLineEdit *box : m_boxes.row(rowName))
        box->setEnabled(enabled);
}

IndexKind frmIndex::chosenKind() const
{
    // The option group's checked id is turned into a kind by indexKindOfOption.
    return indexKindOfOption(m_ui->options->checkedId());
}

void frmIndex::cmdIndex_Click()
{
    // Each construction reports its own checks and errors and never throws,
    // so with "All" a failure of one does not keep the next from running.
    construct(chosenKind());
}

void frmIndex::construct(IndexKind kind)
{
    // The outcomes are remembered before constructionsRun is emitted, so receivers of the signal
    // already find Score Candidates enabled.
    const std::vector<ConstructionOutcome> outcomes = constructIndex(*this, kind);
    remember(outcomes);
    emit constructionsRun(outcomes);
}

void frmIndex::cmdClose_Click()
{
    // Close hides the window rather than destroying it, so typed entries and remembered indices
    // remain for the next time it is shown.
    hide();
}

void frmIndex::mnuFileClose_Click()
{
    hide();
}

void frmIndex::mnuIndexGeneral_Click()
{
    construct(IndexKind::General);
}

void frmIndex::mnuIndexRestr_Click()
{
    // Each menu kind other than General runs only when its option is the checked one; otherwise
    // the text below is shown.
    constructWhenChosen(IndexKind::CompletelyRestricted,
                        QStringLiteral("Please select the option for Completely Restricted Selection Index in in "
                                       "Info section of Index window"));
}

void frmIndex::mnuIndexPartial_Click()
{
    constructWhenChosen(IndexKind::PartiallyRestricted,
                        QStringLiteral("Please select the option for Partially Restricted Selection Index in Info "
                                       "section of Index window"));
}

void frmIndex::mnuIndexDesire_Click()
{
    constructWhenChosen(IndexKind::DesiredGain,
                        QStringLiteral("Please select the option for Selection Index with Desired Genetic Gain in "
                                       "in Info section of Index window"));
}

void frmIndex::mnuIndexAll_Click()
{
    constructWhenChosen(
        IndexKind::All,
        QStringLiteral("Please select the option for 'All Indices' in in Info section of Index window"));
}

void frmIndex::mnuIndexSubsets_Click()
{
    // The signal is emitted only for a comparison that completed.
    const SubsetComparisonOutcome outcome = compareTraitSubsets(*this);
    if (outcome.completed())
        emit subsetsCompared(*outcome.comparison);
}

void frmIndex::setTrialCandidates(std::function<std::optional<CandidateTable>()> trialMeans)
{
    // The means come as a function, so they can be read when scoring needs them rather than now.
    m_scoring.setTrialCandidates(std::move(trialMeans));
}

// Each kind keeps the last of its constructions that reached its end, with
// the data set's trait names of that moment, for scoring candidates.
void frmIndex::remember(const std::vector<ConstructionOutcome> &outcomes)
{
    m_scoring.remember(outcomes, m_traitNames);
    // Score Candidates stays disabled until some kind has a remembered index.
    m_ui->mnuIndexScore->setEnabled(m_scoring.hasIndex());
}

void frmIndex::mnuIndexScore_Click()
{
    if (!m_scoring.hasIndex())
        return;
    // The dialog offers every remembered index with the last constructed one chosen first, and the
    // trial means when there are some.
    ScoreCandidatesDialog dialog(m_dialogs, locale(), m_scoring.constructed(), m_scoring.lastConstructed(),
                                 m_scoring.trialMeans(), this);
    // Cancel, or OK without a choice, leaves any previous ranking in place.
    if (dialog.exec() != QDialog::Accepted || !dialog.choice())
        return;
    const ScoreCandidatesDialog::Choice &choice = *dialog.choice();
    // choice.kind is one of the kinds of the same map the dialog was given.
    const ConstructedIndex &index = m_scoring.constructed().at(choice.kind);
    ScoringOutcome outcome = scoreCandidates(*this, index, choice.source, choice.keep);
    if (!outcome.completed())
        return;
    // The ranking keeps the trait names of the index's construction, which the export writes.
    m_scoring.keepRanking({std::move(*outcome.table), std::move(*outcome.ranking), index.traitNames});
    // Export becomes available with the first ranking and stays available.
    m_ui->mnuFileExport->setEnabled(true);
    const IndexScoringState::Ranking &ranking = *m_scoring.ranking();
    emit candidatesScored(ranking.table, ranking.ranking, choice.kind);
}

void frmIndex::mnuFileExport_Click()
{
    if (!m_scoring.ranking())
        return;
    FileDialogRequest request;
    request.title = QStringLiteral("Export Ranking");
    request.filters = {QStringLiteral("Comma-Separated Values (*.csv)")};
    request.defaultSuffix = QStringLiteral("csv");
    request.fileName = QStringLiteral("ranking.csv");
    const QString path = m_dialogs.saveFileName(this, request);
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty())
        return;
    QString error;
    const IndexScoringState::Ranking &ranking = *m_scoring.ranking();
    // A failed save is told with the reason RankingCsv gives, and no status note follows.
    if (!RankingCsv::save(path, ranking.table, ranking.ranking, ranking.traitNames, &error)) {
        m_dialogs.message(this, Message{kAppTitle, error, MessageIcon::Critical, MessageButtons::Ok});
        return;
    }
    emit statusNote(QStringLiteral("Ranking exported to ") + QDir::toNativeSeparators(path));
}

// The Index menu's later kinds read entries that only their option enables,
// so each asks for its option first.
void frmIndex::constructWhenChosen(IndexKind kind, const QString &optionNeeded)
{
    if (chosenKind() != kind) {
        showOptionNeeded(optionNeeded);
        return;
    }
    construct(kind);
}

void frmIndex::showOptionNeeded(const QString &text)
{
    m_dialogs.message(this, Message{kAppTitle, text, MessageIcon::Information, MessageButtons::Ok});
}

void frmIndex::highlightFilledPartners(const QString &rowName, const QString &partnerName)
{
    const int count = static_cast<int>(m_boxes.row(rowName).size());
    // Only turns highlights on; the highlight comes off when clearPartnerWhenEmpty empties the
    // partner box.
    for (int k = 1; k <= count; ++k) {
        if (!text(partnerName, k).isEmpty())
            entryBox(rowName, k)->setHighlighted(true);
    }
}

void frmIndex::clearPartnerWhenEmpty(const QString &rowName, int k, const QString &partnerName)
{
    // Only an empty box clears its partner; e.g. emptying objective box 3 clears desired-gain box
    // 3.
    if (!text(rowName, k).isEmpty())
        return;
    EntryBox *partner = entryBox(partnerName, k);
    partner->clear();
    partner->setHighlighted(false);
}

EntryBox *frmIndex::entryBox(const QString &name, int index) const
{
    // The cast assumes the named row is one of the entry rows, which the factory makes as
    // EntryBox.
    return static_cast<EntryBox *>(m_boxes.box(name, index));
}

} // namespace zev

#pragma once

#include "IndexBoxRegistry.h"
#include "IndexScoringState.h"
#include "IndexWindowLayout.h"
#include "common/IndexKind.h"
#include "common/IndexWindowModel.h"
#include "construction/ConstructionOutcome.h"
#include "scoring/ScoreCandidates.h"
#include "subsets/TraitSubsetComparison.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace zev {

class DialogService;
class EntryBox;
class ResultDocumentSource;

/// The Index window: the breeder's request (trait lists, kind of index,
/// restrictions, desired gains, report options) on the "Construction of
/// Index" tab, the data set copied in by Load Data on the "Data" tab, and
/// the results of the four constructions on the "Result Data" tab.
///
/// It is also the store on which the index engine works: it implements
/// IndexWindowModel over its real controls, so the constructions, the report
/// writer and Load Data read and write exactly what the window shows. There
/// is one Index window; the main window creates it on first use and shows it
/// modally with exec(). Close and File > Close only hide it, so everything
/// typed or computed in it lives until the application ends.
///
/// Finding a control: every control's objectName is its control name
/// ("txtIndex", "optIndex", "fraGeneral", "cmdIndex"; menu actions are
/// QActions named "mnuIndexGeneral" and so on). A control that belongs to a
/// numbered row (txtIndex(1..10), chkResult(0..3), optIndex(0..4),
/// lblGeneral(0..2), every result row) also carries the dynamic property
/// "index" (IndexBoxRegistry::kIndexProperty) holding its index; control()
/// finds a control by (name, index).
class frmIndex : public QDialog, public IndexWindowModel {
    Q_OBJECT

public:
    /// Builds and loads the window (size, centring, options, tabs). The
    /// dialog service shows every message box of the window and of the
    /// constructions it runs; the document source hands out the first result
    /// document. Both must outlive the window.
    frmIndex(DialogService &dialogs, ResultDocumentSource &documents, QWidget *parent = nullptr);
    ~frmIndex() override;

    // IndexWindowModel, bound to the real controls. A box index outside its
    // row, a grid cell outside 0..10 or a chkResult index outside 0..3 raises
    // ZevError(SubscriptOutOfRange); an unknown box name std::logic_error.
    QString text(const QString &name, int index = kNoIndex) const override;
    void setText(const QString &name, int index, const QString &text) override;
    using IndexWindowModel::setText;
    QString cell(MatrixGridId grid, int row, int column) const override;
    void setCell(MatrixGridId grid, int row, int column, const QString &text) override;
    bool isChecked(ReportSection section) const override;
    void setChecked(ReportSection section, bool checked) override;
    QString decimalPlacesText() const override;
    void setDecimalPlacesText(const QString &text) override;
    /// The checked option's kind; setChosenKind checks an option as a click would.
    IndexKind chosenKind() const override;
    void setChosenKind(IndexKind kind) override;
    MessageAnswer showMessage(const Message &message) override;
    QStringList traitNames() const override;
    void setTraitNames(const QStringList &names) override;
    void setFocus(const QString &name, int index = kNoIndex) override;
    using QDialog::setFocus;
    QLocale locale() const override;
    QDateTime currentDateTime() const override;
    ResultDocument &firstResultDocument() override;

    /// The control (name, index), index kNoIndex for a control outside any
    /// row; nullptr when there is none.
    QWidget *control(const QString &name, int index = kNoIndex) const;

    /// The text box (name, index); fails like text().
    QLineEdit *box(const QString &name, int index = kNoIndex) const { return m_boxes.box(name, index); }

    /// The last index of each kind whose construction reached its end, with
    /// the data set's trait names of that moment: what Score Candidates offers.
    const std::map<IndexKind, ConstructedIndex> &constructedIndices() const { return m_scoring.constructed(); }

    /// Where Score Candidates finds the genotype means of an imported trial:
    /// a function that gives them, or nothing when no trial was imported.
    void setTrialCandidates(std::function<std::optional<CandidateTable>()> trialMeans);

signals:
    /// A construction (or, for All, the four) has run from the button or
    /// the menu: one outcome per construction, each with its result when it
    /// completed. The charts follow the window through it.
    void constructionsRun(const std::vector<zev::ConstructionOutcome> &outcomes);
    /// Compare Trait Subsets has completed a comparison. The charts follow
    /// the window through it.
    void subsetsCompared(const zev::TraitSubsetComparison &comparison);
    /// Score Candidates has ranked and selected candidates with the index of
    /// this kind. The charts follow the window through it.
    void candidatesScored(const zev::CandidateTable &table, const zev::CandidateRanking &ranking, zev::IndexKind kind);
    /// A line for the main window's status bar: where Export Ranking wrote.
    void statusNote(const QString &text);

private:
    // Setting the window up (its controls are built by IndexWindowLayout).
    void connectMenus();
    void load();
    void connectEntryRules();
    void connectRequestWatch();

    // Behaviour.
    void optIndex_Click(int k);
    void cmdIndex_Click();
    void cmdClose_Click();
    void mnuFileClose_Click();
    void mnuIndexGeneral_Click();
    void mnuIndexRestr_Click();
    void mnuIndexPartial_Click();
    void mnuIndexDesire_Click();
    void mnuIndexAll_Click();
    /// Index > Compare Trait Subsets: the General index on every subset of
    /// the criterion, appended as a section to the first result document.
    void mnuIndexSubsets_Click();
    /// Index > Score Candidates...: scores, ranks and selects candidates with
    /// an index constructed before (ScoreCandidatesDialog, scoreCandidates).
    void mnuIndexScore_Click();
    /// File > Export Ranking...: the last ranking as a CSV file.
    void mnuFileExport_Click();
    /// Keeps the outcomes that reached their end, one per kind.
    void remember(const std::vector<ConstructionOutcome> &outcomes);
    /// Enables the commands that need a criterion and an objective.
    void updateRequestCommands();
    bool rowHasEntry(const QString &rowName) const;
    /// Runs the construction of a kind (or All), remembers what completed and
    /// tells constructionsRun.
    void construct(IndexKind kind);
    void constructWhenChosen(IndexKind kind, const QString &optionNeeded);
    void showOptionNeeded(const QString &text);
    void setEntryFrameEnabled(QGroupBox *frame, QLabel *label, const QString &rowName, bool enabled);
    void highlightFilledPartners(const QString &rowName, const QString &partnerName);
    void clearPartnerWhenEmpty(const QString &rowName, int k, const QString &partnerName);
    EntryBox *entryBox(const QString &name, int index) const;
    QTableWidget *grid(MatrixGridId id) const;

    DialogService &m_dialogs;
    ResultDocumentSource &m_documents;
    IndexBoxRegistry m_boxes;

    /// The window's controls, built and laid out once.
    std::unique_ptr<IndexWindowLayout> m_ui;
    /// The indices constructed, the trial's means and the last ranking.
    IndexScoringState m_scoring;
    QStringList m_traitNames;
};

} // namespace zev

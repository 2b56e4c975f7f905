#pragma once

#include "trial/TrialAnalysis.h"
#include "trial/TrialChoice.h"
#include "trial/TrialTable.h"

#include <QDialog>
#include <functional>
#include <optional>

class QButtonGroup;
class QComboBox;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QTableWidget;

namespace zev {

class DialogService;

/// "Import Trial Data": shows the first rows of a trial table and lets the
/// breeder choose the genotype and replication columns, tick up to ten
/// traits, choose the column(s) telling environments apart and which
/// environments to analyse (all jointly, one, or each on its own), the
/// column of incomplete blocks, the method (chosen by the trial, the
/// analysis of variance, or REML) and the basis of P (genotype means or
/// single plots). ZEV's proposal is chosen when the dialog opens, and what
/// it noticed in the environment column is shown.
///
/// A REML fit that runs longer than half a second shows a progress dialog
/// with Cancel (RemlProgress); cancelling leaves the dialog as it was.
///
/// OK gathers and analyses the choice; a refusal is shown (through the
/// DialogService, naming line and column) and the dialog stays open for
/// another choice. Only an analysed trial closes it with Accepted.
class TrialImportDialog : public QDialog {
    Q_OBJECT

public:
    /// Runs a dialog modally and says whether it ended with an analysis.
    /// The Data window hands in exec(); tests drive the widgets instead.
    using Runner = std::function<bool(TrialImportDialog &)>;

    /// The table and the dialog service must outlive the dialog. source
    /// names the table in the analysis ("trial.csv", "the clipboard").
    TrialImportDialog(const TrialTable &table, const QString &source, DialogService &dialogs,
                      QWidget *parent = nullptr);

    /// The caption of the dialog and of the messages about a trial.
    static QString title();

    /// What the controls say now.
    TrialChoice choice() const;
    /// The analysis OK made, or nothing before that.
    const std::optional<TrialAnalysis> &analysis() const { return m_analysis; }

    /// OK: analyses the choice; closes only when it was taken.
    void accept() override;

    /// Reads a trial text and, when it is a table, runs the dialog on it:
    /// the analysis, or nothing when the text was refused (the refusal is
    /// shown) or the breeder cancelled.
    static std::optional<TrialAnalysis> importTrial(QWidget *parent, DialogService &dialogs, const QString &text,
                                                    const QString &source, const Runner &run);
    /// importTrial for a table already read (a file's, read record by
    /// record), or the refusal that reading gave.
    static std::optional<TrialAnalysis> importTable(QWidget *parent, DialogService &dialogs,
                                                    const std::optional<TrialTable> &table, const TrialRefusal &refusal,
                                                    const QString &source, const Runner &run);

private:
    void createControls();
    void createDesignControls(QGridLayout *grid);
    void fillDesignLists();
    void environmentColumnsChanged();
    void showEnvironments();
    void fillPreview();
    void fillColumnLists();
    void refreshTraits();
    void traitChanged(QListWidgetItem *item);
    int tickedTraits() const;
    void showTraitCount();
    QString summary() const;

    TrialTable m_table; ///< a copy: the breeder's environment columns change it
    QString m_source;
    DialogService &m_dialogs;
    std::optional<TrialAnalysis> m_analysis;

    QLabel *m_lblSummary = nullptr;
    QTableWidget *m_grdPreview = nullptr;
    QComboBox *m_cboGenotype = nullptr;
    QComboBox *m_cboReplication = nullptr;
    QLabel *m_lblEnvironment = nullptr;
    QComboBox *m_cboEnvironment = nullptr;
    QComboBox *m_cboEnvironmentColumn = nullptr;
    QComboBox *m_cboScope = nullptr;
    QComboBox *m_cboBlock = nullptr;
    QComboBox *m_cboMethod = nullptr;
    QLabel *m_lblNotes = nullptr;
    QListWidget *m_lstTraits = nullptr;
    QLabel *m_lblTraitCount = nullptr;
    QRadioButton *m_optMeans = nullptr;
    QRadioButton *m_optPlots = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace zev

/*
 * Lets the breeder choose how a trial table that has already been read is analysed: genotype,
 * replication, block and environment columns, method, environment scope, ticked traits and the
 * basis of the phenotypic (co)variances. The constructor builds the controls, fills the preview
 * and the column lists from the table's proposed choice, and then offers the traits. Changing the
 * genotype or replication column offers the traits again. Changing the environment columns hands
 * them to m_table, after which the summary, traits and environment controls are read from it
 * again. choice() gathers the controls into a TrialChoice, and accept() runs the analysis with
 * REML progress, closing only when an analysis came back. importTrial and importTable either show
 * a refusal or run the dialog through a Runner and return its analysis.
 */
#include "TrialImportDialog.h"

#include "RemlProgress.h"

#include "common/Traits.h"
#include "trial/TrialImport.h"
#include "ui/shell/AccessibleComboBox.h"
#include "ui/shell/DialogService.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zev {

namespace {

// The most data lines the preview shows; it also sets the preview's fixed height.
constexpr int kPreviewRows = 8;
constexpr int kPreviewColumnWidth = 160; ///< the widest a preview column starts

// Names the field separator for the summary; Comma, and any value the switch does not name, reach
// "comma-separated".
QString separatorName(FieldSeparator separator)
{
    switch (separator) {
    case FieldSeparator::Semicolon:
        return QStringLiteral("semicolon-separated");
    case FieldSeparator::Tab:
        return QStringLiteral("TAB-separated");
    case FieldSeparator::Comma:
        break;
    }
    return QStringLiteral("comma-separated");
}

// A label whose & letter moves the focus to buddy; the caller places both in the layout.
QLabel *buddyLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// A combo box with its object and accessible names set; the caller adds the items.
QComboBox *newList(QWidget *parent, const char *name, const QString &accessible)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(accessible);
    return list;
}

} // namespace

TrialImportDialog::TrialImportDialog(const TrialTable &table, const QString &source, DialogService &dialogs,
                                     QWidget *parent)
    : QDialog(parent), m_table(table), m_source(source), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmTrialImport"));
    setWindowTitle(title());
    // Its column lists are announced by their names, not by the column chosen.
    AccessibleComboBox::install();
    // Order matters: fillColumnLists fills lists that createControls built, and it connects the
    // refresh slots only after setting the proposed indices.
    createControls();
    fillPreview();
    fillColumnLists();
    // Replaces the proposed traits with every trait on offer for the proposed columns; proposed
    // traits still on offer stay ticked, and others are dropped.
    refreshTraits();
}

// Rows 1 to 3 of the column grid: blocks and method, the environment
// columns and which environments, the one environment.
void TrialImportDialog::createDesignControls(QGridLayout *grid)
{
    // The lists exist before their labels, so each label can take its list as buddy.
    m_cboBlock = newList(this, "cboBlock", QStringLiteral("Incomplete block column"));
    m_cboMethod = newList(this, "cboMethod", QStringLiteral("Method"));
    m_cboEnvironmentColumn = newList(this, "cboEnvironmentColumn", QStringLiteral("Environment column"));
    m_cboScope = newList(this, "cboScope", QStringLiteral("Environments analysed"));
    grid->addWidget(buddyLabel(QStringLiteral("&Block column:"), m_cboBlock, this), 1, 0);
    grid->addWidget(m_cboBlock, 1, 1);
    grid->addWidget(buddyLabel(QStringLiteral("&Method:"), m_cboMethod, this), 1, 2);
    grid->addWidget(m_cboMethod, 1, 3);
    grid->addWidget(buddyLabel(QStringLiteral("Environment co&lumn:"), m_cboEnvironmentColumn, this), 2, 0);
    grid->addWidget(m_cboEnvironmentColumn, 2, 1);
    grid->addWidget(buddyLabel(QStringLiteral("Anal&yse:"), m_cboScope, this), 2, 2);
    grid->addWidget(m_cboScope, 2, 3);
    // The label is kept as a member because showEnvironments hides it, together with its list,
    // unless one environment is analysed.
    m_lblEnvironment = buddyLabel(QStringLiteral("&Environment:"), m_cboEnvironment, this);
    grid->addWidget(m_lblEnvironment, 3, 2);
    grid->addWidget(m_cboEnvironment, 3, 3);
    // Each item carries its TrialMethod as an int, which choice() casts back; Auto, added first,
    // is current at start.
    m_cboMethod->addItem(QStringLiteral("Chosen by the trial"), static_cast<int>(TrialMethod::Auto));
    m_cboMethod->addItem(QStringLiteral("Analysis of variance"), static_cast<int>(TrialMethod::Anova));
    m_cboMethod->addItem(QStringLiteral("REML (mixed model)"), static_cast<int>(TrialMethod::Reml));
    m_cboMethod->setToolTip(QStringLiteral("Chosen by the trial: the analysis of variance for a balanced, complete "
                                           "trial in one environment without incomplete blocks; REML otherwise."));
    // Scope items carry EnvironmentScope as an int; All, added first, is current until the breeder
    // changes it.
    m_cboScope->addItem(QStringLiteral("All environments jointly"), static_cast<int>(EnvironmentScope::All));
    m_cboScope->addItem(QStringLiteral("One environment"), static_cast<int>(EnvironmentScope::One));
    m_cboScope->addItem(QStringLiteral("Each environment on its own"), static_cast<int>(EnvironmentScope::Each));
}

void TrialImportDialog::createControls()
{
    auto *layout = new QVBoxLayout(this);

    // summary() reads only m_table and m_source, so it can run before the other controls exist.
    m_lblSummary = new QLabel(summary(), this);
    m_lblSummary->setObjectName(QStringLiteral("lblSummary"));
    m_lblSummary->setWordWrap(true);
    layout->addWidget(m_lblSummary);

    // A read-only view of the first rows: no editing, selection or focus, so Tab skips it.
    m_grdPreview = new QTableWidget(this);
    m_grdPreview->setObjectName(QStringLiteral("grdPreview"));
    m_grdPreview->setAccessibleName(QStringLiteral("First rows of the table"));
    m_grdPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdPreview->setSelectionMode(QAbstractItemView::NoSelection);
    m_grdPreview->setFocusPolicy(Qt::NoFocus);
    // With a 16-pixel font each row is 22 pixels, so the nine rows counted below take 198 pixels
    // of the fixed height.
    m_grdPreview->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Tall enough for the first rows (and the heading, which may come out
    // taller than its size hint, for which one row is spare): the traits
    // get the rest.
    m_grdPreview->setFixedHeight(m_grdPreview->horizontalHeader()->sizeHint().height()
                                 + (kPreviewRows + 1) * m_grdPreview->verticalHeader()->defaultSectionSize()
                                 + m_grdPreview->horizontalScrollBar()->sizeHint().height()
                                 + 2 * m_grdPreview->frameWidth());
    layout->addWidget(m_grdPreview);

    // Rows of label, list, label, list; genotype and replication take row 0.
    auto *columns = new QGridLayout;
    m_cboGenotype = new QComboBox(this);
    m_cboGenotype->setObjectName(QStringLiteral("cboGenotype"));
    m_cboGenotype->setAccessibleName(QStringLiteral("Genotype column"));
    m_cboReplication = new QComboBox(this);
    m_cboReplication->setObjectName(QStringLiteral("cboReplication"));
    m_cboReplication->setAccessibleName(QStringLiteral("Replication column"));
    // Made here, before createDesignControls, which gives it a label and places it in row 3.
    m_cboEnvironment = new QComboBox(this);
    m_cboEnvironment->setObjectName(QStringLiteral("cboEnvironment"));
    m_cboEnvironment->setAccessibleName(QStringLiteral("Environment analysed"));
    columns->addWidget(buddyLabel(QStringLiteral("&Genotype column:"), m_cboGenotype, this), 0, 0);
    columns->addWidget(m_cboGenotype, 0, 1);
    columns->addWidget(buddyLabel(QStringLiteral("&Replication column:"), m_cboReplication, this), 0, 2);
    columns->addWidget(m_cboReplication, 0, 3);
    createDesignControls(columns);
    // Only the list columns stretch, so the labels keep their width as the dialog grows.
    columns->setColumnStretch(1, 1);
    columns->setColumnStretch(3, 1);
    layout->addLayout(columns);
    // showEnvironments fills this and shows it only while the table has environment notes.
    m_lblNotes = new QLabel(this);
    m_lblNotes->setObjectName(QStringLiteral("lblNotes"));
    m_lblNotes->setWordWrap(true);
    layout->addWidget(m_lblNotes);

    auto *traits = new QHBoxLayout;
    m_lstTraits = new QListWidget(this);
    m_lstTraits->setObjectName(QStringLiteral("lstTraits"));
    m_lstTraits->setAccessibleName(QStringLiteral("Traits to analyse, at most %1").arg(kMaxTraits));
    auto *traitColumn = new QVBoxLayout;
    traitColumn->addWidget(
        buddyLabel(QStringLiteral("&Traits to analyse (at most %1):").arg(kMaxTraits), m_lstTraits, this));
    traitColumn->addWidget(m_lstTraits, 1);
    // showTraitCount writes the count here, and traitChanged appends its refusal to it.
    m_lblTraitCount = new QLabel(this);
    m_lblTraitCount->setObjectName(QStringLiteral("lblTraitCount"));
    traitColumn->addWidget(m_lblTraitCount);
    traits->addLayout(traitColumn, 1);

    // Both radio buttons share this box as parent, so checking one unchecks the other.
    auto *basis = new QGroupBox(QStringLiteral("Phenotypic (co)variances on the basis of"), this);
    basis->setObjectName(QStringLiteral("fraBasis"));
    auto *basisLayout = new QVBoxLayout(basis);
    m_optMeans = new QRadioButton(QStringLiteral("Genotype &means over the replications\n"
                                                 "(selection among genotypes): P = G + E / r"),
                                  basis);
    m_optMeans->setObjectName(QStringLiteral("optMeans"));
    m_optMeans->setAccessibleName(QStringLiteral("Basis: genotype means over the replications"));
    m_optPlots =
        new QRadioButton(QStringLiteral("Single &plots\n(selection of single plots or plants): P = G + E"), basis);
    m_optPlots->setObjectName(QStringLiteral("optPlots"));
    m_optPlots->setAccessibleName(QStringLiteral("Basis: single plots"));
    // Genotype means is the default basis; showEnvironments rewrites both texts to suit the scope.
    m_optMeans->setChecked(true);
    basisLayout->addWidget(m_optMeans);
    basisLayout->addWidget(m_optPlots);
    basisLayout->addStretch(1);
    traits->addWidget(basis);
    // Stretch 1: the traits row takes the height that the fixed preview leaves over.
    layout->addLayout(traits, 1);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("buttons"));
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    m_buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(m_buttons);

    // OK runs this class's accept(), which may keep the dialog open.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &TrialImportDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &TrialImportDialog::reject);
    // Fires on every tick; refreshTraits and traitChanged block it while they set ticks
    // themselves.
    connect(m_lstTraits, &QListWidget::itemChanged, this, &TrialImportDialog::traitChanged);
    resize(760, 520);
}

QString TrialImportDialog::summary() const
{
    const DelimitedTable &cells = m_table.cells();
    // For example "trial.csv: 120 lines of data in 6 columns, semicolon-separated, one line per
    // plot."
    QString text = QStringLiteral("%1: %2 lines of data in %3 columns, %4, ")
                       .arg(m_source)
                       .arg(cells.recordCount())
                       .arg(cells.columns.size())
                       .arg(separatorName(cells.separator));
    text += m_table.layout() == TrialLayout::Long ? QStringLiteral("one line per plot and trait (trait and value "
                                                                   "columns).")
                                                  : QStringLiteral("one line per plot.");
    // Environments are described only when environmentColumn() is not negative.
    if (m_table.environmentColumn() >= 0) {
        QStringList columns;
        for (const int c : m_table.environmentColumns())
            columns.append(QStringLiteral("\"%1\"").arg(cells.columnName(c)));
        // At most 12 names are listed; with 15 environments, the first 12 are followed by "...".
        QStringList shown = m_table.environments().mid(0, 12);
        if (m_table.environments().size() > shown.size())
            shown.append(QStringLiteral("..."));
        // For example " It holds 3 environments (A, B, C) in 2 columns "Site" and "Year"."
        text += QStringLiteral(" It holds %1 environments (%2) in %3 %4.")
                    .arg(m_table.environments().size())
                    .arg(shown.join(QStringLiteral(", ")),
                         columns.size() > 1 ? QStringLiteral("columns") : QStringLiteral("column"),
                         columns.join(QStringLiteral(" and ")));
    }
    return text;
}

void TrialImportDialog::fillPreview()
{
    const DelimitedTable &cells = m_table.cells();
    // At most kPreviewRows records are shown: 5 records give 5 rows, and 300 give 8.
    const int rows = static_cast<int>(std::min<qsizetype>(kPreviewRows, cells.recordCount()));
    m_grdPreview->setColumnCount(static_cast<int>(cells.columns.size()));
    m_grdPreview->setRowCount(rows);
    QStringList headers;
    for (int c = 0; c < static_cast<int>(cells.columns.size()); ++c)
        headers.append(cells.columnName(c));
    m_grdPreview->setHorizontalHeaderLabels(headers);
    QStringList lines;
    for (int r = 0; r < rows; ++r) {
        // The row heading is the number that cells.lines holds for record r, not r + 1.
        lines.append(QStringLiteral("Line %1").arg(cells.lines[static_cast<size_t>(r)]));
        for (int c = 0; c < static_cast<int>(cells.columns.size()); ++c)
            m_grdPreview->setItem(r, c, new QTableWidgetItem(cells.text(r, c)));
    }
    m_grdPreview->setVerticalHeaderLabels(lines);
    // Columns first fit their contents; any column wider than kPreviewColumnWidth is then cut to
    // it, so one long column cannot push the rest out of view.
    m_grdPreview->resizeColumnsToContents();
    for (int c = 0; c < m_grdPreview->columnCount(); ++c)
        m_grdPreview->setColumnWidth(c, std::min(m_grdPreview->columnWidth(c), kPreviewColumnWidth));
}

void TrialImportDialog::fillColumnLists()
{
    const DelimitedTable &cells = m_table.cells();
    const TrialChoice proposed = m_table.proposedChoice();
    // Both lists offer every column, and each item carries its column index as data.
    for (QComboBox *list : {m_cboGenotype, m_cboReplication}) {
        for (int c = 0; c < static_cast<int>(cells.columns.size()); ++c)
            list->addItem(cells.columnName(c), c);
    }
    // findData gives -1 when the proposed column is not listed, which leaves the list with no
    // current item.
    m_cboGenotype->setCurrentIndex(m_cboGenotype->findData(proposed.genotypeColumn));
    m_cboReplication->setCurrentIndex(m_cboReplication->findData(proposed.replicationColumn));
    // Connected after the proposed indices are set, so setting them refreshes nothing before the
    // trait list is filled.
    connect(m_cboGenotype, &QComboBox::currentIndexChanged, this, &TrialImportDialog::refreshTraits);
    connect(m_cboReplication, &QComboBox::currentIndexChanged, this, &TrialImportDialog::refreshTraits);

    fillDesignLists();
    // A proposed block column of -1 matches the "(none)" item.
    m_cboBlock->setCurrentIndex(m_cboBlock->findData(proposed.blockColumn));

    // The proposal's traits are ticked when the list is first filled.
    for (const QString &trait : proposed.traits) {
        auto *item = new QListWidgetItem(trait);
        item->setCheckState(Qt::Checked);
        m_lstTraits->addItem(item);
    }
}

void TrialImportDialog::fillDesignLists()
{
    const DelimitedTable &cells = m_table.cells();
    // "(none)" carries -1, which choice() passes on as the block column.
    m_cboBlock->addItem(QStringLiteral("(none)"), -1);
    // Environment items carry lists of column indices; the empty list stands for one environment.
    m_cboEnvironmentColumn->addItem(QStringLiteral("(none: one environment)"), QVariantList());
    QVariantList found;
    QStringList names;
    for (const int c : m_table.environmentColumns()) {
        found.append(c);
        names.append(cells.columnName(c));
    }
    // The combined item is offered only for more than one column, for example "Site + Year"
    // carrying [2, 3].
    if (found.size() > 1)
        m_cboEnvironmentColumn->addItem(names.join(QStringLiteral(" + ")), found);
    for (int c = 0; c < static_cast<int>(cells.columns.size()); ++c) {
        m_cboBlock->addItem(cells.columnName(c), c);
        m_cboEnvironmentColumn->addItem(cells.columnName(c), QVariantList{c});
    }
    // Selects the item whose list equals the table's columns; an empty list matches "(none)", and
    // a miss (-1) falls back to index 0.
    m_cboEnvironmentColumn->setCurrentIndex(std::max(0, m_cboEnvironmentColumn->findData(found)));
    // Connected after the index is set, so the table is not handed back the columns it already
    // uses.
    connect(m_cboEnvironmentColumn, &QComboBox::currentIndexChanged, this,
            &TrialImportDialog::environmentColumnsChanged);
    connect(m_cboScope, &QComboBox::currentIndexChanged, this, &TrialImportDialog::showEnvironments);
    // Called by hand because the scope items were added before this connection existed.
    showEnvironments();
}

// The breeder's environment columns: the environments, the summary, the
// notes and the traits on offer follow them.
void TrialImportDialog::environmentColumnsChanged()
{
    std::vector<int> columns;
    // The current item's list of column indices; "(none)" gives an empty vector.
    for (const QVariant &column : m_cboEnvironmentColumn->currentData().toList())
        columns.push_back(column.toInt());
    // Each step below reads m_table again after it has been given the new columns.
    m_table.useEnvironmentColumns(columns);
    m_lblSummary->setText(summary());
    refreshTraits();
    showEnvironments();
}

void TrialImportDialog::showEnvironments()
{
    // Blocks the environment list's signals while it is cleared and refilled.
    const QSignalBlocker blocker(m_cboEnvironment);
    const QString current = m_cboEnvironment->currentText();
    m_cboEnvironment->clear();
    m_cboEnvironment->addItems(m_table.environments());
    // An environment still present stays selected; otherwise indexOf gives -1 and the first is
    // chosen.
    m_cboEnvironment->setCurrentIndex(std::max(0, static_cast<int>(m_table.environments().indexOf(current))));
    // True as soon as the table names any environment; with none the scope list is disabled.
    const bool several = !m_table.environments().isEmpty();
    m_cboScope->setEnabled(several);
    const bool one = several && m_cboScope->currentData().toInt() == static_cast<int>(EnvironmentScope::One);
    m_lblEnvironment->setVisible(one);
    m_cboEnvironment->setVisible(one);
    // The basis in the words of the analysis that joins the environments.
    const bool joint = several && !one && m_cboScope->currentData().toInt() == static_cast<int>(EnvironmentScope::All);
    m_optMeans->setText(joint ? QStringLiteral("Genotype &means over the environments\n"
                                               "(selection among genotypes): P = G + GE / e + R / (e·r)")
                              : QStringLiteral("Genotype &means over the replications\n"
                                               "(selection among genotypes): P = G + E / r"));
    m_optPlots->setText(joint ? QStringLiteral("Single &plots\n(selection of single plots or plants): P = G + GE + B + R")
                              : QStringLiteral("Single &plots\n(selection of single plots or plants): P = G + E"));
    // A screen reader hears the same basis as the label shows, and the
    // formula as the button's description.
    m_optMeans->setAccessibleName(joint ? QStringLiteral("Basis: genotype means over the environments")
                                        : QStringLiteral("Basis: genotype means over the replications"));
    // The part after the line break, for example "(selection among genotypes): P = G + E / r".
    m_optMeans->setAccessibleDescription(m_optMeans->text().section(QLatin1Char('\n'), 1));
    m_optPlots->setAccessibleDescription(m_optPlots->text().section(QLatin1Char('\n'), 1));
    // Notes are joined with spaces, and the label hides when there are none.
    const QStringList &notes = m_table.environmentNotes();
    m_lblNotes->setText(notes.join(QLatin1Char(' ')));
    m_lblNotes->setVisible(!notes.isEmpty());
}

// The traits on offer depend on the genotype and replication columns; a
// trait that stays on offer keeps its tick.
void TrialImportDialog::refreshTraits()
{
    // Ticks are kept by name because clearing the list deletes its items.
    QStringList ticked;
    for (int k = 0; k < m_lstTraits->count(); ++k)
        if (m_lstTraits->item(k)->checkState() == Qt::Checked)
            ticked.append(m_lstTraits->item(k)->text());
    // Blocking itemChanged keeps traitChanged from running for each restored tick.
    const QSignalBlocker blocker(m_lstTraits);
    m_lstTraits->clear();
    // After the clear, choice() finds no ticks; only its genotype and replication columns are
    // used.
    const TrialChoice current = choice();
    // Columns named as design columns (a "Block" or "x" of numbers) follow
    // the traits, unticked: the breeder may still choose them.
    for (const QString &trait : m_table.possibleTraits(current.genotypeColumn, current.replicationColumn)) {
        auto *item = new QListWidgetItem(trait, m_lstTraits);
        item->setCheckState(ticked.contains(trait) ? Qt::Checked : Qt::Unchecked);
    }
    // Refreshes the count for the new list and its restored ticks.
    showTraitCount();
}

int TrialImportDialog::tickedTraits() const
{
    int ticked = 0;
    for (int k = 0; k < m_lstTraits->count(); ++k)
        ticked += m_lstTraits->item(k)->checkState() == Qt::Checked ? 1 : 0;
    return ticked;
}

void TrialImportDialog::showTraitCount()
{
    const int ticked = tickedTraits();
    m_lblTraitCount->setText(
        QStringLiteral("%1 of %2 traits ticked (at most %3).").arg(ticked).arg(m_lstTraits->count()).arg(kMaxTraits));
}

// An eleventh tick is taken back at once, with a word why.
void TrialImportDialog::traitChanged(QListWidgetItem *item)
{
    // The new tick is already counted, hence > kMaxTraits rather than >=.
    if (item->checkState() == Qt::Checked && tickedTraits() > kMaxTraits) {
        // Blocked so that unticking does not run this slot again.
        const QSignalBlocker blocker(m_lstTraits);
        item->setCheckState(Qt::Unchecked);
        showTraitCount();
        // showTraitCount first writes the count without the refused tick, and the hint is then
        // appended.
        m_lblTraitCount->setText(m_lblTraitCount->text()
                                 + QStringLiteral(" Untick a trait before ticking \"%1\".").arg(item->text()));
        return;
    }
    showTraitCount();
}

QString TrialImportDialog::title()
{
    return QStringLiteral("Import Trial Data");
}

TrialChoice TrialImportDialog::choice() const
{
    TrialChoice choice;
    choice.genotypeColumn = m_cboGenotype->currentData().toInt();
    choice.replicationColumn = m_cboReplication->currentData().toInt();
    for (int k = 0; k < m_lstTraits->count(); ++k)
        if (m_lstTraits->item(k)->checkState() == Qt::Checked)
            choice.traits.append(m_lstTraits->item(k)->text());
    // With no environments, the environment is empty and the scope is All, whatever the hidden
    // controls hold.
    const bool several = !m_table.environments().isEmpty();
    choice.environment = several ? m_cboEnvironment->currentText() : QString();
    choice.scope = several ? static_cast<EnvironmentScope>(m_cboScope->currentData().toInt()) : EnvironmentScope::All;
    // -1 from "(none)" means no block column.
    choice.blockColumn = m_cboBlock->currentData().toInt();
    choice.method = static_cast<TrialMethod>(m_cboMethod->currentData().toInt());
    // Only the plot button is read; in every other state the basis is genotype means.
    choice.basis = m_optPlots->isChecked() ? TrialBasis::Plot : TrialBasis::GenotypeMean;
    return choice;
}

void TrialImportDialog::accept()
{
    TrialRefusal refusal;
    // Lives only for this analysis; the options' callback refers to it, so it must outlast the
    // analysis calls below.
    RemlProgress progress(this);
    bool cancelled = false;
    const TrialChoice chosen = choice();
    std::optional<TrialAnalysis> analysis;
    // Each with environments analyses them one by one; Each without environments falls through to
    // the single analysis.
    if (chosen.scope == EnvironmentScope::Each && !m_table.environments().isEmpty()) {
        std::optional<TrialAnalyses> each =
            analyseEachEnvironment(m_table, chosen, m_source, QLocale(), &refusal, progress.options(), &cancelled);
        if (each) {
            // The first environment's analysis becomes the result and carries the others in
            // otherEnvironments, and the per-environment refusals are added to its notes.
            analysis = std::move(each->analyses.front());
            analysis->otherEnvironments.assign(std::make_move_iterator(each->analyses.begin() + 1),
                                               std::make_move_iterator(each->analyses.end()));
            analysis->notes += each->refusals;
        }
    } else {
        // Numbers are read in the default locale, as in importTrial.
        analysis = analyseTrial(m_table, chosen, m_source, QLocale(), &refusal, progress.options(), &cancelled);
    }
    // Cancelled: the dialog stays as it was, for another choice or Cancel.
    if (cancelled)
        return;
    // Not cancelled and yet no analysis: refusal holds the reason, shown as an error while the
    // dialog stays open.
    if (!analysis) {
        m_dialogs.message(this, Message{title(), refusal.text, MessageIcon::Critical, MessageButtons::Ok});
        return;
    }
    // Stored before QDialog::accept() closes the dialog with Accepted, so the caller can read it
    // after the run.
    m_analysis = std::move(analysis);
    QDialog::accept();
}

std::optional<TrialAnalysis> TrialImportDialog::importTrial(QWidget *parent, DialogService &dialogs,
                                                            const QString &text, const QString &source,
                                                            const Runner &run)
{
    // Parses in the default locale; on failure the table is empty and refusal says why.
    TrialRefusal refusal;
    const std::optional<TrialTable> table = readTrialTable(text, QLocale(), &refusal);
    return importTable(parent, dialogs, table, refusal, source, run);
}

std::optional<TrialAnalysis> TrialImportDialog::importTable(QWidget *parent, DialogService &dialogs,
                                                            const std::optional<TrialTable> &table,
                                                            const TrialRefusal &refusal, const QString &source,
                                                            const Runner &run)
{
    // A table that could not be read is refused at once, without showing the dialog.
    if (!table) {
        dialogs.message(parent, Message{title(), refusal.text, MessageIcon::Critical, MessageButtons::Ok});
        return std::nullopt;
    }
    // The dialog lives only for this call; run decides how it is shown.
    TrialImportDialog dialog(*table, source, dialogs, parent);
    // A false run returns nothing, whatever the dialog holds.
    if (!run(dialog))
        return std::nullopt;
    return dialog.analysis();
}

} // namespace zev

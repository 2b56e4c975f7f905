/*
 * Builds the Information Sources dialog. Its table has one row per source, and each cell holds a
 * control: a kind combo, a relatives spin box, a check box per trait and a common-environment
 * check box. Each row's controls are also kept in m_rows, in the table's row order, so adding,
 * removing or replacing rows must change both together; nameRow and describeCells then relabel the
 * controls and the cells' accessible text. Construct reads the rows back through sources() and the
 * c² boxes through commonEnvironment(), and works on a copy of the start request. A sources file
 * replaces every row and is kept in m_loaded so that custom relationships can be carried into
 * sources().
 */
#include "SourcesDialog.h"

#include "common/EstimateNumberFormat.h"
#include "common/IndexWindowModel.h"
#include "common/ResultDocument.h"
#include "common/Traits.h"
#include "algebra/SingularSystemError.h"
#include "matrix/ZevError.h"
#include "report/SectionStyle.h"
#include "sources/SourcesFile.h"
#include "sources/SourcesReport.h"
#include "sources/StandardRelationships.h"
#include "ui/shell/DialogService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QVBoxLayout>

namespace zev {

namespace {

// Title of the dialog and of every message that tell shows.
const QString kTitle = QStringLiteral("Information Sources");
// Upper bound of each row's relatives spin box; the lower bound is 1, so n is never zero.
constexpr int kMaxRelatives = 100000;
// The constructor sets the table's minimum width to the smaller of its full width and this cap.
constexpr int kWidestTable = 1200; ///< beyond it (ten traits with long names) the table scrolls

// The kinds a standard row's combo offers, in this order; Custom is not among them, so a custom
// row gets a single fixed entry instead.
const SourceKind kStandardKinds[] = {SourceKind::Own,      SourceKind::Dam,      SourceKind::Sire,
                                     SourceKind::FullSibs, SourceKind::HalfSibs, SourceKind::Progeny};

// Pairs an index kind with the text of its entry in the kind combo; the kind is stored as the
// item's data.
struct KindLabel {
    IndexKind kind;
    const char *text;
};

// Order of the kind combo's entries; the first, General, is the current one when the dialog opens.
const KindLabel kKinds[] = {
    {IndexKind::General, "General Selection Index"},
    {IndexKind::CompletelyRestricted, "Completely Restricted Selection Index"},
    {IndexKind::PartiallyRestricted, "Partially Restricted Selection Index"},
    {IndexKind::DesiredGain, "Selection Index with Desired Genetic Gain"},
};

// Turns off auto-default so that a button with focus does not take Enter away from the one set as
// default (Construct).
QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// A cell widget centred in its cell, as a check box in a table should be.
QWidget *centred(QWidget *widget)
{
    // The holder, not the check box, becomes the cell widget, so Row keeps its own pointers to the
    // check boxes for reading them back.
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget, 0, Qt::AlignCenter);
    return holder;
}

// Joins each trait's number and name with commas, e.g. traits {2, 5} give "2 <name of 2>, 5 <name
// of 5>", with the names taken from traitNameOrDefault.
QString numberList(const std::vector<int> &traits, const QStringList &names)
{
    QStringList labels;
    for (int trait : traits)
        labels.append(QStringLiteral("%1 %2").arg(trait).arg(traitNameOrDefault(names, trait)));
    return labels.join(QStringLiteral(", "));
}

} // namespace

SourcesDialog::SourcesDialog(DialogService &dialogs, IndexWindowModel &window, SourcesRequest start, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_window(window), m_start(std::move(start))
{
    setObjectName(QStringLiteral("dlgSources"));
    setWindowTitle(kTitle);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(createDataSetSummary());
    layout->addWidget(createSourcesBox(), 1);
    layout->addWidget(createCommonEnvironmentBox());
    layout->addWidget(createKindRow());
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton *constructButton = button(QStringLiteral("cmdConstruct"), QStringLiteral("&Construct"), this);
    constructButton->setDefault(true);
    QPushButton *close = button(QStringLiteral("cmdClose"), QStringLiteral("C&lose"), this);
    buttons->addWidget(constructButton);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(constructButton, &QPushButton::clicked, this, &SourcesDialog::construct);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // One Own row for one animal recording the objective traits; it is added before the width is
    // measured so that the columns fit real contents.
    addSource(SourceKind::Own, 1, m_start.objectiveTraits);
    // Every column in view, the common environment's too: a table that
    // scrolls sideways hides the traits a breeder is to check.
    m_table->resizeColumnsToContents();
    // Full width is the header length plus the frame on both sides plus a vertical scroll bar, so
    // the columns still fit once rows overflow; e.g. a 900-pixel header, 1-pixel frames and a
    // 16-pixel bar give 918, which is under the cap.
    const int tableWidth = m_table->horizontalHeader()->length() + 2 * m_table->frameWidth()
        + m_table->verticalScrollBar()->sizeHint().width();
    m_table->setMinimumWidth(std::min(tableWidth, kWidestTable));
    // At least 720 × 520, and larger if the layout asks for more.
    resize(sizeHint().expandedTo(QSize(720, 520)));
}

// One line from the start request: the objective traits by number and name, the economic weight of
// each objective trait and the selection intensity, each number given to significant digits in the
// window's locale.
QWidget *SourcesDialog::createDataSetSummary()
{
    const TraitMatrixData &data = m_start.data;
    QStringList weights;
    for (int trait : m_start.objectiveTraits)
        weights.append(EstimateNumberFormat(m_window.locale()).significant(data.economicWeights(trait, 1)));
    auto *label = new QLabel(QStringLiteral("From the Index window — objective: %1; economic weights: %2; "
                                            "intensity: %3")
                                 .arg(numberList(m_start.objectiveTraits, data.traitNames), weights.join(QStringLiteral("; ")),
                                      EstimateNumberFormat(m_window.locale()).significant(data.selectionIntensity)),
                             this);
    label->setObjectName(QStringLiteral("lblDataSet"));
    label->setWordWrap(true);
    return label;
}

QWidget *SourcesDialog::createSourcesBox()
{
    auto *box = new QGroupBox(QStringLiteral("Sources of information"), this);
    auto *layout = new QVBoxLayout(box);
    const int n = m_start.data.traitCount;
    // n + 3 columns: Source, Relatives, one column per trait (trait k in column 1 + k), and the
    // common environment last, in column n + 2.
    m_table = new QTableWidget(0, n + 3, box);
    m_table->setObjectName(QStringLiteral("tblSources"));
    m_table->setAccessibleName(QStringLiteral("Sources of information"));
    QStringList headings = {QStringLiteral("Source"), QStringLiteral("Relatives (n)")};
    for (int k = 1; k <= n; ++k)
        headings.append(traitNameOrDefault(m_start.data.traitNames, k));
    headings.append(QStringLiteral("Common environment"));
    m_table->setHorizontalHeaderLabels(headings);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Columns size to their contents, so the constructor's width calculation sees the widest cell
    // and heading.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setVisible(false);
    layout->addWidget(m_table);
    auto *row = new QHBoxLayout;
    QPushButton *add = button(QStringLiteral("cmdAddSource"), QStringLiteral("&Add Source"), box);
    QPushButton *remove = button(QStringLiteral("cmdRemoveSource"), QStringLiteral("&Remove Source"), box);
    QPushButton *open = button(QStringLiteral("cmdOpenSources"), QStringLiteral("&Open Sources File..."), box);
    row->addWidget(add);
    row->addWidget(remove);
    row->addStretch(1);
    row->addWidget(open);
    layout->addLayout(row);
    auto *note = new QLabel(QStringLiteral("Check the traits recorded on each source. Relationships are those of an "
                                           "outbred population with unrelated mates; custom sources come from a "
                                           "sources file."),
                            box);
    note->setWordWrap(true);
    layout->addWidget(note);
    // Add Source always starts a Dam row for one relative recording the objective traits;
    // kindChanged then applies Dam's own n and environment.
    connect(add, &QPushButton::clicked, this, [this] { addSource(SourceKind::Dam, 1, m_start.objectiveTraits); });
    connect(remove, &QPushButton::clicked, this, &SourcesDialog::removeSource);
    connect(open, &QPushButton::clicked, this, &SourcesDialog::openSourcesFile);
    return box;
}

// One c² box per trait, from 0 to 1 in steps of 0.01 with three decimals, five traits to a grid
// row. Trait k goes to row (k − 1) / 5, with its label in column 2·((k − 1) % 5) and its box
// beside it; e.g. trait 7 lands in row 1, label column 2, box column 3. m_c2 keeps the boxes in
// trait order for commonEnvironment.
QWidget *SourcesDialog::createCommonEnvironmentBox()
{
    auto *box = new QGroupBox(QStringLiteral("Common environment of littermates: c² (share of phenotypic variance)"),
                              this);
    auto *layout = new QGridLayout(box);
    for (int k = 1; k <= m_start.data.traitCount; ++k) {
        auto *label = new QLabel(traitNameOrDefault(m_start.data.traitNames, k), box);
        auto *spin = new QDoubleSpinBox(box);
        spin->setObjectName(QStringLiteral("spnC2_%1").arg(k));
        spin->setAccessibleName(QStringLiteral("c² of %1").arg(label->text()));
        spin->setLocale(m_window.locale());
        spin->setRange(0.0, 1.0);
        spin->setDecimals(3);
        spin->setSingleStep(0.01);
        label->setBuddy(spin);
        const int column = (k - 1) % 5;
        const int row = (k - 1) / 5;
        layout->addWidget(label, row, 2 * column);
        layout->addWidget(spin, row, 2 * column + 1);
        m_c2.push_back(spin);
    }
    return box;
}

QWidget *SourcesDialog::createKindRow()
{
    auto *holder = new QWidget(this);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(QStringLiteral("&Index:"), holder);
    // The combo stores each IndexKind as an int in the item data, and construct casts it back.
    m_kind = new QComboBox(holder);
    m_kind->setObjectName(QStringLiteral("cboKind"));
    m_kind->setAccessibleName(QStringLiteral("Kind of index"));
    for (const KindLabel &kind : kKinds)
        m_kind->addItem(QLatin1String(kind.text), static_cast<int>(kind.kind));
    label->setBuddy(m_kind);
    layout->addWidget(label);
    layout->addWidget(m_kind, 1);
    return holder;
}

void SourcesDialog::addSource(SourceKind kind, int n, const std::vector<int> &traits)
{
    // The row starts from InformationSource::standard for that kind.
    addRow(InformationSource::standard(kind, n, traits));
}

void SourcesDialog::addRow(const InformationSource &source)
{
    // Appends a table row and its Row together, so m_rows[r] and table row r always describe the
    // same source.
    const int r = m_table->rowCount();
    m_table->insertRow(r);
    Row row;
    row.kind = new QComboBox;
    // A custom row has one disabled entry and keeps the whole source in row.custom, because its
    // name and other fields live in no control.
    if (source.kind == SourceKind::Custom) {
        row.kind->addItem(QStringLiteral("custom: ") + source.name);
        row.kind->setEnabled(false);
        row.custom = source;
    } else {
        for (SourceKind kind : kStandardKinds)
            row.kind->addItem(sourceKindName(kind), static_cast<int>(kind));
        // For a standard row the item data hold the kind, and findData selects the source's kind.
        row.kind->setCurrentIndex(row.kind->findData(static_cast<int>(source.kind)));
    }
    m_table->setCellWidget(r, 0, row.kind);
    row.n = new QSpinBox;
    row.n->setRange(1, kMaxRelatives);
    row.n->setValue(source.n);
    m_table->setCellWidget(r, 1, row.n);
    for (int k = 1; k <= m_start.data.traitCount; ++k) {
        auto *check = new QCheckBox;
        // Trait k is checked when the source lists k; a listed trait above traitCount gets no box
        // and so is missing from what sources() rebuilds.
        check->setChecked(std::find(source.traits.begin(), source.traits.end(), k) != source.traits.end());
        m_table->setCellWidget(r, 1 + k, centred(check));
        row.traits.push_back(check);
    }
    row.commonEnvironment = new QCheckBox;
    row.commonEnvironment->setChecked(source.commonEnvironment);
    m_table->setCellWidget(r, m_start.data.traitCount + 2, centred(row.commonEnvironment));
    m_rows.push_back(row);
    // The Row is pushed into m_rows before naming it and before running the kind handler, since
    // both index m_rows by r.
    nameRow(r);
    connect(row.n, &QSpinBox::valueChanged, this, &SourcesDialog::describeCells);
    for (QCheckBox *check : row.traits)
        connect(check, &QCheckBox::toggled, this, &SourcesDialog::describeCells);
    connect(row.commonEnvironment, &QCheckBox::toggled, this, &SourcesDialog::describeCells);
    // The lambda finds its row by comparing combo pointers rather than capturing r, because
    // removing a row above shifts this row's index.
    QComboBox *combo = row.kind;
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] {
        for (size_t k = 0; k < m_rows.size(); ++k)
            if (m_rows[k].kind == combo)
                kindChanged(static_cast<int>(k));
        describeCells();
    });
    // Applies the kind's own n and common environment (a custom row is left as given); this can
    // overwrite the source's values, which setSources restores afterwards.
    kindChanged(r);
    m_table->selectRow(r);
    describeCells();
}

// The names of row r's controls, by its number: set again when a row above
// it is removed, so the names say the row it is.
void SourcesDialog::nameRow(int r)
{
    const Row &row = m_rows[static_cast<size_t>(r)];
    row.kind->setObjectName(QStringLiteral("cboSource_%1").arg(r + 1));
    row.kind->setAccessibleName(QStringLiteral("Source %1").arg(r + 1));
    row.n->setObjectName(QStringLiteral("spnRelatives_%1").arg(r + 1));
    row.n->setAccessibleName(QStringLiteral("Relatives of source %1").arg(r + 1));
    // Trait boxes are named by row number r + 1 and trait number k, both counted from 1; e.g. row
    // 0's box for trait 3 is chkTrait_1_3.
    for (size_t t = 0; t < row.traits.size(); ++t) {
        const int k = static_cast<int>(t) + 1;
        row.traits[t]->setObjectName(QStringLiteral("chkTrait_%1_%2").arg(r + 1).arg(k));
        row.traits[t]->setAccessibleName(
            QStringLiteral("Source %1 records %2").arg(r + 1).arg(traitNameOrDefault(m_start.data.traitNames, k)));
    }
    row.commonEnvironment->setObjectName(QStringLiteral("chkCommon_%1").arg(r + 1));
    row.commonEnvironment->setAccessibleName(QStringLiteral("Source %1 shares a common environment").arg(r + 1));
}

// The table's cells hold controls, which a screen reader exploring the
// table does not reach: each cell also says in words what its control
// holds ("full-sibs", "6", "recorded", "not recorded").
void SourcesDialog::describeCells()
{
    // Creates the item behind a cell widget on first use, enabled and selectable but not editable;
    // after that only its accessible text changes.
    const auto describe = [this](int r, int c, const QString &text) {
        QTableWidgetItem *item = m_table->item(r, c);
        if (!item) {
            item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_table->setItem(r, c, item);
        }
        item->setData(Qt::AccessibleTextRole, text);
    };
    const auto state = [](const QCheckBox *check, const QString &yes, const QString &no) {
        // A disabled box, such as the common environment of a one-animal kind, reads "does not
        // apply" whatever its check state.
        return check->isEnabled() ? (check->isChecked() ? yes : no) : QStringLiteral("does not apply");
    };
    for (size_t k = 0; k < m_rows.size(); ++k) {
        const Row &row = m_rows[k];
        const int r = static_cast<int>(k);
        describe(r, 0, row.kind->currentText());
        describe(r, 1, QString::number(row.n->value()));
        for (size_t t = 0; t < row.traits.size(); ++t)
            describe(r, 2 + static_cast<int>(t),
                     state(row.traits[t], QStringLiteral("recorded"), QStringLiteral("not recorded")));
        // The common-environment cell comes after the trait cells, in column 2 + the number of
        // traits.
        describe(r, 2 + static_cast<int>(row.traits.size()),
                 state(row.commonEnvironment, QStringLiteral("shared"), QStringLiteral("not shared")));
    }
}

// One animal has n = 1; the common environment starts as the kind's own.
void SourcesDialog::kindChanged(int r)
{
    Row &row = m_rows[static_cast<size_t>(r)];
    // A custom row's combo carries no kind data, so the row is never reinterpreted as a standard
    // kind.
    if (row.custom)
        return;
    const auto kind = static_cast<SourceKind>(row.kind->currentData().toInt());
    const bool one = StandardRelationships::isOneAnimal(kind);
    // A one-animal kind is pinned to n = 1. A group kind left at 1 takes a starting size:
    // full-sibs 6, half-sibs 40, any other kind 20. Any other n is kept, e.g. 12 half-sibs
    // switched to progeny stays 12.
    if (one)
        row.n->setValue(1);
    else if (row.n->value() == 1)
        row.n->setValue(kind == SourceKind::FullSibs ? 6 : kind == SourceKind::HalfSibs ? 40 : 20);
    row.n->setEnabled(!one);
    row.commonEnvironment->setChecked(StandardRelationships::commonEnvironmentWithin(kind));
    // For one animal both n and the environment are greyed, which describeCells reports as "does
    // not apply".
    row.commonEnvironment->setEnabled(!one);
}

void SourcesDialog::removeSource()
{
    // Does nothing when no row is current; otherwise removes the row from the table and from
    // m_rows together.
    const int r = m_table->currentRow();
    if (r < 0 || r >= static_cast<int>(m_rows.size()))
        return;
    m_table->removeRow(r);
    m_rows.erase(m_rows.begin() + r);
    // Rows below shift up by one, so their controls are renamed to match their new numbers.
    for (int below = r; below < static_cast<int>(m_rows.size()); ++below)
        nameRow(below);
    describeCells();
}

void SourcesDialog::setSources(const SourceSet &sources)
{
    // Clears both the table and the rows, and keeps the set in m_loaded for the relationships that
    // sources() copies later.
    m_table->setRowCount(0);
    m_rows.clear();
    m_loaded = sources;
    for (const InformationSource &source : sources.sources())
        addRow(source);
    // addRow starts each standard row with the kind's own n and environment;
    // the file's values win.
    for (int s = 0; s < sources.count(); ++s) {
        Row &row = m_rows[static_cast<size_t>(s)];
        row.n->setValue(sources.source(s).n);
        row.commonEnvironment->setChecked(sources.source(s).commonEnvironment);
    }
    // Leaves no row selected after loading, although addRow selected each row in turn.
    m_table->clearSelection();
}

void SourcesDialog::openSourcesFile()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Open Sources File");
    request.filters = {QStringLiteral("Sources File (*.csv *.txt)"), QStringLiteral("All Files (*)")};
    const QString path = m_dialogs.openFileName(this, request);
    // A cancelled file dialog returns an empty path and changes nothing; a file that
    // SourcesFile::read refuses is told as a warning and leaves the rows as they were.
    if (path.isEmpty())
        return;
    SourcesRefusal refusal;
    // The file is read against the data set's trait names, one name for each trait up to
    // traitCount.
    const std::optional<SourceSet> sources = SourcesFile::read(
        path, traitNamesOrDefault(m_start.data.traitNames, m_start.data.traitCount), &refusal);
    if (!sources) {
        tell(refusal.text, true);
        return;
    }
    setSources(*sources);
}

std::vector<int> SourcesDialog::checkedTraits(const Row &row) const
{
    std::vector<int> traits;
    // Box k, counted from 0, stands for trait k + 1, so the result lists 1-based trait numbers in
    // ascending order.
    for (size_t k = 0; k < row.traits.size(); ++k)
        if (row.traits[k]->isChecked())
            traits.push_back(static_cast<int>(k) + 1);
    return traits;
}

SourceSet SourcesDialog::sources() const
{
    SourceSet set;
    for (const Row &row : m_rows) {
        // A custom row starts from its stored source and a standard row from
        // InformationSource::standard with n 1 and no traits; both then take n, traits and
        // environment from the controls.
        InformationSource source = row.custom ? *row.custom
                                              : InformationSource::standard(
                                                    static_cast<SourceKind>(row.kind->currentData().toInt()), 1, {});
        source.n = row.n->value();
        source.traits = checkedTraits(row);
        source.commonEnvironment = row.commonEnvironment->isChecked();
        set.add(source);
    }
    // For each pair in which at least one source is custom and both names appear in the last
    // loaded file, the file's relationship between them, when it has one, is copied to the new
    // set; a pair of two standard sources gets nothing here.
    for (int s = 0; s < set.count(); ++s)
        for (int t = s + 1; t < set.count(); ++t) {
            const int ls = m_loaded.indexOf(set.source(s).name);
            const int lt = m_loaded.indexOf(set.source(t).name);
            if (ls >= 0 && lt >= 0 && (set.source(s).kind == SourceKind::Custom
                                       || set.source(t).kind == SourceKind::Custom))
                if (const std::optional<double> q = m_loaded.relationship(ls, lt))
                    set.setRelationship(set.source(s).name, set.source(t).name, *q);
        }
    return set;
}

std::vector<double> SourcesDialog::commonEnvironment() const
{
    std::vector<double> c2;
    // One value per trait, in trait order, as the boxes show it.
    for (const QDoubleSpinBox *spin : m_c2)
        c2.push_back(spin->value());
    return c2;
}

void SourcesDialog::construct()
{
    // Works on a copy, so the sources and C of one construction never change m_start.
    SourcesRequest request = m_start;
    request.sources = sources();
    // C is derived from P, the c² values and an identity matrix of the trait count's size; the
    // matrix is filled from index 1.
    Matrix identity(request.data.traitCount, request.data.traitCount);
    for (int k = 1; k <= identity.rows(); ++k)
        identity(k, k) = 1.0;
    request.C = SourcesRequest::commonEnvironmentCovariances(request.data.P, commonEnvironment(), identity);
    const auto kind = static_cast<IndexKind>(m_kind->currentData().toInt());
    QString why;
    try {
        // A refusal comes back as no result with its reason in why, and arithmetic faults come as
        // exceptions caught below; in each case a warning is shown and the dialog stays open.
        const std::optional<SourcesConstruction> built = SourcesConstruction::construct(request, kind, &why);
        if (!built) {
            tell(QStringLiteral("No index: ") + why + QLatin1Char('.'), true);
            return;
        }
        // On success the report is appended first, then constructed is emitted, then the
        // completion note is shown.
        m_window.firstResultDocument().appendText(SourcesReport::compose(SectionStyle::of(m_window), request, *built));
        emit constructed(*built);
        tell(QStringLiteral("Construction of the index on the information of relatives completed") + kCrLf + kCrLf
                 + QStringLiteral("Check Result window to view the result"),
             false);
    } catch (const SingularSystemError &) {
        // A singular bordered system is reported as restrictions the sources cannot meet; any
        // other ZevError is reported by its description.
        tell(QStringLiteral("The restrictions cannot be met with these sources: the bordered system cannot be "
                            "inverted."),
             true);
    } catch (const ZevError &error) {
        tell(QStringLiteral("Run-time error: ") + error.description(), true);
    }
}

void SourcesDialog::tell(const QString &text, bool warning)
{
    // Every message carries the dialog's title; warning selects the warning icon, otherwise the
    // information icon is used.
    Message message;
    message.title = kTitle;
    message.text = text;
    message.icon = warning ? MessageIcon::Warning : MessageIcon::Information;
    m_dialogs.message(this, message);
}

} // namespace zev

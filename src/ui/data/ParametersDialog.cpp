/*
 * Collects the genetic parameters: the number of traits, whether spreads are standard deviations
 * or variances, a table of name, spread and heritability per trait, and a phenotypic and a genetic
 * correlation grid. Open reads a parameters file and fills the controls through setParameters. OK
 * reads the controls through readControls, which runs readTraits and then readCorrelations for
 * each grid. The first bad cell is refused with a message, made current and given the focus. Only
 * values that pass are put through the data checks, and only if those allow them is the result
 * stored and the dialog closed.
 */
#include "ParametersDialog.h"

#include "DataChecksQuestion.h"
#include "MatrixGridView.h"
#include "common/NumberText.h"
#include "common/Traits.h"
#include "dataset/ParameterChecks.h"
#include "dataset/ParametersDataSet.h"
#include "dataset/ParametersFile.h"
#include "ui/shell/AccessibleComboBox.h"
#include "ui/shell/DialogService.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zev {

namespace {

// The columns of the trait table.
enum TraitColumn { NameColumn = 0, SpreadColumn = 1, HeritabilityColumn = 2 };

// The dialog opens with two trait rows and 1s on the first two diagonals.
constexpr int kStartingTraits = 2;

QLabel *buddyLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // The label's mnemonic moves focus to its buddy.
    label->setBuddy(buddy);
    return label;
}

QString quoted(const QString &text)
{
    // Names and texts are quoted so that empty or space-padded values stay visible in messages.
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

ParametersDialog::ParametersDialog(DialogService &dialogs, FileDialogRequest &fileDialog, const QLocale &locale,
                                   QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_fileDialog(fileDialog), m_locale(locale)
{
    setObjectName(QStringLiteral("frmParameters"));
    // The same title heads every refusal message.
    setWindowTitle(title());
    // The list of spreads is announced by its name, not by its chosen item.
    AccessibleComboBox::install();
    createControls();
    // This needs the table and grids from createControls.
    setTraitCount(kStartingTraits);
}

ParametersDialog::~ParametersDialog()
{
    // The views draw the grids, which are members: let them go first.
    delete m_grdPhenotypic;
    delete m_grdGenetic;
}

QString ParametersDialog::title()
{
    return QStringLiteral("Enter Parameters");
}

void ParametersDialog::createControls()
{
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    m_spnTraits = new QSpinBox(this);
    m_spnTraits->setObjectName(QStringLiteral("spnTraits"));
    m_spnTraits->setAccessibleName(QStringLiteral("Number of traits"));
    // The highest trait count equals the grids' size, so every trait has a row and a column.
    m_spnTraits->setRange(1, kMaxTraits);
    m_cboSpread = new QComboBox(this);
    m_cboSpread->setObjectName(QStringLiteral("cboSpread"));
    m_cboSpread->setAccessibleName(QStringLiteral("Phenotypic spread given as"));
    m_cboSpread->addItems({QStringLiteral("Standard deviations"), QStringLiteral("Variances")});
    m_cmdOpen = new QPushButton(QStringLiteral("&Open..."), this);
    m_cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    m_cmdOpen->setAccessibleName(QStringLiteral("Open a parameters file"));
    m_cmdOpen->setToolTip(QStringLiteral("Reads a comma-separated parameters file: trait,sd,h2, one line per trait, "
                                         "then the phenotypic and the genetic correlations"));
    // Without auto-default, the Open button does not become the default button that Enter presses
    // while it has the focus.
    m_cmdOpen->setAutoDefault(false);
    top->addWidget(buddyLabel(QStringLiteral("&Number of traits:"), m_spnTraits, this));
    top->addWidget(m_spnTraits);
    top->addSpacing(16);
    top->addWidget(buddyLabel(QStringLiteral("Phenotypic &spread given as:"), m_cboSpread, this));
    top->addWidget(m_cboSpread);
    top->addStretch(1);
    top->addWidget(m_cmdOpen);
    layout->addLayout(top);

    auto *body = new QHBoxLayout;
    auto *traitColumn = new QVBoxLayout;
    // The table starts with no rows; setTraitCount adds them.
    m_grdTraits = new QTableWidget(0, 3, this);
    m_grdTraits->setObjectName(QStringLiteral("grdTraits"));
    m_grdTraits->setAccessibleName(QStringLiteral("Traits: name, phenotypic spread and heritability"));
    // Tab leaves the table instead of stepping through its cells.
    m_grdTraits->setTabKeyNavigation(false);
    m_grdTraits->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // The whole table in view, its columns as wide as what they hold (see
    // fitTraitColumns); the correlation grids take the room left.
    m_grdTraits->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grdTraits->horizontalHeader()->setStretchLastSection(false);
    // The table's width is fixed by fitTraitColumns; it grows only in height.
    m_grdTraits->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    traitColumn->addWidget(buddyLabel(QStringLiteral("&Traits:"), m_grdTraits, this));
    traitColumn->addWidget(m_grdTraits, 1);
    auto *hint = new QLabel(QStringLiteral("Type a correlation once: the grids write its mirror cell. "
                                           "The diagonals are 1."),
                            this);
    hint->setWordWrap(true);
    traitColumn->addWidget(hint);
    body->addLayout(traitColumn, 0);

    auto *grids = new QVBoxLayout;
    // Wide enough for the two-digit row number 10 plus a margin.
    const int headingWidth = fontMetrics().horizontalAdvance(QStringLiteral("00")) + 12;
    const auto addGrid = [&](MatrixGrid &grid, const char *name, const QString &caption) {
        auto *view = new MatrixGridView(grid, this);
        view->setObjectName(QLatin1String(name));
        // The accessible name drops the '&' mnemonic marker.
        view->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
        view->setHeadingColumnWidth(headingWidth);
        grids->addWidget(buddyLabel(caption, view, this));
        grids->addWidget(view, 1);
        return view;
    };
    m_grdPhenotypic = addGrid(m_gridPhenotypic, "grdPhenotypic", QStringLiteral("&Phenotypic correlations"));
    m_grdGenetic = addGrid(m_gridGenetic, "grdGenetic", QStringLiteral("&Genetic correlations"));
    body->addLayout(grids, 1);
    layout->addLayout(body, 1);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    m_buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(m_buttons);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &ParametersDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &ParametersDialog::reject);
    connect(m_cmdOpen, &QPushButton::clicked, this, &ParametersDialog::cmdOpen_Click);
    // Each change of the spin box resizes the table and adjusts the diagonals.
    connect(m_spnTraits, &QSpinBox::valueChanged, this, &ParametersDialog::setTraitCount);
    connect(m_cboSpread, &QComboBox::currentIndexChanged, this, &ParametersDialog::showSpreadHeading);
    // Each edit of a table item refreshes the grids' tool-tips and then refits the columns.
    connect(m_grdTraits, &QTableWidget::itemChanged, this, &ParametersDialog::showTraitNames);
    connect(m_grdTraits, &QTableWidget::itemChanged, this, &ParametersDialog::fitTraitColumns);
    // Sets the initial column headings, which also fits the columns.
    showSpreadHeading();

    // Tab moves from the top controls through the table and both grids to the buttons.
    setTabOrder(m_spnTraits, m_cboSpread);
    setTabOrder(m_cboSpread, m_cmdOpen);
    setTabOrder(m_cmdOpen, m_grdTraits);
    setTabOrder(m_grdTraits, m_grdPhenotypic);
    setTabOrder(m_grdPhenotypic, m_grdGenetic);
    setTabOrder(m_grdGenetic, m_buttons);
    resize(1100, 600);
}

// The trait table has a row per trait; the grids keep all ten rows, as the
// P and G grids do, and get a 1 on the diagonal of each trait.
void ParametersDialog::setTraitCount(int n)
{
    // When called with a count the spin box does not show, setValue re-enters through valueChanged
    // and does the work there, and this call stops. The spin box clamps n to its range first.
    if (m_spnTraits->value() != n) {
        m_spnTraits->setValue(n); // calls back with the same n
        return;
    }
    // Shrinking drops the rows beyond n along with their text; the rows that remain keep theirs.
    m_grdTraits->setRowCount(n);
    for (int row = 0; row < n; ++row)
        for (int column = NameColumn; column <= HeritabilityColumn; ++column)
            if (!m_grdTraits->item(row, column))
                m_grdTraits->setItem(row, column, new QTableWidgetItem);
    for (MatrixGrid *grid : {&m_gridPhenotypic, &m_gridGenetic}) {
        for (int k = 1; k <= MatrixGrid::kSize; ++k) {
            // Example: going from 3 traits to 2 empties a "1" in cell (3, 3), but leaves a typed
            // "0.9" there. Off-diagonal cells are never touched.
            if (k <= n && grid->cell(k, k).isEmpty())
                grid->setCell(k, k, QStringLiteral("1"));
            else if (k > n && grid->cell(k, k) == QLatin1String("1"))
                grid->setCell(k, k, QString());
        }
    }
    // The tool-tip names follow the new number of rows.
    showTraitNames();
}

void ParametersDialog::showSpreadHeading()
{
    // Index 1 is "Variances", the second item added.
    const PhenotypicSpread spread =
        m_cboSpread->currentIndex() == 1 ? PhenotypicSpread::Variance : PhenotypicSpread::StandardDeviation;
    QString spreadHeading = ParameterChecks::spreadName(spread);
    // The spread name is capitalised for the heading.
    spreadHeading[0] = spreadHeading[0].toUpper();
    m_grdTraits->setHorizontalHeaderLabels({QStringLiteral("Trait"), spreadHeading, QStringLiteral("Heritability h²")});
    // A new heading can be wider than the column, so the columns are refitted.
    fitTraitColumns();
}

// Each column of the trait table as wide as its widest entry or heading,
// and at least as wide as a typical one, so a long trait name or a number
// at full precision shows whole; the table is as wide as its columns.
void ParametersDialog::fitTraitColumns()
{
    const QFontMetrics metrics = m_grdTraits->fontMetrics();
    // Two characters' width plus eight pixels of padding per column.
    const int padding = metrics.horizontalAdvance(QStringLiteral("xx")) + 8;
    // The typical texts set each column's least width, for a name, a spread and a heritability.
    const QString typical[] = {QStringLiteral("Protein yield (kg)"), QStringLiteral("0.000000"),
                               QStringLiteral("0.000000")};
    int width = 0;
    for (int column = NameColumn; column <= HeritabilityColumn; ++column) {
        const QTableWidgetItem *heading = m_grdTraits->horizontalHeaderItem(column);
        // The widest of the typical text, the heading and every entry in the column.
        int widest = std::max(
            metrics.horizontalAdvance(typical[column]),
            m_grdTraits->horizontalHeader()->fontMetrics().horizontalAdvance(heading ? heading->text() : QString()));
        for (int row = 0; row < m_grdTraits->rowCount(); ++row) {
            if (const QTableWidgetItem *item = m_grdTraits->item(row, column))
                widest = std::max(widest, metrics.horizontalAdvance(item->text()));
        }
        m_grdTraits->setColumnWidth(column, widest + padding);
        width += widest + padding;
    }
    // The row numbers up to 10 and room for a vertical scroll bar.
    m_grdTraits->setFixedWidth(width + metrics.horizontalAdvance(QStringLiteral("10")) + 16
                               + m_grdTraits->verticalScrollBar()->sizeHint().width() + 2 * m_grdTraits->frameWidth());
}

// The grids' headings name the traits in their tool-tips.
void ParametersDialog::showTraitNames()
{
    QStringList names;
    for (int row = 0; row < m_grdTraits->rowCount(); ++row) {
        const QTableWidgetItem *item = m_grdTraits->item(row, NameColumn);
        // Missing items give empty names, so list index k − 1 stays trait k.
        names.append(item ? item->text().trimmed() : QString());
    }
    m_grdPhenotypic->setTraitNames(names);
    m_grdGenetic->setTraitNames(names);
}

QString ParametersDialog::number(double value) const
{
    // A non-finite value shows as an empty cell, which readTraits or readCorrelations refuses as
    // empty.
    return std::isfinite(value) ? NumberText(m_locale).toText(value) : QString();
}

void ParametersDialog::setParameters(const GeneticParameters &parameters)
{
    const int n = parameters.traitCount();
    // The spread is set first; the index change updates the spread heading.
    m_cboSpread->setCurrentIndex(parameters.spread == PhenotypicSpread::Variance ? 1 : 0);
    // After this call, rows 1..n and their items exist.
    setTraitCount(n);
    for (int k = 1; k <= n; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        // Traits beyond the given names get an empty name.
        const QString name = k <= parameters.traitNames.size() ? parameters.traitNames[k - 1] : QString();
        m_grdTraits->item(k - 1, NameColumn)->setText(name);
        m_grdTraits->item(k - 1, SpreadColumn)->setText(number(parameters.spreads[i]));
        m_grdTraits->item(k - 1, HeritabilityColumn)->setText(number(parameters.heritabilities[i]));
    }
    // Pairs each grid with the matrix it is filled from.
    const struct {
        MatrixGrid &grid;
        const Matrix &values;
    } grids[] = {{m_gridPhenotypic, parameters.phenotypicCorrelations},
                 {m_gridGenetic, parameters.geneticCorrelations}};
    for (const auto &g : grids) {
        // clearAll removes old values, including the diagonal 1s and any cells beyond n. Only the
        // n × n block is then written, so larger cells stay empty.
        g.grid.clearAll();
        for (int j = 1; j <= n; ++j)
            for (int k = 1; k <= n; ++k)
                g.grid.setCell(j, k, number(g.values(j, k)));
        // clearAll left the whole area selected; this collapses the selection to (1, 1).
        g.grid.setCurrentCell(1, 1);
    }
}

void ParametersDialog::cmdOpen_Click()
{
    m_fileDialog.filters = QStringList{QStringLiteral("Parameters (*.csv *.txt)"), QStringLiteral("All Files (*)")};
    // Reset so that values left in the request from an earlier use do not apply here.
    m_fileDialog.selectedFilter.clear();
    m_fileDialog.defaultSuffix.clear();
    const QString path = m_dialogs.openFileName(this, m_fileDialog);
    // An empty path means no file was chosen, and nothing changes.
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // The folder is the session's (SessionFolderDialogs); the name is kept.
    m_fileDialog.fileName = info.fileName();
    ParametersRefusal refusal;
    const std::optional<GeneticParameters> parameters = ParametersFile::read(path, &refusal);
    if (!parameters) {
        const QString text = refusal.line == 0 ? refusal.text : info.fileName() + QStringLiteral(", ") + refusal.text;
        m_dialogs.message(this, Message{title(), text, MessageIcon::Critical, MessageButtons::Ok});
        // On a refusal the controls keep what they held.
        return;
    }
    setParameters(*parameters);
}

void ParametersDialog::accept()
{
    // readControls has already shown any refusal; the dialog stays open.
    std::optional<GeneticParameters> parameters = readControls();
    if (!parameters)
        return;
    // Each value is within its limits; the data checks judge them together.
    if (!dataChecksAllow(this, m_dialogs, parametersDataSet(*parameters, m_locale), m_locale,
                         enterParametersAnywayQuestion))
        return;
    // The parameters are stored only after both the per-value checks and the data checks have
    // passed.
    m_parameters = std::move(parameters);
    QDialog::accept();
}

std::optional<GeneticParameters> ParametersDialog::readControls()
{
    // Sized for the shown number of traits, so the matrices and lists match n.
    GeneticParameters parameters(m_spnTraits->value());
    parameters.spread =
        m_cboSpread->currentIndex() == 1 ? PhenotypicSpread::Variance : PhenotypicSpread::StandardDeviation;
    // Short-circuiting stops at the first refusal: traits first, then phenotypic, then genetic, so
    // only one message appears.
    if (!readTraits(parameters)
        || !readCorrelations(m_gridPhenotypic, m_grdPhenotypic, QStringLiteral("Phenotypic correlations"),
                             QStringLiteral("phenotypic correlation"), parameters.phenotypicCorrelations)
        || !readCorrelations(m_gridGenetic, m_grdGenetic, QStringLiteral("Genetic correlations"),
                             QStringLiteral("genetic correlation"), parameters.geneticCorrelations))
        return std::nullopt;
    return parameters;
}

bool ParametersDialog::readTraits(GeneticParameters &parameters)
{
    const NumberText numbers(m_locale);
    const int n = parameters.traitCount();
    const QString spread = ParameterChecks::spreadName(parameters.spread);
    for (int k = 1; k <= n; ++k) {
        const int row = k - 1;
        const QString name = m_grdTraits->item(row, NameColumn)->text().trimmed();
        // The trait number of an earlier identical name, 1-based. For example, with names "Milk",
        // "Fat", "Milk", trait 3 is refused as trait 1's name.
        const int earlier = static_cast<int>(parameters.traitNames.indexOf(name)) + 1;
        // Empty names may repeat.
        if (!name.isEmpty() && earlier > 0)
            return refuseTraitCell(row, NameColumn,
                                   QStringLiteral("the name %1 is trait %2's too").arg(quoted(name)).arg(earlier));
        parameters.traitNames.append(name);
        const QString label =
            name.isEmpty() ? QStringLiteral("trait %1").arg(k) : QStringLiteral("trait %1 (%2)").arg(k).arg(name);
        // References into parameters, so writing cell.value fills spreads or heritabilities for
        // this trait.
        const struct {
            int column;
            QString what;
            double &value;
        } cells[] = {
            {SpreadColumn, QStringLiteral("the %1 of %2").arg(spread, label), parameters.spreads[row]},
            {HeritabilityColumn, QStringLiteral("the heritability of %1").arg(label), parameters.heritabilities[row]}};
        for (const auto &cell : cells) {
            const QString text = m_grdTraits->item(row, cell.column)->text();
            // A cell that is not a number is refused as empty when it holds only spaces, otherwise
            // with its text quoted.
            if (!numbers.isNumeric(text))
                return refuseTraitCell(row, cell.column,
                                       cell.what
                                           + (text.trimmed().isEmpty()
                                                  ? QStringLiteral(" is empty")
                                                  : QStringLiteral(" is %1, not a number").arg(quoted(text))));
            cell.value = numbers.toReal(text);
            // The spread's limits depend on whether it is a deviation or a variance.
            const QString rule = cell.column == SpreadColumn
                ? ParameterChecks::spreadProblem(cell.value, parameters.spread)
                : ParameterChecks::heritabilityProblem(cell.value);
            if (!rule.isEmpty())
                return refuseTraitCell(row, cell.column,
                                       QStringLiteral("%1 is %2; %3").arg(cell.what, text.trimmed(), rule));
        }
    }
    return true;
}

bool ParametersDialog::readCorrelations(MatrixGrid &grid, MatrixGridView *view, const QString &gridName,
                                        const QString &what, Matrix &r)
{
    const NumberText numbers(m_locale);
    // Only the first n rows and columns are read; grid cells beyond the trait count are ignored.
    const int n = r.rows();
    const auto traitLabel = [this](int k) {
        const QString name = m_grdTraits->item(k - 1, NameColumn)->text().trimmed();
        return name.isEmpty() ? QStringLiteral("trait %1").arg(k) : QStringLiteral("trait %1 (%2)").arg(k).arg(name);
    };
    for (int j = 1; j <= n; ++j) {
        for (int k = 1; k <= n; ++k) {
            // Each message starts with the grid and the 1-based cell.
            const QString where = QStringLiteral("%1, cell (%2, %3): ").arg(gridName).arg(j).arg(k);
            const QString pair = j == k ? QStringLiteral("the %1 of %2 with itself").arg(what, traitLabel(j))
                                        : QStringLiteral("the %1 of %2 and %3").arg(what, traitLabel(j), traitLabel(k));
            const QString text = grid.cell(j, k);
            if (!numbers.isNumeric(text))
                return refuseGridCell(view, j, k,
                                      where + pair
                                          + (text.trimmed().isEmpty()
                                                 ? QStringLiteral(" is empty")
                                                 : QStringLiteral(" is %1, not a number").arg(quoted(text))));
            r(j, k) = numbers.toReal(text);
            const QString rule = j == k ? ParameterChecks::selfCorrelationProblem(r(j, k))
                                        : ParameterChecks::correlationProblem(r(j, k));
            if (!rule.isEmpty())
                return refuseGridCell(view, j, k,
                                      where + QStringLiteral("%1 is %2; %3").arg(pair, text.trimmed(), rule));
            // Checked when the lower cell is read, since (k, j) was read earlier in row k. The
            // parsed numbers are compared, so "0.5" and "0.50" agree. Focus goes to the lower
            // cell, for example (3, 1) against (1, 3).
            if (k < j && r(j, k) != r(k, j))
                return refuseGridCell(view, j, k,
                                      QStringLiteral("%1, cells (%2, %3) and (%3, %2): %4 is %5 in one and %6 in the "
                                                     "other; a correlation matrix is symmetric")
                                          .arg(gridName)
                                          .arg(j)
                                          .arg(k)
                                          .arg(pair, text.trimmed(), grid.cell(k, j).trimmed()));
        }
    }
    return true;
}

bool ParametersDialog::refuseTraitCell(int row, int column, const QString &text)
{
    // The column's current heading names it in the message, spread heading included.
    const QString heading = m_grdTraits->horizontalHeaderItem(column)->text();
    m_dialogs.message(this,
                      Message{title(),
                              QStringLiteral("Traits, row %1, column %2: %3.").arg(row + 1).arg(quoted(heading), text),
                              MessageIcon::Critical, MessageButtons::Ok});
    // Makes the offending cell current and gives the table the focus, so it can be corrected at
    // once.
    m_grdTraits->setCurrentCell(row, column);
    m_grdTraits->setFocus();
    return false;
}

bool ParametersDialog::refuseGridCell(MatrixGridView *view, int row, int column, const QString &text)
{
    // The message ends with the period here; the callers' texts have none.
    m_dialogs.message(this, Message{title(), text + QLatin1Char('.'), MessageIcon::Critical, MessageButtons::Ok});
    // Making the cell current collapses any selection, and focusing the view shows the cell in
    // yellow.
    view->grid().setCurrentCell(row, column);
    view->setFocus();
    return false;
}

} // namespace zev

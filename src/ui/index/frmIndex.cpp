#include "frmIndex.h"

#include "EntryBox.h"
#include "ResultBox.h"
#include "common/Traits.h"
#include "common/IndexBoxNames.h"
#include "common/ResultFrame.h"
#include "construction/IndexConstructions.h"
#include "ScoreCandidatesDialog.h"
#include "scoring/RankingCsv.h"
#include "subsets/CompareTraitSubsets.h"
#include "report/ReportNumberFormat.h"
#include "matrix/ZevError.h"
#include "common/ResultDocument.h"
#include "IndexAccessibleNames.h"
#include "ui/shell/AccessibleComboBox.h"
#include "ui/shell/AccessibleTabBar.h"
#include "ui/shell/DialogService.h"
#include "ui/shell/WindowUtilities.h"

#include <QDir>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace zev {

namespace {

// The rows of boxes in which the breeder types the request; they get the
// Enter and focus behaviour of EntryBox.
const QStringList kEntryRows = {box::txtIndex, box::txtAggre,   box::txtCorr,
                                box::txtRestr, box::txtPartial, box::txtDesire};

// The boxes of the request's counts and of the data set; every other box of
// the window holds a result.
const QStringList kPlainBoxes = {box::txtIndexTotal, box::txtAggreTotal,   box::txtCorrTotal,
                                 box::txtRestrTotal, box::txtPartialTotal, box::txtDesireTotal,
                                 box::txtEcon,       box::txtIntensity,    box::txtTotal};

// Grids hold the heading row and column 0 plus ten traits.
constexpr int kGridSize = kMaxTraits + 1;

// Window size at design, in twips (1/1440 inch).
constexpr int kWidthTwips = 9060;
constexpr int kHeightTwips = 9150;
// The font size at which the window's content fits that size.
constexpr qreal kDesignPointSize = 8.0;

// What choosing each kind of index does to the command button and the
// frames: the frames of the later steps are enabled only for the kinds that
// read them.
struct OptionLook {
    const char *command;
    const char *general;
    const char *restr;
    bool restrOn;
    const char *partial;
    bool partialOn;
    const char *desire;
    bool desireOn;
};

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

void setIndex(QObject *control, int index)
{
    control->setProperty(IndexBoxRegistry::kIndexProperty, index);
}

QLabel *namedLabel(const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

// A box wide enough for `characters` digits in the window's font.
void fitWidth(QLineEdit *box, int characters, const QFontMetrics &metrics)
{
    box->setFixedWidth(metrics.horizontalAdvance(QString(characters, QLatin1Char('0'))) + 14);
}

// Tab pages sit in scroll areas, so a large font or a small screen never
// clips a box: the page scrolls instead.
QScrollArea *scrolled(QWidget *page)
{
    auto *area = new QScrollArea;
    area->setWidget(page);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // The boxes inside take the focus; the page itself scrolls to show them.
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

// Frames sit close together so the whole request fits the window.
void setFrameMargins(QLayout *layout)
{
    layout->setContentsMargins(4, 2, 4, 4);
}

// Bold, and otherwise the font of wherever it is used.
QFont boldFont()
{
    QFont font;
    font.setBold(true);
    return font;
}

// A request or data box's accessible name, and its hint as tool-tip and
// description where it has one.
void nameRequestBox(QLineEdit *box, const QString &rowName, int index)
{
    box->setAccessibleName(requestBoxName(rowName, index));
    const QString hint = requestBoxHint(rowName, index);
    box->setToolTip(hint);
    box->setAccessibleDescription(hint);
}

QLabel *heading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(boldFont());
    return label;
}

} // namespace

frmIndex::frmIndex(DialogService &dialogs, ResultDocumentSource &documents, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_documents(documents), m_boxes([this](const QString &name) -> QLineEdit * {
          if (kEntryRows.contains(name))
              return new EntryBox(this);
          if (kPlainBoxes.contains(name))
              return new QLineEdit(this);
          return new ResultBox(this);
      })
{
    setObjectName(QStringLiteral("frmIndex"));
    setWindowTitle(QStringLiteral("Index Window"));
    // Greyed tabs are announced as disabled, the list of decimal places by
    // its name.
    AccessibleTabBar::install();
    AccessibleComboBox::install();
    useDesignFont();

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(4);
    createMenus(outer);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    // The tabs take the focus, not the frame around the pages.
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->tabBar()->setAccessibleName(QStringLiteral("Pages of the Index window"));
    m_tabs->addTab(scrolled(createConstructionTab()), QStringLiteral("Construction of Index"));
    m_tabs->addTab(scrolled(createDataTab()), QStringLiteral("Data"));
    m_tabs->addTab(scrolled(createResultTab()), QStringLiteral("Result Data"));
    outer->addWidget(m_tabs, 1);

    m_cmdIndex = new QPushButton(QStringLiteral("Construct Index"));
    m_cmdIndex->setObjectName(QStringLiteral("cmdIndex"));
    m_cmdClose = new QPushButton(QStringLiteral("Close"));
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdIndex);
    buttons->addWidget(m_cmdClose);
    outer->addLayout(buttons);

    connect(m_cmdIndex, &QPushButton::clicked, this, &frmIndex::cmdIndex_Click);
    connect(m_cmdClose, &QPushButton::clicked, this, &frmIndex::cmdClose_Click);
    // The rule follows the checked option however it changed: a click, the
    // arrow keys, a program or a screen reader (which toggles, not clicks).
    connect(m_options, &QButtonGroup::idToggled, this, [this](int k, bool checked) {
        if (checked)
            optIndex_Click(k);
    });
    connectEntryRules();
    connectRequestWatch();
    arrangeTabOrder();
    load();
}

frmIndex::~frmIndex() = default;

// ---------------------------------------------------------------------------
// Building the window

void frmIndex::useDesignFont()
{
    // The window's size is fixed in physical units, and its request (two
    // frames of options side by side, five frames of boxes) fits it at an
    // 8-point font; a larger desktop font would push the lower frames out of
    // sight. Both scale together with the screen's resolution.
    QFont designFont = font();
    if (designFont.pointSizeF() > kDesignPointSize) {
        designFont.setPointSizeF(kDesignPointSize);
        setFont(designFont);
    }
}

void frmIndex::createMenus(QBoxLayout *outer)
{
    auto *bar = new QMenuBar(this);

    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    m_mnuFileExport = file->addAction(QStringLiteral("&Export Ranking..."));
    m_mnuFileExport->setObjectName(QStringLiteral("mnuFileExport"));
    m_mnuFileExport->setEnabled(false);
    connect(m_mnuFileExport, &QAction::triggered, this, &frmIndex::mnuFileExport_Click);
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileSep1"));
    QAction *close = file->addAction(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("mnuFileClose"));
    connect(close, &QAction::triggered, this, &frmIndex::mnuFileClose_Click);

    QMenu *index = bar->addMenu(QStringLiteral("&Index"));
    index->setObjectName(QStringLiteral("mnuEditSelect"));
    const struct {
        const char *name;
        const char *caption;
        void (frmIndex::*handler)();
    } items[] = {
        {"mnuIndexGeneral", "&General Index", &frmIndex::mnuIndexGeneral_Click},
        {"mnuIndexRestr", "Completely &Restricted Index", &frmIndex::mnuIndexRestr_Click},
        {"mnuIndexPartial", "&Partially Restricted Index", &frmIndex::mnuIndexPartial_Click},
        {"mnuIndexDesire", "SI with &Desired Genetic Gain", &frmIndex::mnuIndexDesire_Click},
    };
    for (const auto &item : items) {
        QAction *action = index->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        connect(action, &QAction::triggered, this, item.handler);
    }
    index->addSeparator()->setObjectName(QStringLiteral("mnuIndexSep1"));
    QAction *all = index->addAction(QStringLiteral("&All Indices Simultaneously"));
    all->setObjectName(QStringLiteral("mnuIndexAll"));
    connect(all, &QAction::triggered, this, &frmIndex::mnuIndexAll_Click);
    index->addSeparator()->setObjectName(QStringLiteral("mnuIndexSep2"));
    m_mnuIndexSubsets = index->addAction(QStringLiteral("Compare Trait &Subsets"));
    m_mnuIndexSubsets->setObjectName(QStringLiteral("mnuIndexSubsets"));
    m_mnuIndexSubsets->setStatusTip(
        QStringLiteral("The General index on every subset of the criterion, ranked by the overall response"));
    connect(m_mnuIndexSubsets, &QAction::triggered, this, &frmIndex::mnuIndexSubsets_Click);
    m_mnuIndexScore = index->addAction(QStringLiteral("Score &Candidates..."));
    m_mnuIndexScore->setObjectName(QStringLiteral("mnuIndexScore"));
    m_mnuIndexScore->setEnabled(false);
    connect(m_mnuIndexScore, &QAction::triggered, this, &frmIndex::mnuIndexScore_Click);

    outer->setMenuBar(bar);
}

QWidget *frmIndex::createConstructionTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 4, 2, 4);
    layout->setSpacing(4);
    layout->addWidget(createInfoFrame());

    const QString generalTexts[] = {
        QStringLiteral("Selection Criterion: Enter Trait Number(s) to be included in the Index"),
        QStringLiteral("Selection Objective: Enter Trait Number(s) to be improved"),
        QStringLiteral("Enter Trait Number(s) for which Correlated Response(s) to be estimated"),
    };
    std::vector<std::pair<QLabel *, QString>> generalRows;
    const QString generalBoxes[] = {box::txtIndex, box::txtAggre, box::txtCorr};
    for (int k = 0; k < 3; ++k) {
        QLabel *label = namedLabel(QStringLiteral("lblGeneral"), generalTexts[k]);
        setIndex(label, k);
        generalRows.emplace_back(label, generalBoxes[k]);
    }
    m_fraGeneral = createEntryFrame(QStringLiteral("fraGeneral"), QStringLiteral("General Selection Index"),
                                    generalRows, {box::txtIndexTotal, box::txtAggreTotal, box::txtCorrTotal});

    m_lblRestr = namedLabel(QStringLiteral("lblRestr"),
                            QStringLiteral("Enter Trait Number(s) to be restricted in the Selection Objective"));
    m_fraRestr = createEntryFrame(QStringLiteral("fraRestr"), QStringLiteral("Completely Restricted Selection Index"),
                                  {{m_lblRestr, box::txtRestr}}, {box::txtRestrTotal});

    m_lblPartial =
        namedLabel(QStringLiteral("lblPartial"),
                   QStringLiteral("Enter Degree of Restriction for Trait(s) restricted in Selection Objective"));
    m_fraPartial =
        createEntryFrame(QStringLiteral("fraPartial"), QStringLiteral("Partially Restricted Selection Index"),
                         {{m_lblPartial, box::txtPartial}}, {box::txtPartialTotal});

    m_lblDesire =
        namedLabel(QStringLiteral("lblDesire"),
                   QStringLiteral("Enter Desired Gain for each Trait(s) included in the Selection Objective"));
    m_fraDesire =
        createEntryFrame(QStringLiteral("fraDesire"), QStringLiteral("Selection Index with Desired Genetic Gain"),
                         {{m_lblDesire, box::txtDesire}}, {box::txtDesireTotal});

    for (QGroupBox *frame : {m_fraGeneral, m_fraRestr, m_fraPartial, m_fraDesire})
        layout->addWidget(frame);
    layout->addStretch(1);
    return page;
}

QGroupBox *frmIndex::createInfoFrame()
{
    auto *fraInfo = new QGroupBox(QStringLiteral("Info"));
    fraInfo->setObjectName(QStringLiteral("fraInfo"));
    fraInfo->setAccessibleName(fraInfo->title());
    auto *layout = new QHBoxLayout(fraInfo);
    setFrameMargins(layout);
    layout->setSpacing(4);

    auto *fraRslt = new QGroupBox(QStringLiteral("Results to be shown"));
    fraRslt->setObjectName(QStringLiteral("fraRslt"));
    // Without names of their own, the frames inside Info would take the
    // outer frame's caption.
    fraRslt->setAccessibleName(fraRslt->title());
    auto *results = new QVBoxLayout(fraRslt);
    setFrameMargins(results);
    results->setSpacing(0);
    const char *const checkCaptions[] = {"Phenotypic Var-Covar Matrix", "Genetic Var-Covar Matrix", "Economic weight",
                                         "Heritability && Genetic-Phenotypic Correlation"};
    for (int k = 0; k < 4; ++k) {
        m_chkResult[k] = new QCheckBox(QString::fromLatin1(checkCaptions[k]));
        m_chkResult[k]->setObjectName(QStringLiteral("chkResult"));
        setIndex(m_chkResult[k], k);
    }
    m_chkResult[3]->setChecked(true);

    m_cboDecimal = new QComboBox;
    m_cboDecimal->setObjectName(QStringLiteral("cboDecimal"));
    // Named before its items arrive: adding them makes its accessible
    // description, which must see the name (see AccessibleComboBox).
    m_cboDecimal->setAccessibleName(QStringLiteral("Decimal places"));
    m_cboDecimal->setToolTip(QStringLiteral("Decimal places of the numbers in the report"));
    for (int d = 1; d <= ReportNumberFormat::kMaxDecimals; ++d)
        m_cboDecimal->addItem(QString::number(d));
    auto *decimalLabel = new QLabel(QStringLiteral("Decimal places"));
    decimalLabel->setBuddy(m_cboDecimal);

    // The number of decimals of the report sits beside the short caption of
    // the weights, so the frame is no taller than the list of kinds beside it.
    results->addWidget(m_chkResult[0]);
    results->addWidget(m_chkResult[1]);
    auto *weightsLine = new QHBoxLayout;
    weightsLine->addWidget(m_chkResult[2]);
    weightsLine->addStretch(1);
    weightsLine->addWidget(decimalLabel);
    weightsLine->addWidget(m_cboDecimal);
    results->addLayout(weightsLine);
    results->addWidget(m_chkResult[3]);
    results->addStretch(1);

    auto *fraType = new QGroupBox(QStringLiteral("Select Type of Index to be Constructed"));
    fraType->setObjectName(QStringLiteral("fraType"));
    fraType->setAccessibleName(fraType->title());
    auto *types = new QVBoxLayout(fraType);
    setFrameMargins(types);
    types->setSpacing(0);
    const char *const optionCaptions[] = {"General Selection Index", "Completely Restricted Selection Index",
                                          "Partially Restricted Selection Index",
                                          "Selection Index with Desired Genetic Gain", "All Indices simultaneously"};
    m_options = new QButtonGroup(this);
    for (int k = 0; k < 5; ++k) {
        m_optIndex[k] = new QRadioButton(QString::fromLatin1(optionCaptions[k]));
        m_optIndex[k]->setObjectName(QStringLiteral("optIndex"));
        setIndex(m_optIndex[k], k);
        m_options->addButton(m_optIndex[k], k);
        types->addWidget(m_optIndex[k]);
    }
    m_optIndex[0]->setChecked(true);
    types->addStretch(1);

    // The option in force, as the constructions' dispatch reads it.
    m_lblOpt = new QLabel(QStringLiteral("0"), fraInfo);
    m_lblOpt->setObjectName(QStringLiteral("lblOpt"));
    hideHelperControl(m_lblOpt, fraInfo);

    layout->addWidget(fraRslt);
    layout->addWidget(fraType, 1);
    return fraInfo;
}

QGroupBox *frmIndex::createEntryFrame(const QString &frameName, const QString &caption,
                                      const std::vector<std::pair<QLabel *, QString>> &labelledRows,
                                      const QStringList &hiddenBoxes)
{
    auto *frame = new QGroupBox(caption);
    frame->setObjectName(frameName);
    auto *grid = new QGridLayout(frame);
    setFrameMargins(grid);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    int gridRow = 0;
    int widestRow = 0;
    for (const auto &[label, rowName] : labelledRows) {
        const std::vector<QLineEdit *> &boxes = m_boxes.row(rowName);
        grid->addWidget(label, gridRow++, 0, 1, -1);
        for (size_t k = 0; k < boxes.size(); ++k) {
            fitWidth(boxes[k], 4, fontMetrics());
            nameRequestBox(boxes[k], rowName, static_cast<int>(k) + 1);
            grid->addWidget(boxes[k], gridRow, static_cast<int>(k));
        }
        widestRow = std::max(widestRow, static_cast<int>(boxes.size()));
        ++gridRow;
    }
    grid->setColumnStretch(widestRow, 1);
    // Count boxes are state for the constructions, never shown.
    for (const QString &name : hiddenBoxes)
        hideHelperControl(m_boxes.box(name), frame);
    return frame;
}

QWidget *frmIndex::createDataTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 4, 2, 4);
    layout->setSpacing(4);

    layout->addWidget(new QLabel(QStringLiteral("Phenotypic Variance-Covariance Matrix")));
    m_grdP = createGrid(QStringLiteral("grdP"));
    m_grdP->setAccessibleName(QStringLiteral("Phenotypic Variance-Covariance Matrix"));
    layout->addWidget(m_grdP);
    layout->addWidget(new QLabel(QStringLiteral("Genetic Variance-Covariance Matrix")));
    m_grdG = createGrid(QStringLiteral("grdG"));
    m_grdG->setAccessibleName(QStringLiteral("Genetic Variance-Covariance Matrix"));
    layout->addWidget(m_grdG);

    layout->addWidget(new QLabel(QStringLiteral("Economic Weights")));
    auto *weights = new QGridLayout;
    weights->setHorizontalSpacing(4);
    weights->setVerticalSpacing(0);
    const std::vector<QLineEdit *> &econ = m_boxes.row(box::txtEcon);
    for (size_t k = 0; k < econ.size(); ++k) {
        auto *number = new QLabel(QString::number(k + 1));
        number->setAlignment(Qt::AlignCenter);
        fitWidth(econ[k], 5, fontMetrics());
        nameRequestBox(econ[k], box::txtEcon, static_cast<int>(k) + 1);
        weights->addWidget(number, 0, static_cast<int>(k));
        weights->addWidget(econ[k], 1, static_cast<int>(k));
    }
    weights->setColumnStretch(static_cast<int>(econ.size()), 1);
    layout->addLayout(weights);

    auto *scalars = new QHBoxLayout;
    QLineEdit *intensity = m_boxes.box(box::txtIntensity);
    QLineEdit *total = m_boxes.box(box::txtTotal);
    fitWidth(intensity, 6, fontMetrics());
    fitWidth(total, 4, fontMetrics());
    nameRequestBox(intensity, box::txtIntensity, kNoIndex);
    nameRequestBox(total, box::txtTotal, kNoIndex);
    auto *intensityLabel = new QLabel(QStringLiteral("Intensity of Selection"));
    intensityLabel->setBuddy(intensity);
    auto *totalLabel = new QLabel(QStringLiteral("Total Number of Traits"));
    totalLabel->setBuddy(total);
    scalars->addWidget(intensityLabel);
    scalars->addWidget(intensity);
    scalars->addSpacing(24);
    scalars->addWidget(totalLabel);
    scalars->addWidget(total);
    scalars->addStretch(1);
    layout->addLayout(scalars);
    layout->addStretch(1);
    return page;
}

QTableWidget *frmIndex::createGrid(const QString &name)
{
    auto *grid = new QTableWidget(kGridSize, kGridSize);
    grid->setObjectName(name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    const QFontMetrics metrics = fontMetrics(); // the window's, which the grid takes on
    const int cellWidth = metrics.horizontalAdvance(QStringLiteral("000000")) + 8;
    grid->verticalHeader()->setMinimumSectionSize(metrics.height());
    grid->verticalHeader()->setDefaultSectionSize(metrics.height() + 2);
    grid->horizontalHeader()->setDefaultSectionSize(cellWidth);
    grid->setColumnWidth(0, metrics.horizontalAdvance(QStringLiteral("00")) + 12);

    const QFont headingFont = boldFont();
    for (int row = 0; row < kGridSize; ++row) {
        for (int column = 0; column < kGridSize; ++column) {
            auto *item = new QTableWidgetItem;
            if (row == 0 || column == 0) {
                // The fixed heading row and column number the traits.
                const int trait = row == 0 ? column : row;
                item->setText(trait == 0 ? QString() : QString::number(trait));
                if (trait > 0)
                    item->setToolTip(defaultTraitName(trait));
                item->setFlags(Qt::ItemIsEnabled);
                item->setTextAlignment(Qt::AlignCenter);
                item->setFont(headingFont);
                item->setBackground(grid->palette().brush(QPalette::Button));
            }
            grid->setItem(row, column, item);
        }
    }
    const int frame = 2 * grid->frameWidth();
    grid->setFixedSize(grid->horizontalHeader()->length() + frame, grid->verticalHeader()->length() + frame);
    return grid;
}

QWidget *frmIndex::createResultTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 4, 2, 4);
    layout->setSpacing(4);
    layout->addWidget(createResultFrame(QStringLiteral("fraResultGeneral"), QStringLiteral("General Selection Index"),
                                        IndexKind::General));
    layout->addWidget(createResultFrame(QStringLiteral("fraResultRestr"), QStringLiteral("Restricted Selection Index"),
                                        IndexKind::CompletelyRestricted));
    layout->addWidget(createResultFrame(QStringLiteral("fraResultPartial"),
                                        QStringLiteral("Partial Restricted Selection Index"),
                                        IndexKind::PartiallyRestricted));
    layout->addWidget(createResultFrame(QStringLiteral("fraResultDesire"),
                                        QStringLiteral("Selection Index with Desired Gain"), IndexKind::DesiredGain));
    layout->addStretch(1);
    return page;
}

QGroupBox *frmIndex::createResultFrame(const QString &frameName, const QString &caption, IndexKind kind)
{
    const ResultFrame &result = ResultFrame::of(kind);
    auto *frame = new QGroupBox(caption);
    frame->setObjectName(frameName);
    auto *layout = new QVBoxLayout(frame);
    setFrameMargins(layout);
    const auto name = [&result](const char *quantity) { return result.box(quantity); };

    // The scalar results, four to a line: box, label, what a screen reader
    // says it holds.
    struct Scalar {
        QString box;
        const char *label;
        const char *meaning;
    };
    std::vector<Scalar> scalars = {
        {name("VI"), "VI", "VI, variance of the index"},
        {name("SI"), "SI", "SI, standard deviation of the index"},
        {name("VH"), "VH", "VH, variance of the aggregate genotype"},
        {name("SH"), "SH", "SH, standard deviation of the aggregate genotype"},
        {name("CovIH"), "CovIH", "CovIH, covariance of index and aggregate genotype"},
        {name("rIH"), "rIH", "rIH, accuracy of the index"},
        {name("DH"), "R", "R, overall response in the aggregate genotype"},
        {name("Inv"), "Inv", "Inv, working value"},
    };
    if (kind == IndexKind::PartiallyRestricted) {
        scalars.push_back({box::txtConst, "Const", "Const"});
        scalars.push_back({box::txtbd, "bd", "bd"});
    }
    auto *scalarGrid = new QGridLayout;
    scalarGrid->setHorizontalSpacing(6);
    scalarGrid->setVerticalSpacing(2);
    for (size_t k = 0; k < scalars.size(); ++k) {
        QLineEdit *box = m_boxes.box(scalars[k].box);
        fitWidth(box, 11, fontMetrics());
        box->setAccessibleName(resultBoxName(caption, QString::fromLatin1(scalars[k].meaning), kNoIndex));
        auto *label = new QLabel(QString::fromLatin1(scalars[k].label));
        label->setBuddy(box);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const int line = static_cast<int>(k) / 4;
        const int column = 2 * (static_cast<int>(k) % 4);
        scalarGrid->addWidget(label, line, column);
        scalarGrid->addWidget(box, line, column + 1);
    }
    scalarGrid->setColumnStretch(8, 1);
    layout->addLayout(scalarGrid);

    // The rows, box k belonging to the k-th trait of its list; the
    // coefficient row of the restricted index runs on with the multipliers.
    auto *rows = new QGridLayout;
    rows->setHorizontalSpacing(3);
    rows->setVerticalSpacing(2);
    int line = 0;
    const auto addHeading = [&](const QString &text) { rows->addWidget(heading(text), line++, 0, 1, -1); };
    const auto addRow = [&](const QString &rowCaption, const QString &rowName, const char *meaning) {
        const std::vector<QLineEdit *> &boxes = m_boxes.row(rowName);
        for (size_t start = 0; start < boxes.size(); start += kMaxTraits) {
            if (start == 0)
                rows->addWidget(new QLabel(rowCaption), line, 0);
            for (size_t k = start; k < std::min(boxes.size(), start + kMaxTraits); ++k) {
                fitWidth(boxes[k], 8, fontMetrics());
                boxes[k]->setAccessibleName(
                    resultBoxName(caption, QString::fromLatin1(meaning), static_cast<int>(k) + 1));
                rows->addWidget(boxes[k], line, 1 + static_cast<int>(k - start));
            }
            ++line;
        }
    };
    // The restricted index's coefficient row runs on with its multipliers.
    const bool multipliers = m_boxes.row(name("b")).size() > static_cast<size_t>(kMaxTraits);
    addHeading(QStringLiteral("Selection Criterion:"));
    addRow(QStringLiteral("b"), name("b"), multipliers ? "coefficient b or multiplier, box %1" : "coefficient b %1");
    addRow(QStringLiteral("Contribution"), name("Cost"), "contribution of criterion trait %1");
    addHeading(QStringLiteral("Selection Objective:"));
    addRow(QStringLiteral("Response"), name("Rsp"), "response of objective trait %1");
    addRow(QStringLiteral("Contribution"), name("Contrb"), "contribution of objective trait %1");
    addHeading(QStringLiteral("Trait Not included in the Selection Obj"));
    addRow(QStringLiteral("Corr. Response"), name("CorrRsp"), "correlated response %1");
    rows->setColumnStretch(kMaxTraits + 1, 1);
    layout->addLayout(rows);
    return frame;
}

void frmIndex::arrangeTabOrder()
{
    std::vector<QWidget *> order(m_chkResult.begin(), m_chkResult.end());
    order.push_back(m_cboDecimal);
    order.insert(order.end(), m_optIndex.begin(), m_optIndex.end());
    for (const QString &rowName : kEntryRows) {
        const std::vector<QLineEdit *> &boxes = m_boxes.row(rowName);
        order.insert(order.end(), boxes.begin(), boxes.end());
    }
    order.push_back(m_cmdIndex);
    order.push_back(m_cmdClose);
    for (size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

void frmIndex::load()
{
    // 9060 × 9150 twips at the screen's logical resolution, centred.
    resize(twipsToPixels(this, kWidthTwips, Qt::Horizontal), twipsToPixels(this, kHeightTwips, Qt::Vertical));
    placeOnScreen(this, 0.5, ScreenArea::Whole);

    RemoveCloseCommand(this);
    m_cboDecimal->setCurrentIndex(3);
    // The breeder works on the request; the data arrive through Load Data and
    // the results through the report.
    m_tabs->setTabEnabled(1, false);
    m_tabs->setTabEnabled(2, false);
    // Their tabs stay unselectable, but their contents stay readable (not
    // greyed) should a program bring them to the front.
    m_tabs->widget(1)->setEnabled(true);
    m_tabs->widget(2)->setEnabled(true);
    m_tabs->setCurrentIndex(0);
    optIndex_Click(0);
}

// The commands that need a criterion and an objective follow the boxes.
void frmIndex::connectRequestWatch()
{
    for (const QString &rowName : {box::txtIndex, box::txtAggre}) {
        for (QLineEdit *box : m_boxes.row(rowName))
            connect(box, &QLineEdit::textChanged, this, &frmIndex::updateRequestCommands);
    }
    updateRequestCommands();
}

bool frmIndex::rowHasEntry(const QString &rowName) const
{
    const std::vector<QLineEdit *> &boxes = m_boxes.row(rowName);
    return std::any_of(boxes.begin(), boxes.end(), [](const QLineEdit *box) { return !box->text().isEmpty(); });
}

void frmIndex::updateRequestCommands()
{
    m_mnuIndexSubsets->setEnabled(rowHasEntry(box::txtIndex) && rowHasEntry(box::txtAggre));
}

void frmIndex::connectEntryRules()
{
    for (QLineEdit *box : m_boxes.row(box::txtPartial)) {
        connect(static_cast<EntryBox *>(box), &EntryBox::focusEntered, this,
                [this] { highlightFilledPartners(box::txtPartial, box::txtRestr); });
    }
    for (QLineEdit *box : m_boxes.row(box::txtDesire)) {
        connect(static_cast<EntryBox *>(box), &EntryBox::focusEntered, this,
                [this] { highlightFilledPartners(box::txtDesire, box::txtAggre); });
    }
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
    return id == MatrixGridId::P ? m_grdP : m_grdG;
}

QString frmIndex::cell(MatrixGridId grid, int row, int column) const
{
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
    return m_chkResult[static_cast<size_t>(section)]->isChecked();
}

void frmIndex::setChecked(ReportSection section, bool checked)
{
    m_chkResult[static_cast<size_t>(section)]->setChecked(checked);
}

QStringList frmIndex::traitNames() const
{
    return m_traitNames;
}

void frmIndex::setTraitNames(const QStringList &names)
{
    m_traitNames = names;
    // The headings of both grids name their traits in their tool-tips.
    const QStringList shown = traitNamesOrDefault(names, kGridSize - 1);
    for (QTableWidget *grid : {m_grdP, m_grdG}) {
        for (int trait = 1; trait < kGridSize; ++trait) {
            grid->item(0, trait)->setToolTip(shown[trait - 1]);
            grid->item(trait, 0)->setToolTip(shown[trait - 1]);
        }
    }
}

QString frmIndex::decimalPlacesText() const
{
    return m_cboDecimal->currentText();
}

void frmIndex::setDecimalPlacesText(const QString &text)
{
    const int entry = m_cboDecimal->findText(text);
    if (entry >= 0)
        m_cboDecimal->setCurrentIndex(entry);
}

void frmIndex::setChosenKind(IndexKind kind)
{
    const int option = optionOfIndexKind(kind);
    if (option < 0 || option >= static_cast<int>(m_optIndex.size()))
        return;
    m_optIndex[static_cast<size_t>(option)]->setChecked(true);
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
    if (k < 0 || k >= static_cast<int>(std::size(kOptionLooks)))
        return;
    const OptionLook &look = kOptionLooks[k];
    m_lblOpt->setText(QString::number(k));
    m_cmdIndex->setText(QString::fromLatin1(look.command));
    m_fraGeneral->setTitle(QString::fromLatin1(look.general));
    m_fraRestr->setTitle(QString::fromLatin1(look.restr));
    setEntryFrameEnabled(m_fraRestr, m_lblRestr, box::txtRestr, look.restrOn);
    m_fraPartial->setTitle(QString::fromLatin1(look.partial));
    setEntryFrameEnabled(m_fraPartial, m_lblPartial, box::txtPartial, look.partialOn);
    m_fraDesire->setTitle(QString::fromLatin1(look.desire));
    setEntryFrameEnabled(m_fraDesire, m_lblDesire, box::txtDesire, look.desireOn);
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
    return indexKindOfOption(m_options->checkedId());
}

void frmIndex::cmdIndex_Click()
{
    // Each construction reports its own checks and errors and never throws,
    // so with "All" a failure of one does not keep the next from running.
    construct(chosenKind());
}

void frmIndex::construct(IndexKind kind)
{
    const std::vector<ConstructionOutcome> outcomes = constructIndex(*this, kind);
    remember(outcomes);
    emit constructionsRun(outcomes);
}

void frmIndex::cmdClose_Click()
{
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
    const SubsetComparisonOutcome outcome = compareTraitSubsets(*this);
    if (outcome.completed())
        emit subsetsCompared(*outcome.comparison);
}

void frmIndex::setTrialCandidates(std::function<std::optional<CandidateTable>()> trialMeans)
{
    m_trialCandidates = std::move(trialMeans);
}

// Each kind keeps the last of its constructions that reached its end, with
// the data set's trait names of that moment, for scoring candidates.
void frmIndex::remember(const std::vector<ConstructionOutcome> &outcomes)
{
    for (const ConstructionOutcome &outcome : outcomes) {
        if (!outcome.completed())
            continue;
        m_constructed[outcome.kind] = ConstructedIndex{outcome.result, m_traitNames};
        m_lastConstructed = outcome.kind;
    }
    m_mnuIndexScore->setEnabled(!m_constructed.empty());
}

void frmIndex::mnuIndexScore_Click()
{
    if (m_constructed.empty())
        return;
    std::optional<CandidateTable> trialMeans = m_trialCandidates ? m_trialCandidates() : std::nullopt;
    ScoreCandidatesDialog dialog(m_dialogs, locale(), m_constructed, m_lastConstructed, std::move(trialMeans), this);
    if (dialog.exec() != QDialog::Accepted || !dialog.choice())
        return;
    const ScoreCandidatesDialog::Choice &choice = *dialog.choice();
    const ConstructedIndex &index = m_constructed.at(choice.kind);
    ScoringOutcome outcome = scoreCandidates(*this, index, choice.source, choice.keep);
    if (!outcome.completed())
        return;
    m_ranking = ScoredCandidates{std::move(*outcome.table), std::move(*outcome.ranking), index.traitNames};
    m_mnuFileExport->setEnabled(true);
    emit candidatesScored(m_ranking->table, m_ranking->ranking, choice.kind);
}

void frmIndex::mnuFileExport_Click()
{
    if (!m_ranking)
        return;
    FileDialogRequest request;
    request.title = QStringLiteral("Export Ranking");
    request.filters = {QStringLiteral("Comma-Separated Values (*.csv)")};
    request.defaultSuffix = QStringLiteral("csv");
    request.fileName = QStringLiteral("ranking.csv");
    const QString path = m_dialogs.saveFileName(this, request);
    if (path.isEmpty())
        return;
    QString error;
    if (!RankingCsv::save(path, m_ranking->table, m_ranking->ranking, m_ranking->traitNames, &error)) {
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
    for (int k = 1; k <= count; ++k) {
        if (!text(partnerName, k).isEmpty())
            entryBox(rowName, k)->setHighlighted(true);
    }
}

void frmIndex::clearPartnerWhenEmpty(const QString &rowName, int k, const QString &partnerName)
{
    if (!text(rowName, k).isEmpty())
        return;
    EntryBox *partner = entryBox(partnerName, k);
    partner->clear();
    partner->setHighlighted(false);
}

EntryBox *frmIndex::entryBox(const QString &name, int index) const
{
    return static_cast<EntryBox *>(m_boxes.box(name, index));
}

} // namespace zev

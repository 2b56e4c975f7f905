/*
 * Builds the Index window's widgets: a menu bar, three scrolled tab pages and the Construct Index
 * and Close buttons. The three pages hold the request, the data matrices and weights, and the
 * results of the four kinds of index. Text boxes are never created here. They come from the
 * IndexBoxRegistry, and this code only sizes, names and places them. The constructor builds
 * everything in one pass; sizeAndPlace and arrangeTabOrder are separate calls that work on what it
 * made. Controls of one kind share one objectName and are told apart by the "index" property, the
 * same one the registry puts on row boxes.
 */
#include "IndexWindowLayout.h"

#include "IndexBoxRegistry.h"
#include "IndexAccessibleNames.h"
#include "common/IndexBoxNames.h"
#include "common/ResultFrame.h"
#include "common/Traits.h"
#include "report/ReportNumberFormat.h"
#include "ui/shell/AccessibleComboBox.h"
#include "ui/shell/AccessibleTabBar.h"
#include "ui/shell/WindowUtilities.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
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

namespace zev {

namespace {

// Window size at design, in twips (1/1440 inch).
constexpr int kWidthTwips = 9060;
// At 1440 twips per inch, 9060 × 9150 twips is about 6.3 × 6.4 inches.
constexpr int kHeightTwips = 9150;
// The font size at which the window's content fits that size.
constexpr qreal kDesignPointSize = 8.0;

// Puts on a control the same "index" property the registry gives row boxes, so labels, check boxes
// and option buttons that share an objectName are told apart in the same way.
void setIndex(QObject *control, int index)
{
    control->setProperty(IndexBoxRegistry::kIndexProperty, index);
}

// Word wrap lets the long request captions break over lines instead of widening their frames.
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
    // The width is `characters` zeros plus a fixed 14 pixels. For example, with a 6-pixel zero, 4
    // characters give 24 + 14 = 38 pixels. The width is fixed, so a box never stretches across its
    // grid column.
    box->setFixedWidth(metrics.horizontalAdvance(QString(characters, QLatin1Char('0'))) + 14);
}

// Tab pages sit in scroll areas, so a large font or a small screen never
// clips a box: the page scrolls instead.
QScrollArea *scrolled(QWidget *page)
{
    auto *area = new QScrollArea;
    area->setWidget(page);
    // A resizable widget is fitted to the area's size, so the page scrolls only when its own
    // minimum size does not fit.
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
    // The tool-tip and description are set even when the hint is empty; an empty hint leaves the
    // box with no tool-tip.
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

// The six request rows, in the order their boxes take in the tab chain. Being a function-local
// static, the list is built once, on first use, and the returned reference stays valid.
const QStringList &IndexWindowLayout::entryRows()
{
    static const QStringList rows = {box::txtIndex, box::txtAggre,   box::txtCorr,
                                     box::txtRestr, box::txtPartial, box::txtDesire};
    return rows;
}

// The registry must already hold every box, because each page takes its boxes from it by name, and
// an unknown name throws std::logic_error.
IndexWindowLayout::IndexWindowLayout(QDialog *window, IndexBoxRegistry &boxes) : m_window(window), m_boxes(boxes)
{
    // Greyed tabs are announced as disabled, the list of decimal places by
    // its name.
    AccessibleTabBar::install();
    AccessibleComboBox::install();
    // The font is settled before any page is built, because fitWidth and createGrid size boxes and
    // cells from the window's font metrics at the moment they run.
    useDesignFont();

    auto *outer = new QVBoxLayout(m_window);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(4);
    createMenus(outer);

    tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("SSTab1"));
    // The tabs take the focus, not the frame around the pages.
    tabs->setFocusPolicy(Qt::NoFocus);
    tabs->tabBar()->setAccessibleName(QStringLiteral("Pages of the Index window"));
    tabs->addTab(scrolled(createConstructionTab()), QStringLiteral("Construction of Index"));
    tabs->addTab(scrolled(createDataTab()), QStringLiteral("Data"));
    tabs->addTab(scrolled(createResultTab()), QStringLiteral("Result Data"));
    // Stretch factor 1 gives the tabs all the spare height, so the button line stays at its
    // natural height at the bottom.
    outer->addWidget(tabs, 1);

    cmdIndex = new QPushButton(QStringLiteral("Construct Index"));
    cmdIndex->setObjectName(QStringLiteral("cmdIndex"));
    cmdClose = new QPushButton(QStringLiteral("Close"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto *buttons = new QHBoxLayout;
    // The stretch before the buttons pushes both of them to the right edge.
    buttons->addStretch(1);
    buttons->addWidget(cmdIndex);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);
}

void IndexWindowLayout::sizeAndPlace() const
{
    // 9060 × 9150 twips at the screen's logical resolution, centred.
    m_window->resize(twipsToPixels(m_window, kWidthTwips, Qt::Horizontal),
                     twipsToPixels(m_window, kHeightTwips, Qt::Vertical));
    placeOnScreen(m_window, 0.5, ScreenArea::Whole);
}

void IndexWindowLayout::useDesignFont()
{
    // The window's size is fixed in physical units, and its request (two
    // frames of options side by side, five frames of boxes) fits it at an
    // 8-point font; a larger desktop font would push the lower frames out of
    // sight. Both scale together with the screen's resolution.
    QFont designFont = m_window->font();
    // Only a larger font is lowered: 10 points becomes 8, while 7.5 points stays 7.5. A font set
    // in pixels reports pointSizeF() as -1 and is left alone.
    if (designFont.pointSizeF() > kDesignPointSize) {
        designFont.setPointSizeF(kDesignPointSize);
        m_window->setFont(designFont);
    }
}

void IndexWindowLayout::createMenus(QBoxLayout *outer)
{
    // Parented to the window, so the window owns the menu bar; setMenuBar at the end puts it above
    // the tabs.
    auto *bar = new QMenuBar(m_window);

    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuFileExport = file->addAction(QStringLiteral("&Export Ranking..."));
    mnuFileExport->setObjectName(QStringLiteral("mnuFileExport"));
    // Export Ranking, like Score Candidates below, starts disabled.
    mnuFileExport->setEnabled(false);
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileSep1"));
    mnuFileClose = file->addAction(QStringLiteral("&Close"));
    mnuFileClose->setObjectName(QStringLiteral("mnuFileClose"));

    QMenu *index = bar->addMenu(QStringLiteral("&Index"));
    index->setObjectName(QStringLiteral("mnuEditSelect"));
    // A table of member pointers lets one loop create the four kind actions and store each in its
    // own field. For example, the first entry assigns this->mnuIndexGeneral.
    const struct {
        const char *name;
        const char *caption;
        QAction *IndexWindowLayout::*action;
    } items[] = {
        {"mnuIndexGeneral", "&General Index", &IndexWindowLayout::mnuIndexGeneral},
        {"mnuIndexRestr", "Completely &Restricted Index", &IndexWindowLayout::mnuIndexRestr},
        {"mnuIndexPartial", "&Partially Restricted Index", &IndexWindowLayout::mnuIndexPartial},
        {"mnuIndexDesire", "SI with &Desired Genetic Gain", &IndexWindowLayout::mnuIndexDesire},
    };
    for (const auto &item : items) {
        this->*item.action = index->addAction(QString::fromLatin1(item.caption));
        (this->*item.action)->setObjectName(QString::fromLatin1(item.name));
    }
    index->addSeparator()->setObjectName(QStringLiteral("mnuIndexSep1"));
    mnuIndexAll = index->addAction(QStringLiteral("&All Indices Simultaneously"));
    mnuIndexAll->setObjectName(QStringLiteral("mnuIndexAll"));
    index->addSeparator()->setObjectName(QStringLiteral("mnuIndexSep2"));
    mnuIndexSubsets = index->addAction(QStringLiteral("Compare Trait &Subsets"));
    mnuIndexSubsets->setObjectName(QStringLiteral("mnuIndexSubsets"));
    mnuIndexSubsets->setStatusTip(
        QStringLiteral("The General index on every subset of the criterion, ranked by the overall response"));
    mnuIndexScore = index->addAction(QStringLiteral("Score &Candidates..."));
    mnuIndexScore->setObjectName(QStringLiteral("mnuIndexScore"));
    mnuIndexScore->setEnabled(false);

    outer->setMenuBar(bar);
}

QWidget *IndexWindowLayout::createConstructionTab()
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
    // Label k is paired with box row k. The three labels share the objectName lblGeneral and carry
    // index 0, 1 and 2, zero-based, unlike the 1-based box indices.
    for (int k = 0; k < 3; ++k) {
        QLabel *label = namedLabel(QStringLiteral("lblGeneral"), generalTexts[k]);
        setIndex(label, k);
        generalRows.emplace_back(label, generalBoxes[k]);
    }
    // The three count boxes of the General frame are handed in to be hidden inside it, not laid
    // out in the grid.
    fraGeneral = createEntryFrame(QStringLiteral("fraGeneral"), QStringLiteral("General Selection Index"), generalRows,
                                  {box::txtIndexTotal, box::txtAggreTotal, box::txtCorrTotal});

    lblRestr = namedLabel(QStringLiteral("lblRestr"),
                          QStringLiteral("Enter Trait Number(s) to be restricted in the Selection Objective"));
    // Each restricted or desired-gain frame has one labelled row and one hidden count box.
    fraRestr = createEntryFrame(QStringLiteral("fraRestr"), QStringLiteral("Completely Restricted Selection Index"),
                                {{lblRestr, box::txtRestr}}, {box::txtRestrTotal});

    lblPartial =
        namedLabel(QStringLiteral("lblPartial"),
                   QStringLiteral("Enter Degree of Restriction for Trait(s) restricted in Selection Objective"));
    fraPartial = createEntryFrame(QStringLiteral("fraPartial"), QStringLiteral("Partially Restricted Selection Index"),
                                  {{lblPartial, box::txtPartial}}, {box::txtPartialTotal});

    lblDesire = namedLabel(QStringLiteral("lblDesire"),
                           QStringLiteral("Enter Desired Gain for each Trait(s) included in the Selection Objective"));
    fraDesire =
        createEntryFrame(QStringLiteral("fraDesire"), QStringLiteral("Selection Index with Desired Genetic Gain"),
                         {{lblDesire, box::txtDesire}}, {box::txtDesireTotal});

    // Frames are added from top to bottom: General, Completely Restricted, Partially Restricted,
    // Desired Gain. The closing stretch keeps them packed at the top of a taller page.
    for (QGroupBox *frame : {fraGeneral, fraRestr, fraPartial, fraDesire})
        layout->addWidget(frame);
    layout->addStretch(1);
    return page;
}

QGroupBox *IndexWindowLayout::createInfoFrame()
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
    // A doubled && in a check-box caption shows one ampersand, because a single & marks a
    // mnemonic.
    const char *const checkCaptions[] = {"Phenotypic Var-Covar Matrix", "Genetic Var-Covar Matrix", "Economic weight",
                                         "Heritability && Genetic-Phenotypic Correlation"};
    // Four check boxes, all named chkResult and told apart by index 0 to 3. Only the last,
    // heritability and correlation, starts checked.
    for (int k = 0; k < 4; ++k) {
        chkResult[k] = new QCheckBox(QString::fromLatin1(checkCaptions[k]));
        chkResult[k]->setObjectName(QStringLiteral("chkResult"));
        setIndex(chkResult[k], k);
    }
    chkResult[3]->setChecked(true);

    cboDecimal = new QComboBox;
    cboDecimal->setObjectName(QStringLiteral("cboDecimal"));
    // Named before its items arrive: adding them makes its accessible
    // description, which must see the name (see AccessibleComboBox).
    cboDecimal->setAccessibleName(QStringLiteral("Decimal places"));
    cboDecimal->setToolTip(QStringLiteral("Decimal places of the numbers in the report"));
    // One item for each number of decimals from 1 to kMaxDecimals, so the item at position p
    // stands for p + 1 decimals.
    for (int d = 1; d <= ReportNumberFormat::kMaxDecimals; ++d)
        cboDecimal->addItem(QString::number(d));
    auto *decimalLabel = new QLabel(QStringLiteral("Decimal places"));
    decimalLabel->setBuddy(cboDecimal);

    // The number of decimals of the report sits beside the short caption of
    // the weights, so the frame is no taller than the list of kinds beside it.
    results->addWidget(chkResult[0]);
    results->addWidget(chkResult[1]);
    auto *weightsLine = new QHBoxLayout;
    weightsLine->addWidget(chkResult[2]);
    weightsLine->addStretch(1);
    weightsLine->addWidget(decimalLabel);
    weightsLine->addWidget(cboDecimal);
    results->addLayout(weightsLine);
    results->addWidget(chkResult[3]);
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
    // The group is parented to the window and makes the five buttons exclusive. Each button's id
    // in the group equals its index 0 to 4, so checkedId() gives the option number directly.
    options = new QButtonGroup(m_window);
    for (int k = 0; k < 5; ++k) {
        optIndex[k] = new QRadioButton(QString::fromLatin1(optionCaptions[k]));
        optIndex[k]->setObjectName(QStringLiteral("optIndex"));
        setIndex(optIndex[k], k);
        options->addButton(optIndex[k], k);
        types->addWidget(optIndex[k]);
    }
    // General, option 0, starts selected, matching the initial "0" of lblOpt.
    optIndex[0]->setChecked(true);
    types->addStretch(1);

    // The option in force, as the constructions' dispatch reads it.
    lblOpt = new QLabel(QStringLiteral("0"), fraInfo);
    lblOpt->setObjectName(QStringLiteral("lblOpt"));
    hideHelperControl(lblOpt, fraInfo);

    layout->addWidget(fraRslt);
    // Stretch factor 1 gives the type frame the spare width, while the results frame keeps its
    // natural width.
    layout->addWidget(fraType, 1);
    return fraInfo;
}

// Lays out each (label, row) pair as two grid lines: first the label across every column, then the
// row's boxes, box k in column k. Each box is four digits wide and is named after its position in
// the row plus one. A stretch on the column after the widest row keeps the boxes packed to the
// left; a 10-box row puts that stretch in column 10.
QGroupBox *IndexWindowLayout::createEntryFrame(const QString &frameName, const QString &caption,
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
        // A column span of -1 stretches the label to the right edge of the grid, however many box
        // columns follow.
        grid->addWidget(label, gridRow++, 0, 1, -1);
        for (size_t k = 0; k < boxes.size(); ++k) {
            fitWidth(boxes[k], 4, m_window->fontMetrics());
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

QWidget *IndexWindowLayout::createDataTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 4, 2, 4);
    layout->setSpacing(4);

    layout->addWidget(new QLabel(QStringLiteral("Phenotypic Variance-Covariance Matrix")));
    grdP = createGrid(QStringLiteral("grdP"));
    grdP->setAccessibleName(QStringLiteral("Phenotypic Variance-Covariance Matrix"));
    layout->addWidget(grdP);
    layout->addWidget(new QLabel(QStringLiteral("Genetic Variance-Covariance Matrix")));
    grdG = createGrid(QStringLiteral("grdG"));
    grdG->setAccessibleName(QStringLiteral("Genetic Variance-Covariance Matrix"));
    layout->addWidget(grdG);

    layout->addWidget(new QLabel(QStringLiteral("Economic Weights")));
    auto *weights = new QGridLayout;
    weights->setHorizontalSpacing(4);
    weights->setVerticalSpacing(0);
    // Each economic weight box sits under a centred number label 1, 2, 3 and so on, with box k in
    // column k. The boxes are five digits wide. The stretch after the last column keeps them to
    // the left.
    const std::vector<QLineEdit *> &econ = m_boxes.row(box::txtEcon);
    for (size_t k = 0; k < econ.size(); ++k) {
        auto *number = new QLabel(QString::number(k + 1));
        number->setAlignment(Qt::AlignCenter);
        fitWidth(econ[k], 5, m_window->fontMetrics());
        nameRequestBox(econ[k], box::txtEcon, static_cast<int>(k) + 1);
        weights->addWidget(number, 0, static_cast<int>(k));
        weights->addWidget(econ[k], 1, static_cast<int>(k));
    }
    weights->setColumnStretch(static_cast<int>(econ.size()), 1);
    layout->addLayout(weights);

    auto *scalars = new QHBoxLayout;
    // Single boxes are fetched with the default kNoIndex; any other index would throw
    // SubscriptOutOfRange.
    QLineEdit *intensity = m_boxes.box(box::txtIntensity);
    QLineEdit *total = m_boxes.box(box::txtTotal);
    fitWidth(intensity, 6, m_window->fontMetrics());
    fitWidth(total, 4, m_window->fontMetrics());
    // kNoIndex leaves these names without a number, because their texts hold no %1.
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

// A kGridSize square table whose row 0 and column 0 are a read-only heading of trait numbers, so
// the matrix data sit in rows and columns 1 onward. Scroll bars are off and the size is fixed to
// exactly the cells plus the frame, so the whole matrix is always in view.
QTableWidget *IndexWindowLayout::createGrid(const QString &name)
{
    auto *grid = new QTableWidget(kGridSize, kGridSize);
    grid->setObjectName(name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    const QFontMetrics metrics = m_window->fontMetrics(); // the window's, which the grid takes on
    // Data columns fit six digits plus 8 pixels; heading column 0 fits only two digits plus 12.
    // Rows are the font's height plus 2 pixels, and the minimum row height is lowered to the
    // font's height.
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
                // With ItemIsEnabled alone, heading cells can be neither selected nor edited.
                item->setFlags(Qt::ItemIsEnabled);
                item->setTextAlignment(Qt::AlignCenter);
                item->setFont(headingFont);
                item->setBackground(grid->palette().brush(QPalette::Button));
            }
            grid->setItem(row, column, item);
        }
    }
    // frameWidth() counts one border, so twice it covers both sides. The header lengths are the
    // summed column widths and row heights, so the fixed size leaves no spare space and no cut-off
    // cell.
    const int frame = 2 * grid->frameWidth();
    grid->setFixedSize(grid->horizontalHeader()->length() + frame, grid->verticalHeader()->length() + frame);
    return grid;
}

// One result frame for each kind of index, in the same order as the first four option buttons.
QWidget *IndexWindowLayout::createResultTab()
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

QGroupBox *IndexWindowLayout::createResultFrame(const QString &frameName, const QString &caption, IndexKind kind)
{
    // ResultFrame::of(kind) gives that kind's box names. name() turns a quantity key such as "VI"
    // into the registry name of this kind's box.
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
    // The label shown and the key can differ: the box of key DH is labelled R.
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
    // Only the partially restricted frame gets the Const and bd boxes, by their own fixed names,
    // so its grid holds ten scalars on three lines.
    if (kind == IndexKind::PartiallyRestricted) {
        scalars.push_back({box::txtConst, "Const", "Const"});
        scalars.push_back({box::txtbd, "bd", "bd"});
    }
    auto *scalarGrid = new QGridLayout;
    scalarGrid->setHorizontalSpacing(6);
    scalarGrid->setVerticalSpacing(2);
    for (size_t k = 0; k < scalars.size(); ++k) {
        QLineEdit *box = m_boxes.box(scalars[k].box);
        fitWidth(box, 11, m_window->fontMetrics());
        // Scalars pass kNoIndex and their meanings hold no %1, so each name is just "caption:
        // meaning".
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
    // A heading spans the whole grid from column 0 and takes a line of its own.
    const auto addHeading = [&](const QString &text) { rows->addWidget(heading(text), line++, 0, 1, -1); };
    const auto addRow = [&](const QString &rowCaption, const QString &rowName, const char *meaning) {
        const std::vector<QLineEdit *> &boxes = m_boxes.row(rowName);
        // A row longer than kMaxTraits wraps onto further lines of kMaxTraits boxes. Only the
        // first line carries the caption; column 0 of later lines stays empty. Box k goes in
        // column 1 + (k − start) but keeps number k + 1 in its name. If kMaxTraits were 10, the
        // 12th box (k = 11, start = 10) would sit on the second line in column 2 and be named with
        // 12.
        for (size_t start = 0; start < boxes.size(); start += kMaxTraits) {
            if (start == 0)
                rows->addWidget(new QLabel(rowCaption), line, 0);
            for (size_t k = start; k < std::min(boxes.size(), start + kMaxTraits); ++k) {
                fitWidth(boxes[k], 8, m_window->fontMetrics());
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
    // Column kMaxTraits + 1, just past the widest line of boxes, takes the spare width, so the
    // rows stay to the left.
    rows->setColumnStretch(kMaxTraits + 1, 1);
    layout->addLayout(rows);
    return frame;
}

// Chains the tab order: the four result check boxes, the decimal list, the five option buttons,
// then every box of the six request rows row by row, then Construct Index and Close. The Data and
// Result Data boxes are not part of this chain.
void IndexWindowLayout::arrangeTabOrder() const
{
    std::vector<QWidget *> order(chkResult.begin(), chkResult.end());
    order.push_back(cboDecimal);
    order.insert(order.end(), optIndex.begin(), optIndex.end());
    for (const QString &rowName : entryRows()) {
        const std::vector<QLineEdit *> &boxes = m_boxes.row(rowName);
        order.insert(order.end(), boxes.begin(), boxes.end());
    }
    order.push_back(cmdIndex);
    order.push_back(cmdClose);
    // setTabOrder(a, b) moves b to just after a, so linking each widget to the next, from the
    // start, builds the whole chain in order.
    for (size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

} // namespace zev

// The Index window as loaded, its option rule, its menus, and the binding of
// IndexWindowModel to its real controls.

#include "IndexWindowFixture.h"

#include "common/IndexWindowBoxes.h"
#include "matrix/ZevError.h"
#include "support/ZevErrorCapture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace zev::test {
namespace {

using LayoutTest = IndexWindowFixture;

TEST_F(LayoutTest, LoadsWithItsDesignTimeState)
{
    EXPECT_EQ(window().windowTitle(), "Index Window");

    const qreal dpi = window().screen()->logicalDotsPerInch();
    // The design sizes 9060 by 9150 are converted at 1440 to the inch and scaled by the screen's
    // logical DPI. At 96 dpi this gives 9060 / 1440 × 96 = 604 by 9150 / 1440 × 96 = 610 pixels.
    const QSize expected(qRound(9060 / 1440.0 * dpi), qRound(9150 / 1440.0 * dpi));
    EXPECT_EQ(window().size(), expected);
    const QRect screen = window().screen()->geometry();
    // The window is centred on its screen, with half the spare width and height rounded down by
    // integer division.
    EXPECT_EQ(window().x(), screen.x() + (screen.width() - expected.width()) / 2);
    EXPECT_EQ(window().y(), screen.y() + (screen.height() - expected.height()) / 2);
    // The title bar has no close button.
    EXPECT_FALSE(window().windowFlags() & Qt::WindowCloseButtonHint);

    auto *tabs = window().findChild<QTabWidget *>("SSTab1");
    ASSERT_NE(tabs, nullptr);
    // Only the construction tab can be used at load. Data and Result Data start disabled.
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "Construction of Index");
    EXPECT_EQ(tabs->tabText(1), "Data");
    EXPECT_EQ(tabs->tabText(2), "Result Data");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(tabs->isTabEnabled(0));
    EXPECT_FALSE(tabs->isTabEnabled(1));
    EXPECT_FALSE(tabs->isTabEnabled(2));

    // cboDecimal offers 1 to 10, so item k shows k + 1, and "4" is chosen at load.
    auto *decimals = static_cast<QComboBox *>(control("cboDecimal"));
    ASSERT_EQ(decimals->count(), 10);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(decimals->itemText(k), QString::number(k + 1));
    EXPECT_EQ(window().decimalPlacesText(), "4");

    const bool ticked[] = {false, false, false, true};
    // Checkbox chkResult(k) and ReportSection k are matched by a cast, so the enum must list its
    // sections in the order of the boxes. Only the fourth box starts ticked.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(static_cast<QCheckBox *>(control("chkResult", k))->isChecked(), ticked[k]) << k;
        EXPECT_EQ(window().isChecked(static_cast<ReportSection>(k)), ticked[k]) << k;
    }
    // In a Qt button text "&&" shows one literal ampersand rather than marking a shortcut letter.
    EXPECT_EQ(static_cast<QCheckBox *>(control("chkResult", 3))->text(),
              "Heritability && Genetic-Phenotypic Correlation");

    // lblOpt holds the chosen option's number as hidden text. The six hidden count boxes start at
    // "0".
    auto *lblOpt = static_cast<QLabel *>(control("lblOpt"));
    EXPECT_EQ(lblOpt->text(), "0");
    EXPECT_FALSE(lblOpt->isVisible());
    for (const char *count :
         {"txtIndexTotal", "txtAggreTotal", "txtCorrTotal", "txtRestrTotal", "txtPartialTotal", "txtDesireTotal"}) {
        EXPECT_FALSE(box(count)->isVisible()) << count;
        EXPECT_EQ(box(count)->text(), "0") << count;
    }
    EXPECT_TRUE(box("txtIndex", 1)->isVisible());
}

// One line of the option rule: what choosing optIndex(k) shows. The table
// below holds the expected values, the captions and enabled frames the
// breeder sees for each option. It is written out here on purpose, the same
// words as the window's own table (kOptionLooks in frmIndex.cpp) but not
// taken from it, so a change to the window's table fails here until it is
// meant.
struct OptionLine {
    int k;
    // Caption of cmdIndex.
    const char *command;
    // Title of fraGeneral, which is enabled under every option.
    const char *general;
    const char *restr;
    // Whether fraRestr, lblRestr and every txtRestr box are enabled. partialOn and desireOn do the
    // same for their own frames.
    bool restrOn;
    const char *partial;
    bool partialOn;
    const char *desire;
    bool desireOn;
};

// Option 0 enables no extra frame, 1 enables the restricted frame, 2 the restricted and partial
// frames, 3 only the desired-gain frame, and 4 all three. Only options 1 to 3 number their steps.
const OptionLine kExpectedOptionLines[] = {
    {0, "Construct General SI", "General Selection Index", "Completely Restricted Selection Index", false,
     "Partially Restricted Selection Index", false, "Selection Index with Desired Genetic Gain", false},
    {1, "Construct Completely Restricted SI", "Step 1: General Selection Index",
     "Step 2: Completely Restricted Selection Index", true, "Partially Restricted Selection Index", false,
     "Selection Index with Desired Genetic Gain", false},
    {2, "Construct Partially Restricted SI", "Step 1: General Selection Index",
     "Step 2: Completely Restricted Selection Index", true, "Step 3: Partially Restricted Selection Index", true,
     "Selection Index with Desired Genetic Gain", false},
    {3, "Construct SI with Desired Genetic Gain", "Step 1: General Selection Index",
     "Completely Restricted Selection Index", false, "Partially Restricted Selection Index", false,
     "Step 2: Selection Index with Desired Genetic Gain", true},
    {4, "Construct All Indices", "General Selection Index", "Completely Restricted Selection Index", true,
     "Partially Restricted Selection Index", true, "Selection Index with Desired Genetic Gain", true},
};

// Google Test prints a failing parameter through PrintTo, so a failure reads "option 3" rather
// than a dump of the struct's bytes.
void PrintTo(const OptionLine &line, std::ostream *out)
{
    *out << "option " << line.k;
}

// However the checked option changes, the rule follows: a click, a program
// (or Load) calling setChecked, or a screen reader toggling the button
// through its accessibility interface, which clicks nothing.
enum class OptionChange { MouseClick, SetChecked, AccessibleToggle };

const char *changeName(OptionChange change)
{
    // AccessibleToggle breaks out of the switch to the final return, so every enumerator has a
    // name and the function always returns one.
    switch (change) {
    case OptionChange::MouseClick:
        return "MouseClick";
    case OptionChange::SetChecked:
        return "SetChecked";
    case OptionChange::AccessibleToggle:
        break;
    }
    return "AccessibleToggle";
}

void PrintTo(OptionChange change, std::ostream *out)
{
    *out << changeName(change);
}

// Each of the five expected lines is run with each of the three ways of changing the option,
// fifteen cases in all.
class OptionRuleTest : public IndexWindowFixture,
                       public ::testing::WithParamInterface<std::tuple<OptionLine, OptionChange>> {
protected:
    void changeOption(int k, OptionChange change)
    {
        auto *option = static_cast<QAbstractButton *>(control("optIndex", k));
        // MouseClick goes through the fixture's chooseOption. SetChecked only changes the checked
        // state and clicks nothing. The accessible path asks for the button's action interface and
        // triggers its toggle action.
        if (change == OptionChange::MouseClick) {
            chooseOption(k);
        } else if (change == OptionChange::SetChecked) {
            option->setChecked(true);
        } else {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(option);
            ASSERT_NE(accessible, nullptr);
            ASSERT_NE(accessible->actionInterface(), nullptr);
            accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            // Checks that the toggle really checked the option, so the test cannot pass while
            // still showing the option it started from.
            ASSERT_TRUE(option->isChecked());
        }
    }

    void expectFrame(const char *frame, const char *label, const char *row, const char *caption, bool on)
    {
        // The frame's title and enabled state, its label and every line edit of its row are all
        // checked against the same flag.
        auto *groupBox = static_cast<QGroupBox *>(control(frame));
        EXPECT_EQ(groupBox->title(), caption) << frame;
        EXPECT_EQ(groupBox->isEnabled(), on) << frame;
        EXPECT_EQ(control(label)->isEnabled(), on) << label;
        // Every box of a row shares the row's object name and differs only by its "index"
        // property, so findChildren by name returns the whole row. ASSERT_FALSE(empty) keeps the
        // loop from checking nothing.
        const QList<QLineEdit *> boxes = window().findChildren<QLineEdit *>(QString::fromLatin1(row));
        ASSERT_FALSE(boxes.empty());
        for (QLineEdit *entry : boxes)
            EXPECT_EQ(entry->isEnabled(), on) << row << "(" << entry->property("index").toInt() << ")";
    }
};

TEST_P(OptionRuleTest, CaptionsAndEnabledFramesFollowTheOption)
{
    const auto &[line, change] = GetParam();
    // Arrive from another option, so every line really changes something.
    chooseOption(line.k == 2 ? 3 : 2);
    changeOption(line.k, change);

    // lblOpt's hidden text follows the chosen option's number.
    EXPECT_EQ(static_cast<QLabel *>(control("lblOpt"))->text(), QString::number(line.k));
    EXPECT_EQ(static_cast<QPushButton *>(control("cmdIndex"))->text(), line.command);
    auto *general = static_cast<QGroupBox *>(control("fraGeneral"));
    EXPECT_EQ(general->title(), line.general);
    // The general frame and its first box stay enabled under every option.
    EXPECT_TRUE(general->isEnabled());
    EXPECT_TRUE(box("txtIndex", 1)->isEnabled());
    expectFrame("fraRestr", "lblRestr", "txtRestr", line.restr, line.restrOn);
    expectFrame("fraPartial", "lblPartial", "txtPartial", line.partial, line.partialOn);
    expectFrame("fraDesire", "lblDesire", "txtDesire", line.desire, line.desireOn);
}

// Combine forms every pairing of line and change. The generator names each case, for example
// "Option3ByAccessibleToggle", and each name is unique and made only of letters and digits, as
// Google Test requires.
INSTANTIATE_TEST_SUITE_P(EveryOption, OptionRuleTest,
                         ::testing::Combine(::testing::ValuesIn(kExpectedOptionLines),
                                            ::testing::Values(OptionChange::MouseClick, OptionChange::SetChecked,
                                                              OptionChange::AccessibleToggle)),
                         [](const auto &info) {
                             return "Option" + std::to_string(std::get<0>(info.param).k) + "By"
                                 + changeName(std::get<1>(info.param));
                         });

TEST_F(LayoutTest, TheFirstOptionIsAppliedAtLoad)
{
    // Without any option being chosen, the window already shows option 0's rule.
    EXPECT_EQ(static_cast<QPushButton *>(control("cmdIndex"))->text(), "Construct General SI");
    EXPECT_FALSE(control("fraRestr")->isEnabled());
    EXPECT_FALSE(box("txtDesire", 10)->isEnabled());
}

TEST_F(LayoutTest, ADisabledBoxKeepsItsText)
{
    chooseOption(1);
    // A box in a frame that is later disabled keeps its "2", both in the widget and as the model
    // reads it, and is enabled again unchanged.
    typeInto("txtRestr", 1, "2");
    chooseOption(0);
    EXPECT_FALSE(box("txtRestr", 1)->isEnabled());
    EXPECT_EQ(box("txtRestr", 1)->text(), "2");
    EXPECT_EQ(window().text("txtRestr", 1), "2");
    chooseOption(1);
    EXPECT_TRUE(box("txtRestr", 1)->isEnabled());
    EXPECT_EQ(box("txtRestr", 1)->text(), "2");
}

TEST_F(LayoutTest, MenusCarryTheirCaptionsAndNames)
{
    // The Index menu holds nine actions in this order. Separators carry empty captions.
    auto *index = window().findChild<QMenu *>("mnuEditSelect");
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->title(), "&Index");
    const QList<QAction *> actions = index->actions();
    const char *const names[] = {"mnuIndexGeneral", "mnuIndexRestr",   "mnuIndexPartial",
                                 "mnuIndexDesire",  "mnuIndexSep1",    "mnuIndexAll",
                                 "mnuIndexSep2",    "mnuIndexSubsets", "mnuIndexScore"};
    const char *const captions[] = {"&General Index",
                                    "Completely &Restricted Index",
                                    "&Partially Restricted Index",
                                    "SI with &Desired Genetic Gain",
                                    "",
                                    "&All Indices Simultaneously",
                                    "",
                                    "Compare Trait &Subsets",
                                    "Score &Candidates..."};
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(names)));
    for (size_t k = 0; k < std::size(names); ++k) {
        EXPECT_EQ(actions[k]->objectName(), names[k]);
        EXPECT_EQ(actions[k]->text(), captions[k]);
    }
    EXPECT_TRUE(actions[4]->isSeparator());
    auto *close = window().findChild<QAction *>("mnuFileClose");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "&Close");
}

// ---------------------------------------------------------------------------
// IndexWindowModel over the real controls

bool ownedBy(const QObject *child, const QObject *owner)
{
    // Walks up the parent chain from child's parent, so an object is never owned by itself, and a
    // widget with no parent gives false.
    for (const QObject *parent = child->parent(); parent; parent = parent->parent()) {
        if (parent == owner)
            return true;
    }
    return false;
}

TEST_F(LayoutTest, EveryBoxOfTheTableIsReachableWithItsInitialText)
{
    int boxes = 0;
    for (const BoxRow &row : indexWindowBoxes()) {
        // A single box has no row, so it is visited once with the index kNoIndex.
        const int first = row.isRow() ? row.first : kNoIndex;
        const int last = row.isRow() ? row.last : kNoIndex;
        // A negative initialCount gives every box the initial text. Otherwise only the first
        // initialCount positions get it. A row 1 to 10 with initialCount 8 expects the text in
        // boxes 1 to 8 and an empty string in 9 and 10.
        const int filled = row.initialCount < 0 ? (row.isRow() ? last - first + 1 : 1) : row.initialCount;
        for (int k = first; k <= last; ++k) {
            const QString where = row.name + "(" + QString::number(k) + ")";
            QLineEdit *widget = window().box(row.name, k);
            ASSERT_NE(widget, nullptr) << where.toStdString();
            // Owned by the window (the hidden count boxes are never-shown
            // windows of their own, out of the assistive tools' view).
            EXPECT_TRUE(ownedBy(widget, &window())) << where.toStdString();
            EXPECT_EQ(widget->objectName(), row.name);
            EXPECT_EQ(window().control(row.name, k), widget) << where.toStdString();
            const int position = row.isRow() ? k - first : 0;
            EXPECT_EQ(window().text(row.name, k), position < filled ? row.initialText : QString())
                << where.toStdString();

            // Each box gets a distinct text, such as "xtxtIndex(3)", so that a write which reached
            // the wrong widget would show.
            const QString written = "x" + where;
            window().setText(row.name, k, written);
            EXPECT_EQ(widget->text(), written);
            EXPECT_EQ(window().text(row.name, k), written);
            ++boxes;
        }
    }
    // More than 250 boxes must be visited, so an empty or cut-short table fails here.
    EXPECT_GT(boxes, 250);
    // The single box txtTotal was written in the loop with kNoIndex as its index, which the test
    // expects to show as -1.
    EXPECT_EQ(window().text("txtTotal"), "xtxtTotal(-1)");
}

TEST_F(LayoutTest, DataTabStartsWithItsDesignTimeTexts)
{
    EXPECT_EQ(window().text("txtTotal"), "4");
    EXPECT_EQ(window().text("txtIntensity"), "1.20");
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(window().text("txtEcon", k), "1");
    EXPECT_EQ(window().text("txtEcon", 9), "");
    EXPECT_EQ(window().text("txtEcon", 10), "");
}

TEST_F(LayoutTest, BadIndicesAreOutOfRangeAndBadNamesAreProgrammingErrors)
{
    // An index outside a known row, or outside a grid's 0 to 10, must report SubscriptOutOfRange
    // through errorOf. An unknown name throws std::logic_error instead.
    const auto expectOutOfRange = [](const std::function<void()> &call) {
        EXPECT_EQ(errorOf(call), ErrorKind::SubscriptOutOfRange);
    };
    expectOutOfRange([&] { window().text("txtIndex", 0); });
    expectOutOfRange([&] { window().text("txtIndex", 11); });
    expectOutOfRange([&] { window().text("txtIndex", -1); });
    expectOutOfRange([&] { window().text("txtCorr", 9); });
    expectOutOfRange([&] { window().setText("txtRb", 20, "1"); });
    expectOutOfRange([&] { window().text("txtVI", 1); });
    expectOutOfRange([&] { window().setFocus("txtDesire", 11); });
    expectOutOfRange([&] { window().cell(MatrixGridId::P, -1, 1); });
    expectOutOfRange([&] { window().cell(MatrixGridId::G, 1, 11); });
    expectOutOfRange([&] { window().setCell(MatrixGridId::P, 11, 0, "1"); });
    // These two boxes are read without error at index 19 and index 9, which sets the upper ends
    // the calls above go past.
    EXPECT_EQ(window().text("txtRb", 19), "");
    EXPECT_EQ(window().text("txtCorrRsp", 9), "");
    EXPECT_THROW(window().text("txtNothing"), std::logic_error);
    EXPECT_THROW(window().setText("txtNothing", 1, "1"), std::logic_error);
}

TEST_F(LayoutTest, GridCellsAreTheCellsOfTheRealGrids)
{
    // Both grids are 11 by 11. Row 0 and column 0 hold the trait numbers as headings, so cell (0,
    // 3) reads "3" and cell (7, 0) reads "7".
    for (const auto &[id, name] : {std::pair{MatrixGridId::P, "grdP"}, std::pair{MatrixGridId::G, "grdG"}}) {
        auto *grid = window().findChild<QTableWidget *>(name);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->rowCount(), 11);
        EXPECT_EQ(grid->columnCount(), 11);
        EXPECT_EQ(window().cell(id, 0, 3), "3");
        EXPECT_EQ(window().cell(id, 7, 0), "7");
        EXPECT_EQ(window().cell(id, 2, 3), "");
        window().setCell(id, 2, 3, "0.5");
        EXPECT_EQ(grid->item(2, 3)->text(), "0.5");
        EXPECT_EQ(grid->item(2, 3)->toolTip(), "0.5"); // the whole text, however narrow the cell
        EXPECT_EQ(grid->item(3, 2)->text(), "");       // no mirroring here: Load Data copies both halves
        window().setCell(id, 10, 10, "16");
        EXPECT_EQ(window().cell(id, 10, 10), "16");
    }
    // Both grids were written through the same calls, and grid P still reads the "0.5" it was
    // given.
    EXPECT_EQ(window().cell(MatrixGridId::P, 2, 3), "0.5");
}

TEST_F(LayoutTest, GridHeadingsNameTheirTraitsInToolTips)
{
    auto *grid = window().findChild<QTableWidget *>("grdG");
    EXPECT_EQ(grid->item(0, 2)->toolTip(), "Trait 2");
    // The names are applied in order to headings 1 and 2, in both the heading row and the heading
    // column of each grid. A trait without a name keeps "Trait k".
    window().setTraitNames({"yield", "height"});
    for (auto *g : {grid, window().findChild<QTableWidget *>("grdP")}) {
        EXPECT_EQ(g->item(0, 1)->toolTip(), "yield");
        EXPECT_EQ(g->item(2, 0)->toolTip(), "height");
        EXPECT_EQ(g->item(0, 3)->toolTip(), "Trait 3");
    }
}

TEST_F(LayoutTest, OptionsAndFocusAreThoseOfTheRealControls)
{
    // The model reads the real checkbox and combo box. Combo index 9 is the item "10".
    QTest::mouseClick(static_cast<QCheckBox *>(control("chkResult", 0)), Qt::LeftButton);
    EXPECT_TRUE(window().isChecked(ReportSection::PhenotypicMatrix));
    auto *decimals = static_cast<QComboBox *>(control("cboDecimal"));
    decimals->setCurrentIndex(9);
    EXPECT_EQ(window().decimalPlacesText(), "10");

    window().setFocus("txtAggre", 2);
    EXPECT_EQ(QApplication::focusWidget(), box("txtAggre", 2));
    // The model's locale is the default QLocale, and firstResultDocument is the document the
    // fixture supplies.
    EXPECT_EQ(window().locale(), QLocale());
    EXPECT_TRUE(window().currentDateTime().isValid());
    EXPECT_EQ(&window().firstResultDocument(), m_documents.document());
}

TEST_F(LayoutTest, MessagesGoThroughTheDialogServiceWithTheWindowAsParent)
{
    // showMessage hands the message to the dialog service unchanged, with the window as parent,
    // and returns the service's answer.
    const Message message{"Error Found", "text", MessageIcon::Information, MessageButtons::Ok};
    EXPECT_EQ(window().showMessage(message), MessageAnswer::Ok);
    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_EQ(m_dialogs.messages().front(), message);
}

TEST_F(LayoutTest, ControlsOfARowAreFoundByNameAndIndex)
{
    QWidget *third = control("txtIndex", 3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->objectName(), "txtIndex");
    EXPECT_EQ(third->property("index").toInt(), 3);
    EXPECT_EQ(control("lblGeneral", 2)->objectName(), "lblGeneral");
    // Asking for a row's name without an index gives nullptr, and so does optIndex(5), past the
    // five options 0 to 4.
    EXPECT_EQ(window().control("txtIndex"), nullptr); // a row needs its index
    EXPECT_EQ(window().control("optIndex", 5), nullptr);
    for (const char *frame : {"fraInfo", "fraRslt", "fraType", "fraGeneral", "fraRestr", "fraPartial", "fraDesire"})
        EXPECT_NE(window().findChild<QGroupBox *>(frame), nullptr) << frame;
}

} // namespace
} // namespace zev::test

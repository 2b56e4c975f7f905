// Starting the constructions from the window: Construct Index under each
// option, the Index menu with its conditions, "All" running every
// construction to its own end, the worked General example end to end, and
// closing and reopening the window.

#include "IndexWindowFixture.h"
#include "support/TextAssertions.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace zev::test {
namespace {

using ConstructionTest = IndexWindowFixture;

// The completion lines of the three kinds of index, each wrapped by completionMessage into the
// full message.
const QString kGeneralDone = QStringLiteral("Construction of General Selection Index completed");
const QString kRestrictedDone = QStringLiteral("Construction of Restricted Selection Index completed");
const QString kDesiredDone = QStringLiteral("Construction of Selection Index with Desired Genetic Gain completed");

// Restricted trait 2 with no degree of restriction: the partially
// restricted construction stops at its own check.
const Message kNoDegree{QStringLiteral("Error in Entry of Degree of Restriction"),
                        QStringLiteral("You have not entered degree of restriction for Trait Number 2") + kCrLf + kCrLf
                            + QStringLiteral("Check under partial restriction in Info tab"),
                        MessageIcon::Information, MessageButtons::Ok};

// With no data loaded every construction stops at its first check.
const QString kNoPMatrix = QStringLiteral("Error in P matrix");

int occurrences(const QString &text, const QString &line)
{
    // Counts only whole lines between CRLFs, so "RESTRICTED SELECTION INDEX" does not match inside
    // "PARTIALLY RESTRICTED SELECTION INDEX", and a heading at the very start of the text is not
    // counted.
    return text.count(kCrLf + line + kCrLf);
}

std::vector<QString> titles(const std::vector<Message> &messages)
{
    // Keeps only the titles, for comparisons where the message texts differ from case to case.
    std::vector<QString> result;
    for (const Message &message : messages)
        result.push_back(message.title);
    return result;
}

// ---------------------------------------------------------------------------
// Construct Index under each option

struct DispatchLine {
    int option;
    // The messages expected, in order, after Construct Index under that option.
    std::vector<Message> messages;
};

// Gives each parameter a short readable name in failure output.
void PrintTo(const DispatchLine &line, std::ostream *out)
{
    *out << "option " << line.option;
}

class DispatchTest : public IndexWindowFixture, public ::testing::WithParamInterface<DispatchLine> {};

TEST_P(DispatchTest, ConstructIndexRunsTheConstructionsOfTheOption)
{
    loadWorkedExample();
    setWorkedRequest();
    // Restricted trait 2 and desired gains 1 and 2 are set, but no degree in txtPartial, so the
    // partially restricted construction (option 2) stops at kNoDegree.
    window().setText("txtRestr", 1, "2");
    window().setText("txtDesire", 1, "1");
    window().setText("txtDesire", 2, "2");
    chooseOption(GetParam().option);
    clickButton("cmdIndex");
    EXPECT_EQ(m_dialogs.messages(), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(
    EveryOption, DispatchTest,
    ::testing::Values(DispatchLine{0, {completionMessage(kGeneralDone)}},
                      DispatchLine{1, {completionMessage(kRestrictedDone)}}, DispatchLine{2, {kNoDegree}},
                      DispatchLine{3, {completionMessage(kDesiredDone)}},
                      DispatchLine{4,
                                   {completionMessage(kGeneralDone), completionMessage(kRestrictedDone), kNoDegree,
                                    completionMessage(kDesiredDone)}}),
    [](const auto &info) { return "Option" + std::to_string(info.param.option); });

// ---------------------------------------------------------------------------
// The Index menu and its conditions

struct MenuItem {
    const char *name;
    Qt::Key key;
    // Both counts drive the expected messages: one no-data message per construction that runs.
    int option;        // the option the item needs; -1: any
    int constructions; // how many constructions it runs
    const char *refusal;
};

// General needs no option. Each other item is tied to one option and has the refusal it shows
// under any other.
const MenuItem kMenuItems[] = {
    {"mnuIndexGeneral", Qt::Key_G, -1, 1, ""},
    {"mnuIndexRestr", Qt::Key_R, 1, 1,
     "Please select the option for Completely Restricted Selection Index in in Info section of Index window"},
    {"mnuIndexPartial", Qt::Key_P, 2, 1,
     "Please select the option for Partially Restricted Selection Index in Info section of Index window"},
    {"mnuIndexDesire", Qt::Key_D, 3, 1,
     "Please select the option for Selection Index with Desired Genetic Gain in in Info section of Index window"},
    {"mnuIndexAll", Qt::Key_A, 4, 4, "Please select the option for 'All Indices' in in Info section of Index window"},
};

void PrintTo(const MenuItem &item, std::ostream *out)
{
    *out << item.name;
}

// Each of the five items is combined with every option 0 to 4, which makes 25 cases.
class MenuConditionTest : public IndexWindowFixture, public ::testing::WithParamInterface<std::tuple<MenuItem, int>> {};

TEST_P(MenuConditionTest, AnItemRunsUnderItsOptionAndOtherwiseSaysWhichOptionItNeeds)
{
    const auto &[item, option] = GetParam();
    chooseOption(option);
    chooseMenu(Qt::Key_I, item.key);

    if (item.option < 0 || item.option == option) {
        // The data set is empty, so each construction that runs stops at
        // its first check: one message per construction.
        EXPECT_EQ(titles(m_dialogs.messages()), std::vector<QString>(item.constructions, kNoPMatrix));
    } else {
        const Message refusal{kAppTitle, QString::fromLatin1(item.refusal), MessageIcon::Information,
                              MessageButtons::Ok};
        EXPECT_EQ(m_dialogs.messages(), std::vector<Message>{refusal});
    }
}

INSTANTIATE_TEST_SUITE_P(EveryItemUnderEveryOption, MenuConditionTest,
                         ::testing::Combine(::testing::ValuesIn(kMenuItems), ::testing::Range(0, 5)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + "Option"
                                 + std::to_string(std::get<1>(info.param));
                         });

TEST_F(ConstructionTest, TheGeneralMenuItemConstructsWhileAnotherOptionIsSelected)
{
    loadWorkedExample();
    setWorkedRequest();
    // Option 2 is in force, but the General item still runs General alone: one message and one
    // report heading.
    chooseOption(2);
    chooseMenu(Qt::Key_I, Qt::Key_G);
    EXPECT_EQ(m_dialogs.messages(), std::vector<Message>{completionMessage(kGeneralDone)});
    EXPECT_EQ(occurrences(documentText(), "GENERAL SELECTION INDEX"), 1);
}

// ---------------------------------------------------------------------------
// All indices: each construction runs to its own end

TEST_F(ConstructionTest, AllRunsEveryConstructionAlthoughOneFails)
{
    loadWorkedExample();
    chooseOption(4);
    // Typed, not set, so the boxes' own event handling runs; typeInto asserts each box is enabled,
    // so option 4 must enable the restriction and desired boxes.
    typeRow("txtIndex", {"1", "2", "3"});
    typeRow("txtAggre", {"1", "2"});
    typeRow("txtCorr", {"3"});
    typeRow("txtRestr", {"2"});
    typeRow("txtDesire", {"1", "2"});
    clickButton("cmdIndex");

    EXPECT_EQ(m_dialogs.messages(),
              (std::vector<Message>{completionMessage(kGeneralDone), completionMessage(kRestrictedDone), kNoDegree,
                                    completionMessage(kDesiredDone)}));
    const QString document = documentText();
    EXPECT_EQ(occurrences(document, "GENERAL SELECTION INDEX"), 1);
    EXPECT_EQ(occurrences(document, "RESTRICTED SELECTION INDEX"), 1);
    EXPECT_EQ(occurrences(document, "PARTIALLY RESTRICTED SELECTION INDEX"), 0);
    EXPECT_EQ(occurrences(document, "SELECTION INDEX WITH DESIRED GENETIC GAIN"), 1);
    // The CRLF prefix keeps the search from landing inside another heading, so the three sections
    // are checked in running order.
    EXPECT_LT(document.indexOf("GENERAL SELECTION INDEX"), document.indexOf("\r\nRESTRICTED SELECTION INDEX"));
    EXPECT_LT(document.indexOf("\r\nRESTRICTED SELECTION INDEX"),
              document.indexOf("SELECTION INDEX WITH DESIRED GENETIC GAIN"));
    // The failed construction's focus move landed on the missing degree.
    EXPECT_EQ(QApplication::focusWidget(), box("txtPartial", 1));

    // The menu item does the same under the same option.
    m_dialogs.clear();
    chooseMenu(Qt::Key_I, Qt::Key_A);
    EXPECT_EQ(titles(m_dialogs.messages()),
              (std::vector<QString>{"Selection Index", "Selection Index", kNoDegree.title, "Selection Index"}));
}

// ---------------------------------------------------------------------------
// The worked General example, typed and constructed through the window

TEST_F(ConstructionTest, ConstructGeneralSIShowsTheResultsAndWritesTheReport)
{
    loadWorkedExample();
    // Taken before the run, so the appended report can be cut off from what Load Data wrote.
    const QString before = documentText();
    typeRow("txtIndex", {"1", "2", "3"});
    typeRow("txtAggre", {"1", "2"});
    typeRow("txtCorr", {"3"});
    // Under the default option 0 the button reads as the General construction.
    ASSERT_EQ(static_cast<QPushButton *>(control("cmdIndex"))->text(), "Construct General SI");
    clickButton("cmdIndex");

    EXPECT_EQ(m_dialogs.messages(), std::vector<Message>{completionMessage(kGeneralDone)});

    const auto expectShown = [this](const char *name, int index, double expected) {
        // The tolerance is relative: b(1) = 175/556 ≈ 0.314748 allows about 3.1e-12.
        EXPECT_NEAR(shownNumber(name, index), expected, 1e-11 * std::abs(expected)) << name << "(" << index << ")";
    };
    expectShown("txtb", 1, 175.0 / 556);
    expectShown("txtb", 2, 67.0 / 278);
    expectShown("txtb", 3, 9.0 / 556);
    expectShown("txtVI", kNoIndex, 301.0 / 278);
    // The index variance and the index–aggregate covariance are both 301/278 ≈ 1.08273.
    expectShown("txtCovIH", kNoIndex, 301.0 / 278);
    expectShown("txtSI", kNoIndex, std::sqrt(301.0 / 278));
    // With weights 1 on aggregate traits 1 and 2, the variance is 1 + 0.5 + 0.5 + 2 = 4 from G, so
    // its deviation is 2.
    expectShown("txtVH", kNoIndex, 4);
    expectShown("txtSH", kNoIndex, 2);
    expectShown("txtDH", kNoIndex, std::sqrt(301.0 / 278));
    // The accuracy is sqrt(301/278) / 2 ≈ 1.04055 / 2 ≈ 0.52027.
    EXPECT_NEAR(shownNumber("txtrIH"), 0.520272, 5e-7);
    EXPECT_NEAR(shownNumber("txtRsp", 1), 0.418292, 5e-7);
    EXPECT_NEAR(shownNumber("txtRsp", 2), 0.622253, 5e-7);
    EXPECT_NEAR(shownNumber("txtCorrRsp", 1), 0.178033, 5e-7);
    EXPECT_NEAR(shownNumber("txtCost", 1), 0.197347, 5e-7);
    EXPECT_NEAR(shownNumber("txtCost", 2), 0.269282, 5e-7);
    EXPECT_NEAR(shownNumber("txtCost", 3), 0.00192402, 5e-9);
    EXPECT_NEAR(shownNumber("txtContrb", 1), 0.401993, 5e-7);
    EXPECT_NEAR(shownNumber("txtContrb", 2), 0.422855, 5e-7);
    EXPECT_EQ(window().text("txtInv"), "2");
    // The totals count the boxes typed: 3 index traits, 2 aggregate traits and 1 correlated trait.
    EXPECT_EQ(window().text("txtIndexTotal"), "3");
    EXPECT_EQ(window().text("txtAggreTotal"), "2");
    EXPECT_EQ(window().text("txtCorrTotal"), "1");

    // The report is appended to the first result document at 4 decimals.
    const QString document = documentText();
    // The report is appended, and the text before it is left as it was.
    ASSERT_TRUE(document.startsWith(before));
    const QString report = document.mid(before.size());
    for (const char *line :
         {"GENERAL SELECTION INDEX", "b(1) = 0.3147", "b(2) = 0.2410", "b(3) = 0.0162", "Contribution(1) = 0.1973",
          "Response(1) = 0.4183", "Response(2) = 0.6223", "Corr. Response(3) = 0.1780",
          "Standard Deviation of the Index = 1.0405", "Accuracy of the Index = 0.5203", "Selection Intensity : 1"}) {
        // Each value must be a whole line, rounded to 4 decimals: for example 0.314748 gives b(1)
        // = 0.3147.
        EXPECT_CONTAINS(report, kCrLf + QString::fromLatin1(line) + kCrLf) << line;
    }
}

// ---------------------------------------------------------------------------
// Closing only hides the window

TEST_F(ConstructionTest, CloseAndReopenKeepListsOptionsAndResults)
{
    // Option 2 enables txtPartial; typeInto would fail on that box if it were disabled.
    chooseOption(2);
    typeRow("txtIndex", {"1", "2"});
    typeRow("txtRestr", {"2"});
    typeRow("txtPartial", {"0.5"});
    // txtPb is an output box, so the value is written straight in rather than typed.
    window().setText("txtPb", 1, "0.248594"); // as a construction leaves it
    clickButton("cmdClose");
    EXPECT_FALSE(window().isVisible());

    // Shown modally again, as the main window does, and closed from its menu.
    bool checked = false;
    // A zero timer fires only once exec has started its modal loop, so every check here runs while
    // the window is modal.
    QTimer::singleShot(0, &window(), [&] {
        checked = QTest::qWaitForWindowActive(&window());
        EXPECT_EQ(window().text("txtIndex", 2), "2");
        EXPECT_EQ(window().text("txtRestr", 1), "2");
        EXPECT_EQ(window().text("txtPartial", 1), "0.5");
        EXPECT_EQ(window().text("txtPb", 1), "0.248594");
        EXPECT_EQ(static_cast<QLabel *>(control("lblOpt"))->text(), "2");
        EXPECT_TRUE(box("txtPartial", 1)->isEnabled());
        EXPECT_EQ(static_cast<QPushButton *>(control("cmdIndex"))->text(), "Construct Partially Restricted SI");
        // Alt+F and then C closes the window from its File menu.
        chooseMenu(Qt::Key_F, Qt::Key_C);
        if (window().isVisible())
            window().hide(); // never leave the modal loop running
    });
    window().exec();
    // A true value shows that the timer ran and the window became active again.
    EXPECT_TRUE(checked);
    EXPECT_FALSE(window().isVisible());
    // Closing and reopening raise no message.
    EXPECT_TRUE(m_dialogs.messages().empty());
}

TEST_F(ConstructionTest, TheWindowRefusesToBeClosedFromItsTitleBar)
{
    // close() returns false because the close request is ignored.
    EXPECT_FALSE(window().close());
    EXPECT_TRUE(window().isVisible());
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_TRUE(window().isVisible());
    // Puts focus in a line edit, so the next Escape goes to the box rather than to the window.
    typeInto("txtIndex", 1, "1");
    QTest::keyClick(box("txtIndex", 1), Qt::Key_Escape);
    EXPECT_TRUE(window().isVisible());
}

} // namespace
} // namespace zev::test

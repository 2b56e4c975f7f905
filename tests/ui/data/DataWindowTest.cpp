/*
 * Checks the Data window built by DataWindowFixture: its object names and texts, menus, size and
 * position, tab order and keyboard handling, and the messages it raises. Every test works on the
 * fixture's `window` and reads shown messages from `dialogs`, where a test can also script the
 * answer to the next question. Tests that send keys call showActive first, because key clicks and
 * focus need a shown, active window. Control arrays such as the weight boxes share one object name
 * and differ by their "index" property, which focusName folds into names like "txtEcon4".
 */
#include "DataWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>

namespace zev::test {
namespace {

// Adds two helpers to the shared fixture for tests that drive the window with the keyboard.
class DataWindowTest : public DataWindowFixture {
protected:
    // ASSERT_TRUE may only be used in a function returning void; a failure here ends this helper
    // but not the calling test.
    void showActive()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Returns the focused widget's object name with its "index" appended when it has one, so the
    // fourth weight box reads "txtEcon4" and a plain control reads "txtTotal"; "(none)" keeps
    // comparisons readable when nothing has focus.
    QString focusName() const
    {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return QStringLiteral("(none)");
        const QVariant index = focus->property("index");
        return focus->objectName() + (index.isValid() ? QString::number(index.toInt()) : QString());
    }
};

TEST_F(DataWindowTest, ControlsCarryTheirNamesAndTexts)
{
    EXPECT_EQ(window.objectName(), QStringLiteral("frmDataGrd"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Data Window"));
    // Each pair is an object name and the caption the label must show.
    const std::pair<const char *, const char *> labels[] = {
        {"Label3", "Total Number of Traits"},
        {"Label2", "Phenotypic Variance-Covariance Matrix"},
        {"Label4", "Genetic Variance-Covariance Matrix"},
        {"Label5", "Economic Weights"},
        {"Label6", "Intensity of Selection"},
    };
    // Streaming the name after each check tells which row of the table failed.
    for (const auto &[name, text] : labels)
        EXPECT_EQ(window.findChild<QLabel *>(QLatin1String(name))->text(), QLatin1String(text)) << name;
    // Ten labels share the name "Label7" and ten boxes share "txtEcon", so these are counted as
    // arrays rather than looked up one by one.
    EXPECT_EQ(window.findChildren<QLabel *>(QStringLiteral("Label7")).size(), 10);
    EXPECT_EQ(window.findChildren<QLineEdit *>(QStringLiteral("txtEcon")).size(), 10);
    // The tenth box carries index 10, so indices start at 1, the numbering that focusName and
    // txtEcon(k) use.
    EXPECT_EQ(window.txtEcon(10)->property("index").toInt(), 10);
    EXPECT_TRUE(box("txtTotal")->text().isEmpty());
    // The intensity box starts with a default of 1.40 while the total box starts empty.
    EXPECT_EQ(box("txtIntensity")->text(), QStringLiteral("1.40"));
    EXPECT_EQ(button("cmdLoad")->text(), QStringLiteral("Load Data"));
    EXPECT_EQ(button("cmdClose")->text(), QStringLiteral("Close"));
    EXPECT_NE(view("grdP"), nullptr);
    EXPECT_NE(view("grdG"), nullptr);
}

TEST_F(DataWindowTest, MenusHoldAPAndAGItemForEveryCommand)
{
    // Each entry names a submenu and its title; the submenu must hold two actions named by adding
    // 'P' or 'G' to it, for example "mnuFileNewP".
    const std::pair<const char *, const char *> commands[] = {
        {"mnuFileNew", "&New"},
        {"mnuFileOpen", "Open"},
        {"mnuFileSave", "Save"},
        {"mnuEditCut", "C&ut"},
        {"mnuEditCopy", "&Copy"},
        {"mnuEditPaste", "&Paste in"},
        {"mnuEditPasteXl", "Paste &Excel Data in"},
        {"mnuEditClear", "Clea&r"},
        {"mnuEditSelect", "&Select"},
    };
    for (const auto &[name, text] : commands) {
        auto *menu = window.findChild<QMenu *>(QLatin1String(name));
        ASSERT_NE(menu, nullptr) << name;
        EXPECT_EQ(menu->title(), QLatin1String(text));
        const auto *p = window.findChild<QAction *>(QLatin1String(name) + QLatin1Char('P'));
        const auto *g = window.findChild<QAction *>(QLatin1String(name) + QLatin1Char('G'));
        ASSERT_TRUE(p && g) << name;
        EXPECT_EQ(p->text(), QStringLiteral("&P Matrix"));
        EXPECT_EQ(g->text(), QStringLiteral("&G Matrix"));
        EXPECT_TRUE(p->shortcut().isEmpty());
    }
    EXPECT_EQ(window.findChild<QMenu *>(QStringLiteral("mnuFile"))->title(), QStringLiteral("&File"));
    EXPECT_EQ(window.findChild<QMenu *>(QStringLiteral("mnuEdit"))->title(), QStringLiteral("&Edit"));
    EXPECT_EQ(window.findChild<QAction *>(QStringLiteral("mnuFileClose"))->text(), QStringLiteral("&Close"));
}

TEST_F(DataWindowTest, MenuItemsRunTheirCommands)
{
    fillGrid(window.gridP(), QStringLiteral("p"));
    fillGrid(window.gridG(), QStringLiteral("g"));
    // Select on the G grid stretches the selection to the far corner of the 10 × 10 data area, row
    // 10.
    window.findChild<QAction *>(QStringLiteral("mnuEditSelectG"))->trigger();
    EXPECT_EQ(window.gridG().cornerRow(), 10);
    window.findChild<QAction *>(QStringLiteral("mnuFileNewP"))->trigger();
    // New empties that grid only.
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c) {
            EXPECT_TRUE(window.gridP().cell(r, c).isEmpty());
            // The G grid was filled too, so its cells must survive New on P.
            EXPECT_FALSE(window.gridG().cell(r, c).isEmpty());
        }
    // Menu commands on the grids leave the other boxes alone.
    EXPECT_EQ(box("txtIntensity")->text(), QStringLiteral("1.40"));
}

TEST_F(DataWindowTest, SizedInTwipsAndCentred)
{
    const QScreen *screen = window.screen();
    // A twip is 1/1440 inch: at 96 dots per inch the width is 8250 · 96 / 1440 = 550 pixels and
    // the height 8460 · 96 / 1440 = 564.
    EXPECT_EQ(window.width(), qRound(8250 * screen->logicalDotsPerInchX() / 1440.0));
    EXPECT_EQ(window.height(), qRound(8460 * screen->logicalDotsPerInchY() / 1440.0));
    // Only the horizontal position is checked, with integer division: a 1920-pixel screen and a
    // 550-pixel window give x = 685.
    EXPECT_EQ(window.x(), (screen->geometry().width() - window.width()) / 2);
    // Every control fits: the layout does not need more than the window has.
    EXPECT_LE(window.minimumSizeHint().width(), window.width());
    EXPECT_LE(window.minimumSizeHint().height(), window.height());
}

TEST_F(DataWindowTest, TheCloseCommandOfTheTitleBarIsGone)
{
    showActive();
    // Neither close() nor Escape may hide the window; the window is meant to be left only through
    // its Close button or menu item.
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    window.close();
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(DataWindowTest, TabVisitsTheControlsInOrder)
{
    showActive();
    box("txtTotal")->setFocus();
    QStringList visited{focusName()};
    // Seventeen Tab presses visit all seventeen stops and return to txtTotal, so the order must
    // also wrap around.
    for (int k = 0; k < 17; ++k) {
        // Each click goes to whatever has focus now, because focus moves with every press.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(focusName());
    }
    EXPECT_EQ(visited,
              (QStringList{"txtTotal", "grdP", "grdG", "txtEcon1", "txtEcon2", "txtEcon3", "txtEcon4", "txtEcon5",
                           "txtEcon6", "txtEcon7", "txtEcon8", "txtEcon9", "txtEcon10", "txtIntensity", "cmdIntensity",
                           "cmdLoad", "cmdClose", "txtTotal"}));
}

TEST_F(DataWindowTest, TotalThatIsNotANumberIsReportedOnEveryChange)
{
    showActive();
    QTest::keyClicks(box("txtTotal"), QStringLiteral("3"));
    // A numeric total raises nothing.
    EXPECT_TRUE(dialogs.messages().empty());
    QTest::keyClick(box("txtTotal"), Qt::Key_Backspace);
    QTest::keyClicks(box("txtTotal"), QStringLiteral("x"));
    const Message numeric{QStringLiteral("ZEV"), QStringLiteral("Enter total number of traits in numeric form"),
                          MessageIcon::Information, MessageButtons::Ok};
    // Two messages: one for the empty text left by Backspace, one for "x"; every change of the
    // text is checked, including the one that empties it.
    EXPECT_EQ(dialogs.messages(), (std::vector<Message>{numeric, numeric}));
    EXPECT_EQ(box("txtTotal")->text(), QStringLiteral("x")); // kept as typed
}

TEST_F(DataWindowTest, EnterInAWeightBoxMovesOnWithoutTyping)
{
    showActive();
    window.txtEcon(3)->setFocus();
    // Return and the keypad Enter both move focus to the next control without typing a character;
    // from the tenth box it goes on to the intensity box.
    QTest::keyClick(window.txtEcon(3), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("txtEcon4"));
    window.txtEcon(10)->setFocus();
    QTest::keyClick(window.txtEcon(10), Qt::Key_Enter);
    EXPECT_EQ(focusName(), QStringLiteral("txtIntensity"));
    EXPECT_TRUE(window.txtEcon(3)->text().isEmpty());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(DataWindowTest, AWeightBoxSelectsItsTextWhenEntered)
{
    showActive();
    window.txtEcon(2)->setText(QStringLiteral("-1.5"));
    window.txtEcon(1)->setFocus();
    QTest::keyClick(window.txtEcon(1), Qt::Key_Tab);
    // Runs pending events so that the selection made on entering the box is in place before it is
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.txtEcon(2)->selectedText(), QStringLiteral("-1.5"));
    // The typed digit replaces the selected text instead of being added to it.
    QTest::keyClicks(window.txtEcon(2), QStringLiteral("2"));
    EXPECT_EQ(window.txtEcon(2)->text(), QStringLiteral("2"));
}

TEST_F(DataWindowTest, EnterInTheIntensityBoxPointsToTheIndexWindow)
{
    showActive();
    box("txtIntensity")->setFocus();
    // Return here only shows a hint about where to go next; the intensity text stays as it was.
    QTest::keyClick(box("txtIntensity"), Qt::Key_Return);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().text,
              QStringLiteral("Click INFO tab and enter required information for construction of Index"));
    EXPECT_EQ(dialogs.messages().front().title, QStringLiteral("ZEV"));
    EXPECT_EQ(box("txtIntensity")->text(), QStringLiteral("1.40"));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(DataWindowTest, EnterInTheTotalBoxDoesNotPressAButton)
{
    showActive();
    setTotal(QStringLiteral("3"));
    box("txtTotal")->setFocus();
    // Pressing Load would show a message and hide the window, so a visible window with no messages
    // shows that Return pressed no default button.
    QTest::keyClick(box("txtTotal"), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(DataWindowTest, EnterPressesTheFocusedButton)
{
    showActive();
    button("cmdClose")->setFocus();
    // The close question is answered No, so the window hides without loading.
    dialogs.answer(MessageAnswer::No);
    QTest::keyClick(button("cmdClose"), Qt::Key_Return);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().buttons, MessageButtons::YesNo);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace zev::test

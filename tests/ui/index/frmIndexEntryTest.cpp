// Typing the request: Enter moves on, entering a box selects its text, and
// the light cyan marking of the partial-restriction and desired-gain boxes.

#include "IndexWindowFixture.h"

#include "ui/index/EntryBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

namespace zev::test {
namespace {

using EntryTest = IndexWindowFixture;

// Reads the Base role of the box's palette, the colour of its editable area, which is where the
// marking is expected to show.
QColor background(QLineEdit *box)
{
    return box->palette().color(QPalette::Base);
}

TEST_F(EntryTest, EnterMovesToTheNextBoxAndInsertsNothing)
{
    // Return is tried first and keypad Enter second, because keypad Enter arrives as Qt::Key_Enter
    // with KeypadModifier and not as Key_Return. Each must move the focus one box on and leave the
    // box's text as it was: "2" in txtIndex(3), nothing in txtIndex(4).
    typeInto("txtIndex", 3, "2");
    QTest::keyClick(box("txtIndex", 3), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box("txtIndex", 4));
    EXPECT_EQ(box("txtIndex", 3)->text(), "2");
    QTest::keyClick(box("txtIndex", 4), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), box("txtIndex", 5));
    EXPECT_EQ(box("txtIndex", 4)->text(), "");
    // No message and a still visible window show that neither key reached a default button or
    // accepted and closed the window.
    EXPECT_TRUE(m_dialogs.messages().empty()) << "Enter pressed a button";
    EXPECT_TRUE(window().isVisible());
}

TEST_F(EntryTest, EnterFollowsTheTabOrderFromRowToRow)
{
    // txtIndex(10) ends its row, so Enter carries on to txtAggre(1), the first box of the next
    // row, as Tab would.
    typeInto("txtIndex", 10, "1");
    QTest::keyClick(box("txtIndex", 10), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box("txtAggre", 1));
    typeInto("txtCorr", 8, "1");
    // Going from txtCorr(8) straight to cmdIndex shows that Enter passes over disabled boxes just
    // as Tab does.
    QTest::keyClick(box("txtCorr", 8), Qt::Key_Return);
    // The restriction frames are disabled under the General option.
    EXPECT_EQ(QApplication::focusWidget(), control("cmdIndex"));
}

TEST_F(EntryTest, AnyTextMayBeTyped)
{
    // Nothing is checked while typing: a letter, a space and a decimal point are all kept, and the
    // model reads the text back unchanged.
    typeInto("txtAggre", 1, "a 2.5");
    EXPECT_EQ(window().text("txtAggre", 1), "a 2.5");
}

TEST_F(EntryTest, EnteringABoxSelectsItsWholeText)
{
    typeInto("txtIndex", 1, "12");
    QTest::keyClick(box("txtIndex", 1), Qt::Key_Return);
    // Return and then Shift+Backtab bring the focus back to txtIndex(1) by keyboard, and its whole
    // "12" must be selected.
    QTest::keyClick(box("txtIndex", 2), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), box("txtIndex", 1));
    EXPECT_EQ(box("txtIndex", 1)->selectedText(), "12");

    // A mouse click at (2, 5) would normally put the caret there and drop any selection.
    // processEvents lets anything queued after the click run before the check, so the whole text
    // must still be selected afterwards.
    QTest::mouseClick(box("txtIndex", 2), Qt::LeftButton);
    QTest::mouseClick(box("txtIndex", 1), Qt::LeftButton, Qt::NoModifier, QPoint(2, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(box("txtIndex", 1)->selectedText(), "12");

    // Focus set by the program selects the text too. The "3" typed next replaces the selected "12"
    // and does not add to it.
    window().setFocus("txtAggre", 1);
    window().setFocus("txtIndex", 1);
    EXPECT_EQ(box("txtIndex", 1)->selectedText(), "12");
    QTest::keyClicks(box("txtIndex", 1), "3");
    EXPECT_EQ(box("txtIndex", 1)->text(), "3");
}

TEST_F(EntryTest, EnteringADesiredGainMarksTheBoxesOfTheObjectiveTraits)
{
    // Option 3 enables the desired-gain frame. The ASSERT_NE makes sure the normal colour differs
    // from the marking colour, without which the equality checks below would prove nothing.
    chooseOption(3);
    const QColor normal = background(box("txtDesire", 1));
    ASSERT_NE(normal, EntryBox::highlightColour());

    typeInto("txtAggre", 4, "2");
    // Typing nothing into txtDesire(1) only moves the focus out of txtAggre(4), and leaving that
    // box applies the marking. Only txtDesire(4), at the same position as the filled trait box, is
    // marked.
    typeInto("txtDesire", 1, "");
    EXPECT_EQ(background(box("txtDesire", 4)), EntryBox::highlightColour());
    for (int k : {1, 2, 3, 5, 10})
        EXPECT_EQ(background(box("txtDesire", k)), normal) << k;

    // Clearing the objective trait and leaving its box empties its gain.
    typeInto("txtDesire", 4, "12.5");
    typeInto("txtAggre", 4, "");
    EXPECT_EQ(box("txtDesire", 4)->text(), "12.5"); // still inside txtAggre(4)
    // Moving to txtIndex(1) is what leaves the emptied txtAggre(4), so only now is the gain "12.5"
    // erased and the box unmarked.
    typeInto("txtIndex", 1, "1");
    EXPECT_EQ(box("txtDesire", 4)->text(), "");
    EXPECT_EQ(background(box("txtDesire", 4)), normal);
}

TEST_F(EntryTest, TheMarkingStaysUntilItsTraitIsCleared)
{
    chooseOption(4);
    typeInto("txtAggre", 1, "1");
    typeInto("txtAggre", 2, "2");
    typeInto("txtDesire", 1, "3");
    // txtAggre(2) still holds text after "2" becomes "5", so txtDesire(2) keeps its marking. Only
    // an empty trait box removes it.
    typeInto("txtAggre", 2, "5"); // replaced, not cleared
    typeInto("txtIndex", 1, "1");
    EXPECT_EQ(background(box("txtDesire", 2)), EntryBox::highlightColour());
    // A disabled box keeps its colour and its text.
    chooseOption(0);
    EXPECT_EQ(background(box("txtDesire", 1)), EntryBox::highlightColour());
    EXPECT_EQ(box("txtDesire", 1)->text(), "3");
}

TEST_F(EntryTest, EnteringADegreeOfRestrictionMarksTheBoxesOfTheRestrictedTraits)
{
    chooseOption(2);
    const QColor normal = background(box("txtPartial", 2));
    // txtRestr(2) and txtRestr(8) are filled, so txtPartial(2) and txtPartial(8) are marked.
    // txtPartial(1) stays normal because txtRestr(1) is empty, and the empty typing into
    // txtPartial(5) only moves the focus off txtRestr(8).
    typeInto("txtRestr", 2, "3");
    typeInto("txtRestr", 8, "1");
    typeInto("txtPartial", 5, "");
    EXPECT_EQ(background(box("txtPartial", 2)), EntryBox::highlightColour());
    EXPECT_EQ(background(box("txtPartial", 8)), EntryBox::highlightColour());
    EXPECT_EQ(background(box("txtPartial", 5)), normal);
    EXPECT_EQ(background(box("txtPartial", 1)), normal);

    typeInto("txtPartial", 2, "0.5");
    typeInto("txtRestr", 2, "");
    // The Return moves the focus out of the emptied txtRestr(2), so the "0.5" in txtPartial(2) is
    // cleared and its marking removed, while txtPartial(8) keeps its marking.
    QTest::keyClick(box("txtRestr", 2), Qt::Key_Return); // leaving by Enter counts too
    EXPECT_EQ(box("txtPartial", 2)->text(), "");
    EXPECT_EQ(background(box("txtPartial", 2)), normal);
    EXPECT_EQ(background(box("txtPartial", 8)), EntryBox::highlightColour());
}

TEST_F(EntryTest, LeavingAFilledTraitBoxClearsNothing)
{
    chooseOption(3);
    typeInto("txtAggre", 1, "1");
    typeInto("txtDesire", 1, "4");
    // txtAggre(1) goes from "1" to "2" and is left still filled, so the gain "4" stays.
    typeInto("txtAggre", 1, "2");
    typeInto("txtIndex", 1, "1");
    EXPECT_EQ(box("txtDesire", 1)->text(), "4");
}

TEST_F(EntryTest, AMessageBoxOrAMenuTakingTheFocusClearsNothing)
{
    chooseOption(3);
    typeInto("txtDesire", 4, "7");
    typeInto("txtAggre", 4, "");
    // The window losing the focus to a message box, or a menu opening, is
    // not the breeder leaving the box.
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        // Focus-out events with ActiveWindow and Popup reasons are sent straight to the emptied
        // txtAggre(4), and the gain "7" must survive both.
        QFocusEvent focusOut(QEvent::FocusOut, reason);
        QApplication::sendEvent(box("txtAggre", 4), &focusOut);
        EXPECT_EQ(box("txtDesire", 4)->text(), "7") << reason;
    }
    // A Tab focus-out is the breeder leaving the box, so the same emptied trait box now clears the
    // gain.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box("txtAggre", 4), &focusOut);
    EXPECT_EQ(box("txtDesire", 4)->text(), "");
}

} // namespace
} // namespace zev::test

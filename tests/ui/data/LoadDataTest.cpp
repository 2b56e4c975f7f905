/*
 * Checks loading the Data window's traits into the Index window (the fixture's `index`) through
 * Load Data and through Close, together with the note appended to the first result document
 * (`documents`) and the messages shown through `dialogs`. SetUp fills a valid 3-trait data set,
 * marks every Index cell "old" and records the document text, so that expectCopied and note() can
 * tell exactly what a load changed. Tests set the total, script answers to any questions, press
 * Load or Close, and then check which cells, weights and boxes reached the Index window. The Index
 * window starts with a total of "4", an intensity of "1.20" and weights of "1", so these values
 * reveal whether a load reached those boxes.
 */
#include "DataWindowFixture.h"
#include "support/TextAssertions.h"

namespace zev::test {
namespace {

// Each test starts from the same valid data set, so a test only changes what its case needs.
class LoadDataTest : public DataWindowFixture {
protected:
    void SetUp() override
    {
        // A full 3-trait data set in the Data window; the Index window holds
        // an earlier 4-trait data set (its cells marked "old").
        const char *P[3][3] = {{"4", "1", "0"}, {"1", "9", "1"}, {"0", "1", "16"}};
        // P has variances 4, 9 and 16 and G has 1, 2 and 4, giving heritabilities of 0.25, 0.22
        // and 0.25; the covariances stay below the square roots of the variance products (P(1,2) =
        // 1 against √(4·9) = 6), so these data raise no warning.
        const char *G[3][3] = {{"1", "0.5", "0"}, {"0.5", "2", "0.5"}, {"0", "0.5", "4"}};
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) {
                window.gridP().setCell(r, c, QLatin1String(P[r - 1][c - 1]));
                window.gridG().setCell(r, c, QLatin1String(G[r - 1][c - 1]));
            }
        // Four marked weights, one more than the three traits, show whether a load copies only as
        // many weights as the total says.
        for (int k = 1; k <= 4; ++k)
            window.txtEcon(k)->setText(QStringLiteral("w%1").arg(k));
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c) {
                // Every Index cell starts as "old", so any cell a load writes is visible and any
                // cell it must not touch can be checked.
                index.setCell(MatrixGridId::P, r, c, QStringLiteral("old"));
                index.setCell(MatrixGridId::G, r, c, QStringLiteral("old"));
            }
        // Taken before the window is shown, so note() returns only the text a test's load appends.
        m_noteBefore = documents.document()->text();
        window.show();
    }

    // Returns what was appended to the document since SetUp; this works because the document only
    // grows.
    QString note() { return documents.document()->text().mid(m_noteBefore.size()); }

    void expectCopied(int traits)
    {
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c) {
                // Only the top-left traits × traits block is copied; with 2 traits that is rows
                // and columns 1 and 2, and everything else must still read "old".
                const bool copied = r <= traits && c <= traits;
                EXPECT_EQ(index.cell(MatrixGridId::P, r, c),
                          copied ? window.gridP().cell(r, c) : QStringLiteral("old"));
                EXPECT_EQ(index.cell(MatrixGridId::G, r, c),
                          copied ? window.gridG().cell(r, c) : QStringLiteral("old"));
            }
        // Weight boxes beyond the total must keep the Index window's "1".
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(index.text(QStringLiteral("txtEcon"), k),
                      k <= traits ? QStringLiteral("w%1").arg(k) : QStringLiteral("1"));
    }

    QString m_noteBefore;
};

TEST_F(LoadDataTest, ThreeTraitsAreCopiedNotedAndAnnounced)
{
    setTotal(QStringLiteral("3"));
    button("cmdLoad")->click();

    expectCopied(3);
    EXPECT_EQ(index.text(QStringLiteral("txtTotal")), QStringLiteral("3"));
    EXPECT_EQ(index.text(QStringLiteral("txtIntensity")), QStringLiteral("1.40"));
    // The note begins with two line breaks, setting it apart from the text before it.
    EXPECT_EQ(note(), QStringLiteral("\r\n\r\nData on 3 traits are loaded successfully"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front(), zevMessage(QStringLiteral("Data on 3 traits are loaded successfully")));
    // A successful load hides the Data window.
    EXPECT_FALSE(window.isVisible());
}

TEST_F(LoadDataTest, AFractionalTotalIsRoundedTiesToEvenButShownAsTyped)
{
    // 2.5 rounds to 2 because ties go to the even number (3.5 would become 4), yet the total box,
    // the note and the message keep the text as typed.
    setTotal(QStringLiteral("2.5"));
    window.cmdLoad_Click();

    expectCopied(2);
    EXPECT_EQ(index.text(QStringLiteral("txtTotal")), QStringLiteral("2.5"));
    EXPECT_EQ(note(), QStringLiteral("\r\n\r\nData on 2.5 traits are loaded successfully"));
    EXPECT_EQ(dialogs.messages().back().text, QStringLiteral("Data on 2.5 traits are loaded successfully"));
}

TEST_F(LoadDataTest, AnEmptyTotalAsksForItAndCopiesNothing)
{
    window.cmdLoad_Click();

    expectCopied(0);
    // The Index total stays at its earlier "4": nothing is copied before the total is known.
    EXPECT_EQ(index.text(QStringLiteral("txtTotal")), QStringLiteral("4"));
    EXPECT_EQ(note(), QString());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front(), zevMessage(QStringLiteral("Please enter total number of traits.")));
    EXPECT_TRUE(window.isVisible());
    // Focus is put back on the total box so the user can type it.
    EXPECT_EQ(window.focusWidget(), box("txtTotal"));
}

// A total the grids cannot hold is refused before anything is copied, so the
// Index window keeps the data set it had.
TEST_F(LoadDataTest, ATotalBeyondTheGridsCopiesNothing)
{
    // Both totals exceed the ten rows the grids have.
    for (const char *total : {"11", "40000"}) {
        setTotal(QLatin1String(total));
        window.cmdLoad_Click();

        expectCopied(0);
        EXPECT_EQ(index.text(QStringLiteral("txtTotal")), QStringLiteral("4"));
        // The intensity also keeps its earlier "1.20", so the refusal comes before even the boxes
        // are copied.
        EXPECT_EQ(index.text(QStringLiteral("txtIntensity")), QStringLiteral("1.20"));
        EXPECT_EQ(note(), QString());
        ASSERT_EQ(dialogs.messages().size(), 1u) << total;
        EXPECT_EQ(dialogs.messages().front(),
                  zevMessage(QStringLiteral("Error in Data entered! Please check your data.")));
        EXPECT_TRUE(window.isVisible());
    }
}

TEST_F(LoadDataTest, NoTraitsCopiesOnlyTheTotalAndIntensityAndReportsSuccess)
{
    for (const char *total : {"0", "-2"}) {
        setTotal(QLatin1String(total));
        // Shown again on each pass, because the first pass's successful load hides the window.
        window.show();
        window.cmdLoad_Click();

        // With no traits, no cells or weights are copied, yet the total and intensity boxes are
        // copied and the load counts as a success.
        expectCopied(0);
        EXPECT_EQ(index.text(QStringLiteral("txtTotal")), QLatin1String(total));
        EXPECT_EQ(index.text(QStringLiteral("txtIntensity")), QStringLiteral("1.40"));
        EXPECT_TRUE(note().endsWith(QStringLiteral("Data on %1 traits are loaded successfully").arg(total)));
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(LoadDataTest, AnEarlierLargerLoadKeepsItsOuterCells)
{
    setTotal(QStringLiteral("4"));
    window.cmdLoad_Click();
    // These edits fall outside the 2 × 2 block of the second load, so they must survive it.
    index.setCell(MatrixGridId::P, 4, 4, QStringLiteral("kept"));
    index.setText(QStringLiteral("txtEcon"), 3, QStringLiteral("kept"));

    setTotal(QStringLiteral("2"));
    window.cmdLoad_Click();
    EXPECT_EQ(index.cell(MatrixGridId::P, 4, 4), QStringLiteral("kept"));
    EXPECT_EQ(index.text(QStringLiteral("txtEcon"), 3), QStringLiteral("kept"));
    EXPECT_EQ(index.text(QStringLiteral("txtTotal")), QStringLiteral("2"));
}

TEST_F(LoadDataTest, LettersAreCopiedWithoutComplaint)
{
    // Cell texts are copied as they are; a load does not check that they are numbers.
    window.gridP().setCell(1, 1, QStringLiteral("abc"));
    setTotal(QStringLiteral("1"));
    window.cmdLoad_Click();
    EXPECT_EQ(index.cell(MatrixGridId::P, 1, 1), QStringLiteral("abc"));
    EXPECT_EQ(dialogs.messages().back().text, QStringLiteral("Data on 1 traits are loaded successfully"));
}

TEST_F(LoadDataTest, AClosedFirstDocumentIsOpenedAgainForTheNote)
{
    // The load must open the first result document again before it can append the note.
    documents.closeFirstResultDocument();
    setTotal(QStringLiteral("3"));
    window.cmdLoad_Click();
    // Two openings: the one the fixture started with and the one for this note.
    EXPECT_EQ(documents.documentsOpened(), 2);
    EXPECT_EQ(documents.document()->text(),
              ResultDocument::introductoryText() + QStringLiteral("\r\n\r\nData on 3 traits are loaded successfully"));
}

TEST_F(LoadDataTest, CloseAnsweredNoHidesWithoutCopying)
{
    setTotal(QStringLiteral("3"));
    // The scripted answer replies to the question Close asks before it hides the window.
    dialogs.answer(MessageAnswer::No);
    button("cmdClose")->click();

    expectCopied(0);
    EXPECT_EQ(note(), QString());
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front(),
              zevMessage(QStringLiteral("Do you want to load the data before closing this window?"),
                         MessageIcon::Information, MessageButtons::YesNo));
}

TEST_F(LoadDataTest, CloseAnsweredYesLoadsAndHides)
{
    setTotal(QStringLiteral("3"));
    dialogs.answer(MessageAnswer::Yes);
    // Calling the menu handler checks that File Close follows the same path as the Close button.
    window.mnuFileClose_Click();

    expectCopied(3);
    EXPECT_FALSE(window.isVisible());
    // Two messages: the close question and then the load's success message.
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages().back().text, QStringLiteral("Data on 3 traits are loaded successfully"));
}

TEST_F(LoadDataTest, CloseAnsweredYesWithAnEmptyTotalStaysOpen)
{
    dialogs.answer(MessageAnswer::Yes);
    // With Yes, Close runs the load; a missing total stops the close, so the window stays open for
    // typing.
    window.cmdClose_Click();

    expectCopied(0);
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages().back(), zevMessage(QStringLiteral("Please enter total number of traits.")));
}

TEST_F(LoadDataTest, CloseAnsweredYesHidesEvenAfterAFailedLoad)
{
    // An out-of-range total also makes the load fail, yet with Yes the window still hides, unlike
    // an empty total.
    setTotal(QStringLiteral("11"));
    dialogs.answer(MessageAnswer::Yes);
    window.cmdClose_Click();

    expectCopied(0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(dialogs.messages().back().text, QStringLiteral("Error in Data entered! Please check your data."));
}

// G(3,3) = 20 is larger than P(3,3) = 16: a heritability of 1.25.
const QString kImpossible = QStringLiteral(
    "These data cannot all be right:\r\n\r\n"
    "\u2022 Heritability of trait 3 is 1.25 (G(3,3) = 20 is larger than P(3,3) = 16).\r\n\r\n"
    "Every index would be computed from them as they are, and its report would end with these warnings.\r\n\r\n"
    "Load the data anyway?");

TEST_F(LoadDataTest, DataThatFailADataCheckAreListedAndNoLeavesEverythingAsItWas)
{
    // G(3,3) = 20 against P(3,3) = 16 gives a heritability of 20 / 16 = 1.25, above 1.
    window.gridG().setCell(3, 3, QStringLiteral("20"));
    setTotal(QStringLiteral("3"));
    // No to the warning must leave the Index window as it was and keep the Data window open.
    dialogs.answer(MessageAnswer::No);
    button("cmdLoad")->click();

    expectCopied(0);
    EXPECT_EQ(index.text(QStringLiteral("txtTotal")), QStringLiteral("4"));
    EXPECT_EQ(note(), QString());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // The warning lists each failed check and asks Yes or No.
    EXPECT_EQ(dialogs.messages().front(), zevMessage(kImpossible, MessageIcon::Warning, MessageButtons::YesNo));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(LoadDataTest, DataThatFailADataCheckAreLoadedOnYes)
{
    window.gridG().setCell(3, 3, QStringLiteral("20"));
    setTotal(QStringLiteral("3"));
    dialogs.answer(MessageAnswer::Yes);
    // Yes loads the data as typed, the impossible G(3,3) included, and then announces it like any
    // other load.
    window.cmdLoad_Click();

    expectCopied(3);
    EXPECT_EQ(index.cell(MatrixGridId::G, 3, 3), QStringLiteral("20"));
    EXPECT_EQ(note(), QStringLiteral("\r\n\r\nData on 3 traits are loaded successfully"));
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages().back().text, QStringLiteral("Data on 3 traits are loaded successfully"));
    EXPECT_FALSE(window.isVisible());
}

// Only the traits being loaded are checked: with a total of 2 the faulty
// trait 3 stays behind, and valid data raise no question at all.
TEST_F(LoadDataTest, OnlyTheLoadedTraitsAreChecked)
{
    // Trait 3 is the faulty one, and a total of 2 leaves it out of both the load and the checks.
    window.gridG().setCell(3, 3, QStringLiteral("20"));
    setTotal(QStringLiteral("2"));
    window.cmdLoad_Click(); // a question would fail the test: none is scripted
    expectCopied(2);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().text, QStringLiteral("Data on 2 traits are loaded successfully"));
}

// Data that could not be read as numbers were not checked, which is not the
// same as passing: no question is asked of data that were never checked,
// though G(3,3) = 20 would fail; they are loaded as typed, and the
// construction says what does not read.
TEST_F(LoadDataTest, DataThatDoNotReadAreLoadedUncheckedWithoutAQuestion)
{
    window.gridG().setCell(3, 3, QStringLiteral("20"));
    // "nine" cannot be read as a number, so the checks are skipped and the heritability of 1.25
    // for trait 3 raises no question.
    window.gridP().setCell(2, 2, QStringLiteral("nine"));
    setTotal(QStringLiteral("3"));
    dialogs.setStrict(true);
    // The single scripted answer is taken by the success message, so there is no answer left for a
    // question.
    dialogs.answer(MessageAnswer::Ok); // the note that the data are loaded, and nothing else
    window.cmdLoad_Click();
    expectCopied(3);
    EXPECT_EQ(index.cell(MatrixGridId::P, 2, 2), QStringLiteral("nine"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().text, QStringLiteral("Data on 3 traits are loaded successfully"));
}

TEST_F(LoadDataTest, CloseAnsweredYesThenNoToTheDataChecksStaysOpen)
{
    // Both mirror cells are set so P stays symmetric; the correlation is 7 / √(4·9) = 7 / 6 =
    // 1.16667, above 1.
    window.gridP().setCell(1, 2, QStringLiteral("7"));
    window.gridP().setCell(2, 1, QStringLiteral("7"));
    setTotal(QStringLiteral("3"));
    dialogs.answer(MessageAnswer::Yes);
    // Answers are used in order: Yes to the close question, then No to the warning, so nothing is
    // copied and the window stays open.
    dialogs.answer(MessageAnswer::No);
    window.cmdClose_Click();

    expectCopied(0);
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_CONTAINS(
        dialogs.messages().back().text,
        QStringLiteral("\u2022 Phenotypic correlation of traits 1 and 2 is 1.16667 (|P(1,2)| = 7 is larger than "
                       "\u221a(P(1,1)\u00b7P(2,2)) = 6)."));
}

} // namespace
} // namespace zev::test

// Index > Score Candidates... and File > Export Ranking... in the real
// window: when they can be chosen, the dialog's choices (a file, a number
// kept, the trial's genotype means) and its refusals, and the exported file.

#include "IndexWindowFixture.h"
#include "ui/index/ScoreCandidatesDialog.h"
#include "support/TextAssertions.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace zev::test {
namespace {

// The header names the identifier column "id", and the trait numbers 1 to 3 follow it. There are
// four candidates, A to D, with three values each.
const QString kCandidates = QStringLiteral("id,1,2,3\nA,10,20,30\nB,12,18,31\nC,8,25,29\nD,11,21,30\n");

class ScoringWindowTest : public IndexWindowFixture {
protected:
    // Finds a menu action of the window by its object name, or nullptr if there is none.
    QAction *action(const char *name) { return window().findChild<QAction *>(QLatin1String(name)); }

    // Loads the worked example, fills the request and constructs the general index. It then clears
    // the recorded messages so that each test counts only the messages its own scoring produces.
    void constructGeneral()
    {
        loadWorkedExample();
        setWorkedRequest();
        clickButton("cmdIndex");
        m_dialogs.clear();
    }

    QString writeCandidates(const QString &text)
    {
        // Each call writes the same file in the temporary directory, replacing what was there.
        // EXPECT is used here because Google Test's ASSERT cannot be used in a function that
        // returns a value.
        const QString path = m_dir.filePath("candidates.csv");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return path;
    }

    // Triggers Score Candidates... and works the dialog when it opens.
    void scoreWith(const std::function<void(ScoreCandidatesDialog &)> &fill)
    {
        bool seen = false;
        // The dialog runs its own modal loop, so this zero-delay timer fires inside it once the
        // dialog is showing. If it is still visible after fill, rejecting it ends the loop so that
        // trigger returns. seen stays false if no dialog ever opened.
        QTimer::singleShot(0, &window(), [&] {
            auto *dialog = qobject_cast<ScoreCandidatesDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            fill(*dialog);
            if (dialog->isVisible())
                dialog->reject(); // never leave the modal loop running
        });
        action("mnuIndexScore")->trigger();
        EXPECT_TRUE(seen);
    }

    static void press(QDialog &dialog, QDialogButtonBox::StandardButton which)
    {
        // Clicks a standard button of the dialog's button box.
        dialog.findChild<QDialogButtonBox *>()->button(which)->click();
    }

    template <typename T>
    static T *child(QDialog &dialog, const char *name)
    {
        return dialog.findChild<T *>(QLatin1String(name));
    }

    // Holds the candidate files and the export, and is removed with the fixture.
    QTemporaryDir m_dir;
};

TEST_F(ScoringWindowTest, ScoringWaitsForAnIndexAndExportForAScoring)
{
    // Score Candidates is enabled only after an index has been constructed, and Export Ranking
    // only after a scoring has been done.
    EXPECT_FALSE(action("mnuIndexScore")->isEnabled());
    EXPECT_FALSE(action("mnuFileExport")->isEnabled());
    setWorkedRequest(); // no data: the construction stops at its first check
    clickButton("cmdIndex");
    EXPECT_FALSE(action("mnuIndexScore")->isEnabled());
    // Clears the message from the stopped construction before the real one.
    m_dialogs.clear();
    constructGeneral();
    EXPECT_TRUE(action("mnuIndexScore")->isEnabled());
    EXPECT_FALSE(action("mnuFileExport")->isEnabled());
}

TEST_F(ScoringWindowTest, ScoresCandidatesFromAFileAndExportsTheRanking)
{
    constructGeneral();
    const QString path = writeCandidates(kCandidates);
    scoreWith([&](ScoreCandidatesDialog &dialog) {
        // With no trial means set, reading a file is the only choice, and the trial option is
        // disabled.
        EXPECT_TRUE(child<QRadioButton>(dialog, "optFile")->isChecked());
        EXPECT_FALSE(child<QRadioButton>(dialog, "optTrial")->isEnabled());
        // i = 1 is what selecting 38.11 % of a large population gives; the
        // number kept waits for the candidates.
        EXPECT_EQ(child<QRadioButton>(dialog, "optKeepIntensity")->text(),
                  "As many as the index's &intensity, 1, selects");
        EXPECT_EQ(child<QLabel>(dialog, "lblKeepIntensity")->text(),
                  "The best 38.11 % of a large population: round(38.11 % × N) of the N candidates, at least one. "
                  "The report gives the intensity these candidates are expected to reach.");
        child<QLineEdit>(dialog, "txtFile")->setText(path);
        // Keeping an exact number of candidates, here 2, overrides the default rule based on the
        // intensity.
        child<QRadioButton>(dialog, "optKeepNumber")->setChecked(true);
        child<QLineEdit>(dialog, "txtKeepNumber")->setText("2");
        press(dialog, QDialogButtonBox::Ok);
    });
    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_EQ(m_dialogs.messages().front(), completionMessage("Scoring of the candidates completed"));
    EXPECT_CONTAINS(documentText(), "\r\nCandidates : 4 from candidates.csv\r\n");
    // Candidate C ranks first with score 0.2397, and the report shows its trait values 8, 25 and
    // 29.
    EXPECT_CONTAINS(documentText(), "   1  C            0.2397  yes        8.0000  25.0000  29.0000\r\n");

    ASSERT_TRUE(action("mnuFileExport")->isEnabled());
    const QString exported = m_dir.filePath("ranking.csv");
    // Prepares the fake file dialog to answer with this path. The exported score keeps full
    // precision, 0.239658273381295, where the report rounds it to 0.2397.
    m_dialogs.chooseFile(exported);
    action("mnuFileExport")->trigger();
    QFile file(exported);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(
        text.startsWith("identifier,score,rank,selected,Trait 1,Trait 2,Trait 3\r\nC,0.239658273381295,1,yes,"));
    EXPECT_EQ(m_dialogs.fileRequests().back().defaultSuffix, "csv");
}

TEST_F(ScoringWindowTest, TheDialogRefusesWhatItCannotUseAndStaysOpen)
{
    constructGeneral();
    scoreWith([&](ScoreCandidatesDialog &dialog) {
        // Three refusals in turn: no file chosen, a proportion "ten" that is not a number, and a
        // file that does not exist. After each the dialog stays open, and each adds one message in
        // this order.
        press(dialog, QDialogButtonBox::Ok); // no file chosen
        EXPECT_TRUE(dialog.isVisible());
        child<QRadioButton>(dialog, "optKeepProportion")->setChecked(true);
        child<QLineEdit>(dialog, "txtKeepProportion")->setText("ten");
        press(dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog.isVisible());
        child<QLineEdit>(dialog, "txtKeepProportion")->setText("50");
        child<QLineEdit>(dialog, "txtFile")->setText(m_dir.filePath("missing.csv"));
        press(dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog.isVisible());
    });
    ASSERT_EQ(m_dialogs.messages().size(), 3u);
    EXPECT_EQ(m_dialogs.messages()[0], scoringRefused("Choose the file that holds the candidates."));
    EXPECT_EQ(m_dialogs.messages()[1],
              scoringRefused("Enter the proportion selected in percent, for example 10 to keep the best tenth."));
    EXPECT_EQ(m_dialogs.messages()[2].text,
              "The candidates could not be read: " + m_dir.filePath("missing.csv")
                  + " cannot be opened: No such file or directory.");
    // Nothing was scored, so export stays disabled.
    EXPECT_FALSE(action("mnuFileExport")->isEnabled());
}

// A refusal of the table itself (a missing value, a criterion trait without
// a column) comes at OK: a warning naming the line or trait, and the dialog
// stays open with its file and choices, to be mended and tried again.
TEST_F(ScoringWindowTest, ARefusedTableKeepsTheDialogOpenWithItsChoices)
{
    constructGeneral();
    const QString path = writeCandidates("id,1,2,3\nA,10,20,30\nB,12,,31\n");
    scoreWith([&](ScoreCandidatesDialog &dialog) {
        child<QLineEdit>(dialog, "txtFile")->setText(path);
        child<QRadioButton>(dialog, "optKeepNumber")->setChecked(true);
        child<QLineEdit>(dialog, "txtKeepNumber")->setText("1");
        press(dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog.isVisible());
        // The file is read again at each OK, so rewriting it with no column for trait 3 changes
        // the next refusal. Rewriting it with the full table then lets the scoring go through.
        writeCandidates("id,1,2\nA,10,20\nB,12,18\n");
        press(dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(child<QLineEdit>(dialog, "txtFile")->text(), path);
        EXPECT_TRUE(child<QRadioButton>(dialog, "optKeepNumber")->isChecked());
        EXPECT_EQ(child<QLineEdit>(dialog, "txtKeepNumber")->text(), "1");
        writeCandidates(kCandidates);
        press(dialog, QDialogButtonBox::Ok);
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_EQ(m_dialogs.messages().size(), 3u);
    EXPECT_EQ(m_dialogs.messages()[0].text, "Line 3, column \"2\": the value of candidate \"B\" is missing.");
    EXPECT_EQ(m_dialogs.messages()[1].text,
              "The candidates from candidates.csv have no column for trait 3 (Trait 3) of the selection criterion, "
              "which the index needs.");
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(m_dialogs.messages()[k].icon, MessageIcon::Warning);
    EXPECT_EQ(m_dialogs.messages()[2], completionMessage("Scoring of the candidates completed"));
    // Keeping 1 of the 4 candidates is 25 %.
    EXPECT_CONTAINS(documentText(), "Selected : the best 1 of 4 (25.0000 %)");
    EXPECT_TRUE(action("mnuFileExport")->isEnabled());
}

// The default rule for the trial's 4 genotype means at i = 1 (the best
// p = 38.11 %): round(1.52) keeps 2, whose expected intensity among 4 normal
// values is 0.66319 (order statistics integrated with mpmath). The dialog
// says so, and the report agrees.
TEST_F(ScoringWindowTest, TheDefaultSelectionSaysHowManyItKeeps)
{
    CandidateTable means;
    means.source = QStringLiteral("the trial's genotype means");
    means.ids = {"A", "B", "C", "D"};
    means.traits = {1, 2, 3};
    means.columns = {{10, 12, 8, 11}, {20, 18, 25, 21}, {30, 31, 29, 30}};
    // The provider is a function returning the table, and it captures means by copy, so it does
    // not depend on this local after the call.
    window().setTrialCandidates([means] { return std::optional<CandidateTable>(means); });
    constructGeneral();
    scoreWith([&](ScoreCandidatesDialog &dialog) {
        EXPECT_TRUE(child<QRadioButton>(dialog, "optKeepIntensity")->isChecked());
        EXPECT_TRUE(child<QLabel>(dialog, "lblKeepIntensity")
                        ->text()
                        .endsWith("round(38.11 % × N) of the N candidates, at least one: here 2 of 4, expected "
                                  "intensity 0.663."));
        press(dialog, QDialogButtonBox::Ok);
    });
    // Keeping 2 of the 4 candidates is 50 %.
    EXPECT_CONTAINS(documentText(), "Selected : the best 2 of 4 (50.0000 %)\r\n\r\nRule : round(p · N)");
    EXPECT_CONTAINS(documentText(), ", 0.6632 (expected with 4 candidates)");
}

TEST_F(ScoringWindowTest, TheTrialsGenotypeMeansAreOfferedFirst)
{
    CandidateTable means;
    means.source = QStringLiteral("the trial's genotype means");
    means.ids = {"A", "B", "C", "D"};
    means.traits = {1, 2, 3};
    means.columns = {{10, 12, 8, 11}, {20, 18, 25, 21}, {30, 31, 29, 30}};
    // When the window has trial means, the dialog picks them first, and the report names their
    // source in place of a file name.
    window().setTrialCandidates([means] { return std::optional<CandidateTable>(means); });
    constructGeneral();
    scoreWith([&](ScoreCandidatesDialog &dialog) {
        EXPECT_TRUE(child<QRadioButton>(dialog, "optTrial")->isChecked());
        child<QRadioButton>(dialog, "optKeepNumber")->setChecked(true);
        child<QLineEdit>(dialog, "txtKeepNumber")->setText("1");
        press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_CONTAINS(documentText(), "\r\nCandidates : 4 from the trial's genotype means\r\n");
    EXPECT_CONTAINS(documentText(), "   1  C            0.2397  yes ");
}

} // namespace
} // namespace zev::test

// Import Trial Data and Paste Trial Data in the Data window, with the real
// import dialog driven through its widgets.

#include "DataWindowFixture.h"
#include "GridCells.h"
#include "support/TestFolder.h"
#include "ui/charts/TrialChartData.h"
#include "support/TextAssertions.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace zev::test {
namespace {

// The hand-worked trial of the core tests: P = MPG/3 = 16/3, 64/9, 268/27,
// G = 85/18, 257/36, 17/2.
const QByteArray kTrial = "genotype,rep,yield,height\n"
                          "G1,1,10,20\nG1,2,12,23\nG1,3,11,21\n"
                          "G2,1,14,25\nG2,2,15,24\nG2,3,16,29\n"
                          "G3,1,9,18\nG3,2,10,22\nG3,3,14,20\n";

// Snapshots the result document before each test, so appended() returns only what a command added.
// Installs the runner the window calls with its import dialog: it counts the run, applies
// m_adjust, and presses OK on whatever the dialog then holds.
class TrialImportWindowTest : public DataWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_documentBefore = documents.document()->text();
        // OK on whatever the dialog proposes, unless a test says otherwise.
        window.setTrialDialogRunner([this](TrialImportDialog &dialog) {
            ++m_dialogsRun;
            m_adjust(dialog);
            return clickOk(dialog);
        });
    }

    // Returns whether OK accepted. A refused OK leaves the dialog open, so a test may press it
    // again after a change.
    static bool clickOk(TrialImportDialog &dialog)
    {
        dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        return dialog.result() == QDialog::Accepted;
    }

    static QListWidget *traits(TrialImportDialog &dialog)
    {
        return dialog.findChild<QListWidget *>(QStringLiteral("lstTraits"));
    }

    QString write(const char *name, const QByteArray &bytes) { return m_dir.write(name, bytes); }

    // Writes the bytes to the test folder, queues that path as the answer to the next file dialog,
    // and runs the menu command.
    void importFile(const char *name, const QByteArray &bytes)
    {
        dialogs.chooseFile(write(name, bytes));
        window.mnuFileImportTrial_Click();
    }

    // Relies on the document only growing after the snapshot.
    QString appended() { return documents.document()->text().mid(m_documentBefore.size()); }

    TestFolder m_dir;
    QString m_documentBefore;
    int m_dialogsRun = 0;
    std::function<void(TrialImportDialog &)> m_adjust = [](TrialImportDialog &) {};
};

// kTrial has 3 genotypes in 3 replications and 2 trait columns. P is shown at 15 significant
// digits: 16/3 = 5.33333333333333, 64/9 = 7.11111111111111 and 268/27 = 9.92592592592593. G(1,2) =
// 257/36 and G(2,2) = 17/2 = 8.5.
TEST_F(TrialImportWindowTest, ImportFillsTotalAndGridsKeepsNamesAndAppendsTheAnalysis)
{
    fillGrid(window.gridP(), QStringLiteral("old"));
    importFile("trial.csv", kTrial);

    EXPECT_EQ(box("txtTotal")->text(), QStringLiteral("2"));
    Cells P = allCells(window.gridP());
    EXPECT_EQ(P[Cell(1, 1)], QStringLiteral("5.33333333333333"));
    EXPECT_EQ(P[Cell(1, 2)], QStringLiteral("7.11111111111111"));
    EXPECT_EQ(P[Cell(2, 1)], QStringLiteral("7.11111111111111"));
    EXPECT_EQ(P[Cell(2, 2)], QStringLiteral("9.92592592592593"));
    EXPECT_EQ(P[Cell(1, 3)], QString()); // the old cells are gone
    EXPECT_EQ(P[Cell(10, 10)], QString());
    EXPECT_EQ(window.gridG().cell(1, 2), QStringLiteral("7.13888888888889"));
    EXPECT_EQ(window.gridG().cell(2, 2), QStringLiteral("8.5"));

    EXPECT_EQ(window.traitNames(), QStringList({"yield", "height"}));
    QAbstractItemModel *items = view("grdP")->model();
    EXPECT_EQ(items->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("yield"));
    EXPECT_EQ(items->headerData(1, Qt::Vertical, Qt::ToolTipRole).toString(), QStringLiteral("height"));
    // A trait past the imported names is headed by its number.
    EXPECT_EQ(items->headerData(2, Qt::Vertical, Qt::ToolTipRole).toString(), QStringLiteral("Trait 3"));

    // The analysis opens with three line breaks and a rule of 119 asterisks.
    EXPECT_TRUE(appended().startsWith(QStringLiteral("\r\n\r\n\r\n") + QString(119, QLatin1Char('*'))
                                      + QStringLiteral("\r\nField Trial Analysis : Randomised Complete Blocks\r\n\r\n"
                                                       "Source : trial.csv\r\n")));
    EXPECT_CONTAINS(appended(), QStringLiteral("Trait 2 : height\r\n"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // The message flags the estimate: 7.13888888888889 / √(85/18 · 17/2) = 7.13888888888889 /
    // 6.33553 ≈ 1.1268, which is above 1.
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("The trial (3 genotypes, 3 replications, 2 traits) is analysed: its P and G are in the "
                             "grids and its analysis is in the result document.\r\n\r\n"
                             "Genetic correlation of traits 1 (yield) and 2 (height) is 1.1268 (|G(1,2)| = "
                             "7.13888888888889 is larger than \u221a(G(1,1)\u00b7G(2,2)) = 6.33553)."));

    const TrialAnalysis *trial = window.importedTrial();
    ASSERT_NE(trial, nullptr);
    EXPECT_EQ(trial->genotypes, QStringList({"G1", "G2", "G3"}));
    EXPECT_EQ(trial->traits, QStringList({"yield", "height"}));
    // genotypeMeans is indexed genotype first. G2's yield mean is (14 + 15 + 16) / 3 = 15, and
    // G1's height mean is (20 + 23 + 21) / 3 = 64/3.
    EXPECT_DOUBLE_EQ(trial->genotypeMeans[1][0], 15.0);
    EXPECT_DOUBLE_EQ(trial->genotypeMeans[0][1], 64.0 / 3);
}

TEST_F(TrialImportWindowTest, LoadDataPassesTheNamesToTheIndexWindow)
{
    importFile("trial.csv", kTrial);
    // Its estimated genotypic correlation is above 1: Load Data asks first.
    dialogs.answer(MessageAnswer::Yes);
    window.cmdLoad_Click();
    EXPECT_TRUE(dialogs.messages().back().text.startsWith(QStringLiteral("Data on 2 traits")));
    // Load Data hands the index window the trait names and G, here G(2,2) = 8.5.
    EXPECT_EQ(index.traitNames(), QStringList({"yield", "height"}));
    EXPECT_EQ(index.cell(MatrixGridId::G, 2, 2), QStringLiteral("8.5"));
}

TEST_F(TrialImportWindowTest, ARefusedFileLeavesTheGridsAsTheyWere)
{
    fillGrid(window.gridP(), QStringLiteral("p"));
    fillGrid(window.gridG(), QStringLiteral("g"));
    setTotal(QStringLiteral("4"));
    const Cells P = allCells(window.gridP());
    const Cells G = allCells(window.gridG());

    QByteArray bad = kTrial;
    bad.replace("G2,2,15,24", "G2,2,15,2x4");
    importFile("bad.csv", bad);

    // A refused file touches nothing: the grids, the total, the document and the stored trial all
    // stay as before.
    EXPECT_EQ(allCells(window.gridP()), P);
    EXPECT_EQ(allCells(window.gridG()), G);
    EXPECT_EQ(box("txtTotal")->text(), QStringLiteral("4"));
    EXPECT_EQ(appended(), QString());
    EXPECT_EQ(window.importedTrial(), nullptr);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(
        dialogs.messages()[0],
        (Message{QStringLiteral("Import Trial Data"),
                 QStringLiteral("Line 6, column \"height\": \"2x4\" (genotype \"G2\" in replication \"2\") is not "
                                "a number; a comma-separated table writes decimals with a point and no group "
                                "separators."),
                 MessageIcon::Critical, MessageButtons::Ok}));
}

TEST_F(TrialImportWindowTest, AnUnreadableTableIsRefusedBeforeTheDialogOpens)
{
    // First a table of one empty line, then the folder itself as the chosen file. Each is refused
    // with its own message, and the dialog never runs.
    importFile("empty.csv", "\n");
    dialogs.chooseFile(m_dir.path());
    window.mnuFileImportTrial_Click();
    EXPECT_EQ(m_dialogsRun, 0);
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0],
              (Message{QStringLiteral("Import Trial Data"),
                       QStringLiteral("The table is empty: its first line should name the columns."),
                       MessageIcon::Critical, MessageButtons::Ok}));
    EXPECT_EQ(dialogs.messages()[1],
              (Message{QStringLiteral("Import Trial Data"),
                       m_dir.path() + QStringLiteral(" is not a file ZEV can read a table from."),
                       MessageIcon::Critical, MessageButtons::Ok}));
    EXPECT_EQ(window.gridP().cell(1, 1), QString());
}

TEST_F(TrialImportWindowTest, ARefusedChoiceKeepsTheDialogOpenForAnother)
{
    bool firstAccepted = true;
    // Choosing the genotype column for replication makes the first OK fail. Switching back to
    // "rep" lets the runner's own OK succeed, so two messages appear: the refusal and the result.
    m_adjust = [&](TrialImportDialog &dialog) {
        auto *replication = dialog.findChild<QComboBox *>(QStringLiteral("cboReplication"));
        EXPECT_EQ(replication->currentText(), QStringLiteral("rep"));
        replication->setCurrentIndex(0); // the genotype column
        firstAccepted = clickOk(dialog);
        replication->setCurrentIndex(1);
    };
    importFile("trial.csv", kTrial);

    EXPECT_FALSE(firstAccepted);
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("The genotype and the replication must be in two different columns, not both in column "
                             "\"genotype\"."));
    EXPECT_NE(window.importedTrial(), nullptr);
}

TEST_F(TrialImportWindowTest, TheDialogShowsTheFirstRowsAndProposesColumnsAndTraits)
{
    m_adjust = [](TrialImportDialog &dialog) {
        auto *preview = dialog.findChild<QTableWidget *>(QStringLiteral("grdPreview"));
        EXPECT_EQ(preview->rowCount(), 8);
        EXPECT_EQ(preview->columnCount(), 4);
        EXPECT_EQ(preview->horizontalHeaderItem(2)->text(), QStringLiteral("yield"));
        EXPECT_EQ(preview->verticalHeaderItem(0)->text(), QStringLiteral("Line 2"));
        EXPECT_EQ(preview->item(7, 3)->text(), QStringLiteral("22"));
        auto *genotype = dialog.findChild<QComboBox *>(QStringLiteral("cboGenotype"));
        EXPECT_EQ(genotype->currentText(), QStringLiteral("genotype"));
        // A screen reader hears what the list is for, with the column chosen as its value.
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(genotype);
        EXPECT_EQ(heard->text(QAccessible::Name), QStringLiteral("Genotype column"));
        EXPECT_EQ(heard->text(QAccessible::Value), QStringLiteral("genotype"));
        EXPECT_TRUE(dialog.findChild<QComboBox *>(QStringLiteral("cboEnvironment"))->isHidden());
        // The two columns left after genotype and rep are offered as traits.
        EXPECT_EQ(traits(dialog)->count(), 2);
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("lblTraitCount"))->text(),
                  QStringLiteral("2 of 2 traits ticked (at most 10)."));
        EXPECT_TRUE(dialog.findChild<QRadioButton *>(QStringLiteral("optMeans"))->isChecked());
        // Only height, on single plots.
        traits(dialog)->item(0)->setCheckState(Qt::Unchecked);
        dialog.findChild<QRadioButton *>(QStringLiteral("optPlots"))->setChecked(true);
    };
    importFile("trial.csv", kTrial);

    EXPECT_EQ(box("txtTotal")->text(), QStringLiteral("1"));
    EXPECT_EQ(window.traitNames(), QStringList{QStringLiteral("height")});
    // P = G + E = 17/2 + 77/18 = 115/9 on single plots.
    EXPECT_EQ(window.gridP().cell(1, 1), QStringLiteral("12.7777777777778"));
    EXPECT_EQ(window.gridP().cell(1, 2), QString());
}

TEST_F(TrialImportWindowTest, AnEleventhTickIsTakenBack)
{
    // Twelve trait columns, two more than the ten that can be ticked.
    QByteArray wide = "geno,rep";
    for (int k = 1; k <= 12; ++k)
        wide += ",t" + QByteArray::number(k);
    wide += '\n';
    for (const char *plot : {"A,1", "A,2", "B,1", "B,2"}) {
        wide += plot;
        for (int k = 1; k <= 12; ++k)
            wide += ',' + QByteArray::number(k * (plot[0] == 'A' ? 1 : 2) + (plot[2] - '0'));
        wide += '\n';
    }
    m_adjust = [](TrialImportDialog &dialog) {
        QListWidget *list = traits(dialog);
        ASSERT_EQ(list->count(), 12);
        // The first ten are ticked by default. Ticking the eleventh is taken back, and the count
        // label says why.
        EXPECT_EQ(list->item(9)->checkState(), Qt::Checked);
        EXPECT_EQ(list->item(10)->checkState(), Qt::Unchecked);
        list->item(10)->setCheckState(Qt::Checked);
        EXPECT_EQ(list->item(10)->checkState(), Qt::Unchecked);
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("lblTraitCount"))->text(),
                  QStringLiteral("10 of 12 traits ticked (at most 10). Untick a trait before ticking \"t11\"."));
        // Unticking t1 makes room for t12, leaving t2 to t12.
        list->item(0)->setCheckState(Qt::Unchecked);
        list->item(11)->setCheckState(Qt::Checked);
    };
    importFile("wide.csv", wide);
    EXPECT_EQ(window.traitNames().size(), 10);
    EXPECT_EQ(window.traitNames().first(), QStringLiteral("t2"));
    EXPECT_EQ(window.traitNames().last(), QStringLiteral("t12"));
}

TEST_F(TrialImportWindowTest, SeveralEnvironmentsOfferAChoice)
{
    // Two locations of two genotypes in two replications. South's yields of 10, 20, 30 and 50
    // average 27.5.
    QByteArray two = "location,genotype,rep,yield\n";
    two += "North,A,1,1\nNorth,A,2,2\nNorth,B,1,3\nNorth,B,2,5\n";
    two += "South,A,1,10\nSouth,A,2,20\nSouth,B,1,30\nSouth,B,2,50\n";
    m_adjust = [](TrialImportDialog &dialog) {
        auto *environment = dialog.findChild<QComboBox *>(QStringLiteral("cboEnvironment"));
        auto *scope = dialog.findChild<QComboBox *>(QStringLiteral("cboScope"));
        EXPECT_EQ(scope->currentText(), QStringLiteral("All environments jointly"));
        EXPECT_TRUE(environment->isHidden());
        // The environment list appears only once a single environment is to be analysed.
        scope->setCurrentIndex(scope->findText(QStringLiteral("One environment")));
        EXPECT_FALSE(environment->isHidden());
        EXPECT_EQ(environment->count(), 2);
        environment->setCurrentIndex(1);
    };
    importFile("two.csv", two);
    ASSERT_NE(window.importedTrial(), nullptr);
    EXPECT_EQ(window.importedTrial()->environment, QStringLiteral("South"));
    EXPECT_DOUBLE_EQ(window.importedTrial()->means[0], 27.5);
    EXPECT_CONTAINS(appended(), QStringLiteral("Environment : location = South\r\n"));
}

// Two locations in two years, two replications of two incomplete blocks,
// a plot lost at South in 2024, a "south" typed once.
QByteArray multiEnvironment()
{
    // Plots run by year, location, replication and genotype. value counts only plots written, so
    // the skipped plot, South 2024 replication 2 G4, takes none. Value 9 is South 2023 replication
    // 1 G2, written as "south".
    QByteArray text = "location,year,rep,block,genotype,yield\n";
    int value = 0;
    for (const char *year : {"2023", "2024"})
        for (const char *location : {"North", "South"})
            for (int rep = 1; rep <= 2; ++rep)
                for (int g = 0; g < 4; ++g) {
                    if (QByteArray(location) == "South" && QByteArray(year) == "2024" && rep == 2 && g == 3)
                        continue;
                    // Block is (g + rep) % 4 / 2 + 1. In replication 1, G1 and G4 fall in block 1
                    // and G2 and G3 in block 2.
                    const int block = (g + rep) % 4 / 2 + 1;
                    const QByteArray place = QByteArray(location) == "South" && value == 9 ? "south" : location;
                    // Yield is 10 + (value · 7) % 11 + g, so the "south" plot, value 9 and g 1,
                    // gets 10 + 8 + 1 = 19.
                    text += place + "," + year + "," + QByteArray::number(rep) + "," + QByteArray::number(block) + ",G"
                        + QByteArray::number(g + 1) + "," + QByteArray::number(10 + (value * 7) % 11 + g) + "\n";
                    ++value;
                }
    return text;
}

TEST_F(TrialImportWindowTest, TheDialogShowsEnvironmentsBlocksAndMethodAndAnalysesAllJointly)
{
    m_adjust = [](TrialImportDialog &dialog) {
        // Location and year together are proposed as the environment, listed in file order. The
        // lone "south" is reported in the notes while the summary still counts four environments.
        EXPECT_EQ(dialog.findChild<QComboBox *>(QStringLiteral("cboEnvironmentColumn"))->currentText(),
                  QStringLiteral("location + year"));
        EXPECT_CONTAINS(dialog.findChild<QLabel *>(QStringLiteral("lblSummary"))->text(),
                        QStringLiteral("It holds 4 environments (North 2023, South 2023, North 2024, South "
                                       "2024) in columns \"location\" and \"year\"."));
        EXPECT_EQ(dialog.findChild<QComboBox *>(QStringLiteral("cboBlock"))->currentText(), QStringLiteral("block"));
        EXPECT_EQ(dialog.findChild<QComboBox *>(QStringLiteral("cboMethod"))->currentText(),
                  QStringLiteral("Chosen by the trial"));
        auto *notes = dialog.findChild<QLabel *>(QStringLiteral("lblNotes"));
        EXPECT_FALSE(notes->isHidden());
        EXPECT_CONTAINS(notes->text(), QStringLiteral("\"south\" on 1 plot"));
    };
    importFile("multi.csv", multiEnvironment());
    ASSERT_NE(window.importedTrial(), nullptr);
    // With the proposed method this trial is fitted by REML, and its blocks are recorded.
    EXPECT_EQ(window.importedTrial()->method, TrialMethod::Reml);
    EXPECT_EQ(window.importedTrial()->environments.size(), 4);
    EXPECT_TRUE(window.importedTrial()->hasB);
    EXPECT_CONTAINS(appended(), QStringLiteral("Field Trial Analysis : Mixed Model (REML)"));
    EXPECT_FALSE(box("txtTotal")->text().isEmpty());
}

TEST_F(TrialImportWindowTest, EachEnvironmentOnItsOwnAppendsAnAnalysisPerEnvironment)
{
    m_adjust = [](TrialImportDialog &dialog) {
        auto *columns = dialog.findChild<QComboBox *>(QStringLiteral("cboEnvironmentColumn"));
        // Year alone gives two environments. Analysing each on its own stores 2023 as the trial
        // and 2024 among its other environments, with one REML analysis appended for each.
        columns->setCurrentIndex(columns->findText(QStringLiteral("year")));
        EXPECT_CONTAINS(dialog.findChild<QLabel *>(QStringLiteral("lblSummary"))->text(),
                        QStringLiteral("It holds 2 environments (2023, 2024) in column \"year\"."));
        auto *scope = dialog.findChild<QComboBox *>(QStringLiteral("cboScope"));
        scope->setCurrentIndex(scope->findText(QStringLiteral("Each environment on its own")));
    };
    importFile("multi.csv", multiEnvironment());
    ASSERT_NE(window.importedTrial(), nullptr);
    EXPECT_EQ(window.importedTrial()->environment, QStringLiteral("2023"));
    ASSERT_EQ(window.importedTrial()->otherEnvironments.size(), 1u);
    EXPECT_EQ(window.importedTrial()->otherEnvironments[0].environment, QStringLiteral("2024"));
    EXPECT_EQ(appended().count(QStringLiteral("Field Trial Analysis : Mixed Model (REML)")), 2);
    // The chart data lists the environments in order, and its second heritability is the second
    // environment's.
    const TrialChartData chart = TrialChartData::from(*window.importedTrial());
    EXPECT_EQ(chart.environments, QStringList({"2023", "2024"}));
    ASSERT_EQ(chart.heritabilityByEnvironment.size(), 2u);
    EXPECT_EQ(chart.heritabilityByEnvironment[1], window.importedTrial()->otherEnvironments[0].h2);
}

TEST_F(TrialImportWindowTest, PasteTrialDataReadsASpreadsheetBlock)
{
    // The same table with tabs instead of commas; G(1,1) = 85/18 = 4.72222222222222.
    QApplication::clipboard()->setText(QString::fromLatin1(kTrial).replace(QLatin1Char(','), QLatin1Char('\t')));
    window.mnuEditPasteTrial_Click();
    EXPECT_EQ(box("txtTotal")->text(), QStringLiteral("2"));
    EXPECT_EQ(window.gridG().cell(1, 1), QStringLiteral("4.72222222222222"));
    EXPECT_CONTAINS(appended(), QStringLiteral("Source : the clipboard\r\n"));
}

TEST_F(TrialImportWindowTest, CancelChangesNothing)
{
    // The runner cancels without touching the dialog, so nothing is written and no message is
    // shown.
    window.setTrialDialogRunner([](TrialImportDialog &) { return false; });
    importFile("trial.csv", kTrial);
    EXPECT_EQ(box("txtTotal")->text(), QString());
    EXPECT_EQ(window.gridP().cell(1, 1), QString());
    EXPECT_EQ(appended(), QString());
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(TrialImportWindowTest, ReplacingAGridForgetsTheTrialAndItsNames)
{
    importFile("trial.csv", kTrial);
    // A new G drops the imported trial and its names, so the headers fall back to numbered traits.
    window.mnuFileNewG_Click();
    EXPECT_EQ(window.importedTrial(), nullptr);
    EXPECT_TRUE(window.traitNames().isEmpty());
    EXPECT_EQ(view("grdG")->model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("Trait 1"));
}

TEST_F(TrialImportWindowTest, TheMenusOfferBothCommands)
{
    // The menu texts carry their mnemonic ampersands.
    EXPECT_EQ(window.findChild<QAction *>(QStringLiteral("mnuFileImportTrial"))->text(),
              QStringLiteral("&Import Trial Data..."));
    EXPECT_EQ(window.findChild<QAction *>(QStringLiteral("mnuEditPasteTrial"))->text(),
              QStringLiteral("Paste &Trial Data..."));
}

} // namespace
} // namespace zev::test

// File > Enter Parameters... and Edit > Show Parameters in the Data window,
// with the real parameters dialog driven through its widgets.

#include "DataWindowFixture.h"
#include "GridCells.h"
#include "support/TestFolder.h"
#include "support/TextAssertions.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace zev::test {
namespace {

// The hand-worked three traits: σ = 10, 2, 3, h² = 0.25, 0.36, 0.49,
// r_P(2,1) = 0.5, r_P(3,1) = -0.2, r_P(3,2) = 0.3, r_G(2,1) = 0.4,
// r_G(3,1) = -0.5, r_G(3,2) = 0.1; P and G worked by hand from them
// (P(j,k) = r_P σj σk, G(j,k) = r_G hj hk σj σk).
const QStringList kNames = {"Weight", "Height", "Girth"};
// The grids are compared as text, so they must hold exactly these spellings, such as "1.8", for
// expectGrid to pass.
const QStringList kSds = {"10", "2", "3"};
const QStringList kHeritabilities = {"0.25", "0.36", "0.49"};
// P from r_P σj σk. The diagonal is σ², giving 100, 4 and 9. P(2,1) = 0.5 · 10 · 2 = 10, P(3,1) =
// -0.2 · 10 · 3 = -6 and P(3,2) = 0.3 · 2 · 3 = 1.8.
const QList<QStringList> kP = {{"100", "10", "-6"}, {"10", "4", "1.8"}, {"-6", "1.8", "9"}};
// G with h = 0.5, 0.6, 0.7. G(1,1) = 0.25 · 100 = 25, G(2,1) = 0.4 · 0.5 · 0.6 · 10 · 2 = 2.4,
// G(3,1) = -0.5 · 0.5 · 0.7 · 10 · 3 = -5.25 and G(3,2) = 0.1 · 0.6 · 0.7 · 2 · 3 = 0.252.
const QList<QStringList> kG = {{"25", "2.4", "-5.25"}, {"2.4", "1.44", "0.252"}, {"-5.25", "0.252", "4.41"}};

// Installs the runner the window calls with its parameters dialog. Each run counts itself, shows
// the dialog, lets m_adjust fill it, clicks OK, lets m_afterOk inspect the outcome, and returns
// whether the dialog accepted. Tests set m_adjust and m_afterOk before calling the menu command; a
// test that needs another sequence replaces the runner entirely.
class ParametersDialogTest : public DataWindowFixture {
protected:
    void SetUp() override
    {
        // The test folder must exist before any file is written into it.
        ASSERT_TRUE(m_dir.isValid());
        window.setParametersDialogRunner([this](ParametersDialog &dialog) {
            ++m_dialogsRun;
            // Shown and active, so the cell editors take the keys.
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            m_adjust(dialog);
            // When the entries are refused, OK leaves the dialog unaccepted. m_afterOk then sees
            // the dialog as the refusal left it, and the false return leaves the window's grids
            // unchanged.
            dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
            m_afterOk(dialog);
            return dialog.result() == QDialog::Accepted;
        });
    }

    static QTableWidget *traits(ParametersDialog &dialog)
    {
        return dialog.findChild<QTableWidget *>(QStringLiteral("grdTraits"));
    }
    static MatrixGridView *grid(ParametersDialog &dialog, const char *name)
    {
        return dialog.findChild<MatrixGridView *>(QLatin1String(name));
    }

    // Types the hand-worked parameters: the trait count, the trait table
    // through its cell editors, and the lower triangles of the correlations
    // as keys, the grids writing the mirror cells.
    static void typeHandWorked(ParametersDialog &dialog)
    {
        // The count goes in first, so the trait table has the three rows the loop below writes.
        dialog.findChild<QSpinBox *>(QStringLiteral("spnTraits"))->setValue(3);
        QTableWidget *table = traits(dialog);
        const QList<QStringList> columns = {kNames, kSds, kHeritabilities};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Current cell, focus, then F2. The editor that opens takes the focus and the
                // keys, and Return commits it; processEvents lets the commit finish before the
                // next cell.
                table->setCurrentCell(row, column);
                table->setFocus();
                QTest::keyClick(table, Qt::Key_F2); // opens the cell's editor
                QWidget *editor = QApplication::focusWidget();
                QTest::keyClicks(editor, columns[column][row]);
                QTest::keyClick(editor, Qt::Key_Return);
                QCoreApplication::processEvents();
            }
        }
        // Only the lower triangles are typed. The grids write each mirror, so (1, 2) also gets
        // 0.5.
        typeLower(grid(dialog, "grdPhenotypic"), {{2, 1, "0.5"}, {3, 1, "-0.2"}, {3, 2, "0.3"}});
        typeLower(grid(dialog, "grdGenetic"), {{2, 1, "0.4"}, {3, 1, "-0.5"}, {3, 2, "0.1"}});
    }

    struct Typed {
        int row;
        int column;
        const char *text;
    };
    // Moves the MatrixGrid's current cell directly, then types into the view, which writes that
    // cell and its mirror.
    static void typeLower(MatrixGridView *view, std::initializer_list<Typed> cells)
    {
        view->setFocus();
        for (const Typed &cell : cells) {
            view->grid().setCurrentCell(cell.row, cell.column);
            QTest::keyClicks(view, QLatin1String(cell.text));
        }
    }

    // Builds the expected ten-by-ten map: the n-by-n corner comes from the list and every other
    // cell must be empty, so leftover text outside the block fails. With a two-row list, (1, 2)
    // comes from the list and (1, 3) must be empty.
    static void expectGrid(const MatrixGrid &grid, const QList<QStringList> &expected)
    {
        Cells cells;
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c)
                cells[{r, c}] = r <= expected.size() && c <= expected.size() ? expected[r - 1][c - 1] : QString();
        EXPECT_EQ(allCells(grid), cells);
    }

    QString write(const char *name, const QByteArray &bytes) { return m_dir.write(name, bytes); }

    TestFolder m_dir;
    int m_dialogsRun = 0;
    // By default each run types the hand-worked parameters; tests swap in their own steps.
    std::function<void(ParametersDialog &)> m_adjust = typeHandWorked;
    std::function<void(ParametersDialog &)> m_afterOk = [](ParametersDialog &) {};
};

// The grids are full of "old" and the first economic weight is 7 before OK. The 3-by-3 results
// must replace the grids whole, the names must come across, and txtEcon(1) must be left alone.
TEST_F(ParametersDialogTest, OkFillsTheTotalAndBothGridsAndKeepsTheNames)
{
    fillGrid(window.gridP(), QStringLiteral("old"));
    fillGrid(window.gridG(), QStringLiteral("old"));
    window.txtEcon(1)->setText(QStringLiteral("7"));
    window.mnuFileEnterParameters_Click();
    EXPECT_EQ(m_dialogsRun, 1);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(box("txtTotal")->text(), QStringLiteral("3"));
    expectGrid(window.gridP(), kP);
    expectGrid(window.gridG(), kG);
    EXPECT_EQ(window.traitNames(), kNames);
    EXPECT_EQ(window.txtEcon(1)->text(), QStringLiteral("7"));
}

TEST_F(ParametersDialogTest, VariancesMayBeGivenInsteadOfSds)
{
    m_adjust = [](ParametersDialog &dialog) {
        typeHandWorked(dialog);
        // Spread index 1 reads the second column as variances. 100, 4 and 9 are the squares of 10,
        // 2 and 3, so P and G must come out the same.
        dialog.findChild<QComboBox *>(QStringLiteral("cboSpread"))->setCurrentIndex(1);
        const QStringList variances = {"100", "4", "9"};
        for (int row = 0; row < 3; ++row)
            traits(dialog)->item(row, 1)->setText(variances[row]);
    };
    window.mnuFileEnterParameters_Click();
    expectGrid(window.gridP(), kP);
    expectGrid(window.gridG(), kG);
}

TEST_F(ParametersDialogTest, TheDialogStartsFromTheGridsDataSetAndCancelChangesNothing)
{
    // The dialog must be filled from the Data window's own P, G and names, and Cancel must leave P
    // as it was.
    setTotal(QStringLiteral("3"));
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            window.gridP().setCell(r, c, kP[r - 1][c - 1]);
            window.gridG().setCell(r, c, kG[r - 1][c - 1]);
        }
    window.setTraitNames(kNames);
    const Cells p = allCells(window.gridP());
    QStringList shown;
    // Records the nine trait cells row by row, then four grid cells, and cancels. The values work
    // back from P and G: σ = √100 = 10 and h² = 25 / 100 = 0.25. r_P(3,1) = -6 / (10 · 3) = -0.2
    // in both mirror cells, r_G(3,2) = 0.252 / (0.6 · 0.7 · 2 · 3) = 0.1, and r_G(2,2) = 1.
    window.setParametersDialogRunner([&shown](ParametersDialog &dialog) {
        EXPECT_EQ(dialog.findChild<QSpinBox *>(QStringLiteral("spnTraits"))->value(), 3);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                shown << traits(dialog)->item(row, column)->text();
        shown << grid(dialog, "grdPhenotypic")->grid().cell(3, 1) << grid(dialog, "grdPhenotypic")->grid().cell(1, 3)
              << grid(dialog, "grdGenetic")->grid().cell(3, 2) << grid(dialog, "grdGenetic")->grid().cell(2, 2);
        dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
        return dialog.result() == QDialog::Accepted;
    });
    window.mnuFileEnterParameters_Click();
    EXPECT_EQ(
        shown,
        (QStringList{"Weight", "10", "0.25", "Height", "2", "0.36", "Girth", "3", "0.49", "-0.2", "-0.2", "0.1", "1"}));
    EXPECT_EQ(allCells(window.gridP()), p);
}

// From a trial's data set the heritabilities come at full precision and the
// names are long: every entry of the trait table shows whole, each column
// as wide as its contents, the whole table in view.
TEST_F(ParametersDialogTest, TheTraitTableShowsItsEntriesWhole)
{
    // G diagonals of 0.1 against these variances give heritabilities with many decimals. Together
    // with the long names, each column must widen to its entries.
    const QStringList names = {"grain yield (t/ha)", "1000-kernel weight (g)", "days to anthesis"};
    setTotal(QStringLiteral("3"));
    const QStringList variances = {"0.215237954832916", "412.553195067159", "3.87654321098765"};
    for (int k = 1; k <= 3; ++k) {
        for (int j = 1; j <= 3; ++j) {
            window.gridP().setCell(k, j, k == j ? variances[k - 1] : QStringLiteral("0"));
            window.gridG().setCell(k, j, k == j ? QStringLiteral("0.1") : QStringLiteral("0"));
        }
    }
    window.setTraitNames(names);
    int checked = 0;
    window.setParametersDialogRunner([&checked](ParametersDialog &dialog) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTableWidget *table = traits(dialog);
        const QFontMetrics metrics = table->fontMetrics();
        int columns = 0;
        for (int column = 0; column < 3; ++column) {
            columns += table->columnWidth(column);
            for (int row = 0; row < 3; ++row) {
                const QString text = table->item(row, column)->text();
                // Each text gets six pixels of room, and a failing text is printed with the
                // assertion.
                EXPECT_GE(table->visualItemRect(table->item(row, column)).width(), metrics.horizontalAdvance(text) + 6)
                    << text.toStdString();
                ++checked;
            }
        }
        // The viewport must hold the sum of the column widths, so no column is cut off.
        EXPECT_GE(table->viewport()->width(), columns);
        dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
        // Cancelled and false returned: only the layout is checked. checked must reach 9 to show
        // the runner actually ran.
        return false;
    });
    window.mnuFileEnterParameters_Click();
    EXPECT_EQ(checked, 9);
}

TEST_F(ParametersDialogTest, OpenReadsAParametersFileIntoTheControls)
{
    // A header naming "variance" selects variances (index 1 of cboSpread). The correlation
    // sections list lower triangles, one row per line.
    const QString file = write("pig.csv",
                               "trait,variance,h2\n"
                               "ADG,6400,0.3\nBackfat,9,0.45\n"
                               "phenotypic correlations\n1\n0.15,1\n"
                               "genetic correlations\n1\n-0.1,1\n");
    m_adjust = [this, file](ParametersDialog &dialog) {
        dialogs.chooseFile(file);
        dialog.findChild<QPushButton *>(QStringLiteral("cmdOpen"))->click();
        EXPECT_EQ(dialog.findChild<QComboBox *>(QStringLiteral("cboSpread"))->currentIndex(), 1);
        EXPECT_EQ(traits(dialog)->rowCount(), 2);
        EXPECT_EQ(traits(dialog)->item(1, 0)->text(), QStringLiteral("Backfat"));
        EXPECT_EQ(grid(dialog, "grdGenetic")->grid().cell(1, 2), QStringLiteral("-0.1"));
    };
    window.mnuFileEnterParameters_Click();
    EXPECT_TRUE(dialogs.messages().empty());
    // P(1,2) = 0.15 · 80 · 3, G(1,2) = -0.1 · √0.3 · √0.45 · 80 · 3.
    expectGrid(window.gridP(), {{"6400", "36"}, {"36", "9"}});
    // G(1,1) = 0.3 · 6400 = 1920 and G(2,2) = 0.45 · 9 = 4.05 come out exact.
    EXPECT_EQ(window.gridG().cell(1, 1), QStringLiteral("1920"));
    EXPECT_EQ(window.gridG().cell(2, 2), QStringLiteral("4.05"));
    // The square root makes G(2,1) inexact, -0.1 · √0.135 · 240, so it is compared within 1e-12.
    EXPECT_NEAR(window.gridG().cell(2, 1).toDouble(), -0.1 * std::sqrt(0.3 * 0.45) * 240, 1e-12);
    EXPECT_EQ(window.traitNames(), (QStringList{"ADG", "Backfat"}));
}

// Save Data Set shares the window's file dialog, which last read the
// parameters file: it proposes the data set's own name, so
// Enter never overwrites the published parameters.
TEST_F(ParametersDialogTest, SaveDataSetAfterOpenProposesADataSetNameNotTheParametersFile)
{
    // The file's bytes are kept to prove afterwards that the save request left them as they were.
    const QByteArray published = "trait,variance,h2\nADG,6400,0.3\nBackfat,9,0.45\n"
                                 "phenotypic correlations\n1\n0.15,1\ngenetic correlations\n1\n-0.1,1\n";
    const QString file = write("dairy-parameters.csv", published);
    m_adjust = [this, file](ParametersDialog &dialog) {
        dialogs.chooseFile(file);
        dialog.findChild<QPushButton *>(QStringLiteral("cmdOpen"))->click();
    };
    window.mnuFileEnterParameters_Click();
    dialogs.clear();
    dialogs.chooseFile(QString()); // Cancel: only the proposal is looked at
    window.mnuFileSaveDataSet_Click();
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    // The proposed name is the parameters file's base name with the data-set extension.
    EXPECT_EQ(dialogs.fileRequests()[0].fileName, QStringLiteral("dairy-parameters.zevset"));
    // No folder of its own: the dialog opens in the session's last folder
    // (SessionFolderDialogs), the one the parameters file was opened from.
    EXPECT_TRUE(dialogs.fileRequests()[0].directory.isEmpty());
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), published);
}

TEST_F(ParametersDialogTest, ARefusedFileIsNamedWithItsLineAndTheControlsStay)
{
    const QString file = write("bad.csv", "trait,sd,h2\nADG,80,1.3\n");
    m_adjust = [this, file](ParametersDialog &dialog) {
        typeHandWorked(dialog);
        dialogs.chooseFile(file);
        dialog.findChild<QPushButton *>(QStringLiteral("cmdOpen"))->click();
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0],
                  (Message{QStringLiteral("Enter Parameters"),
                           QStringLiteral("bad.csv, Line 2: the heritability of \"ADG\" is 1.3; a heritability lies "
                                          "between 0 and 1."),
                           MessageIcon::Critical, MessageButtons::Ok}));
        // The refused file changes nothing: the typed name is still in the table.
        EXPECT_EQ(traits(dialog)->item(0, 0)->text(), QStringLiteral("Weight"));
        // After the message is checked the list is cleared. OK then enters the hand-worked values,
        // as expectGrid confirms.
        dialogs.clear();
    };
    window.mnuFileEnterParameters_Click();
    expectGrid(window.gridP(), kP);
}

// One case of refused entries: its test name, the change applied after the hand-worked values are
// typed, the exact message, and the cell that must be current afterwards.
struct Refused {
    const char *name;
    std::function<void(ParametersDialog &)> spoil;
    QString message;
    const char *focus; ///< grdTraits, grdPhenotypic or grdGenetic
    int row;           ///< of the current cell: 0-based in the trait table, 1-based in a grid
    int column;
};

void setTraitCell(ParametersDialog &dialog, int row, int column, const char *text)
{
    dialog.findChild<QTableWidget *>(QStringLiteral("grdTraits"))->item(row, column)->setText(QLatin1String(text));
}

// Writes one cell only, with no mirror. The NotSymmetric case relies on (2, 3) keeping 0.3 while
// (3, 2) becomes 0.31.
void setGridCell(ParametersDialog &dialog, const char *grid, int row, int column, const char *text)
{
    dialog.findChild<MatrixGridView *>(QLatin1String(grid))->grid().setCell(row, column, QLatin1String(text));
}

// Each case spoils one value of otherwise valid entries. The bounds differ by mode: an SD is at
// most 1E+150 and a variance at most 1E+300, its square.
std::vector<Refused> refusedCases()
{
    return {
        {"NameTwice", [](ParametersDialog &d) { setTraitCell(d, 1, 0, "Weight"); },
         "Traits, row 2, column \"Trait\": the name \"Weight\" is trait 1's too.", "grdTraits", 1, 0},
        {"SdEmpty", [](ParametersDialog &d) { setTraitCell(d, 0, 1, ""); },
         "Traits, row 1, column \"Phenotypic SD\": the phenotypic SD of trait 1 (Weight) is empty.", "grdTraits", 0, 1},
        {"SdNotANumber", [](ParametersDialog &d) { setTraitCell(d, 0, 1, "ten"); },
         "Traits, row 1, column \"Phenotypic SD\": the phenotypic SD of trait 1 (Weight) is \"ten\", not a number.",
         "grdTraits", 0, 1},
        {"SdNegative", [](ParametersDialog &d) { setTraitCell(d, 0, 1, "-10"); },
         "Traits, row 1, column \"Phenotypic SD\": the phenotypic SD of trait 1 (Weight) is -10; a phenotypic SD lies "
         "above 0 and at most 1E+150.",
         "grdTraits", 0, 1},
        {"VarianceZeroOfAnUnnamedTrait",
         [](ParametersDialog &d) {
             // Variance mode renames the column to "Phenotypic variance". Row 2's name is emptied,
             // so the message leaves out the bracketed name.
             d.findChild<QComboBox *>(QStringLiteral("cboSpread"))->setCurrentIndex(1);
             setTraitCell(d, 1, 0, "");
             setTraitCell(d, 1, 1, "0");
         },
         "Traits, row 2, column \"Phenotypic variance\": the phenotypic variance of trait 2 is 0; a phenotypic variance "
         "lies above 0 and at most 1E+300.",
         "grdTraits", 1, 1},
        {"HeritabilityAboveOne", [](ParametersDialog &d) { setTraitCell(d, 2, 2, "1.5"); },
         "Traits, row 3, column \"Heritability h²\": the heritability of trait 3 (Girth) is 1.5; a heritability lies "
         "between 0 and 1.",
         "grdTraits", 2, 2},
        {"CorrelationAboveOne",
         [](ParametersDialog &d) {
             // Both halves hold 1.2, so the matrix stays symmetric and only the range fails. The
             // message and the focus name the upper cell (1, 3).
             setGridCell(d, "grdPhenotypic", 3, 1, "1.2");
             setGridCell(d, "grdPhenotypic", 1, 3, "1.2");
         },
         "Phenotypic correlations, cell (1, 3): the phenotypic correlation of trait 1 (Weight) and trait 3 (Girth) is "
         "1.2; a correlation lies between -1 and 1.",
         "grdPhenotypic", 1, 3},
        {"DiagonalNotOne", [](ParametersDialog &d) { setGridCell(d, "grdGenetic", 2, 2, "0.9"); },
         "Genetic correlations, cell (2, 2): the genetic correlation of trait 2 (Height) with itself is 0.9; a trait's "
         "correlation with itself is 1.",
         "grdGenetic", 2, 2},
        {"CorrelationEmpty",
         [](ParametersDialog &d) {
             // Both halves are emptied, so the pair still matches and only the emptiness is wrong.
             setGridCell(d, "grdGenetic", 3, 2, "");
             setGridCell(d, "grdGenetic", 2, 3, "");
         },
         "Genetic correlations, cell (2, 3): the genetic correlation of trait 2 (Height) and trait 3 (Girth) is empty.",
         "grdGenetic", 2, 3},
        {"NotSymmetric", [](ParametersDialog &d) { setGridCell(d, "grdPhenotypic", 3, 2, "0.31"); },
         "Phenotypic correlations, cells (3, 2) and (2, 3): the phenotypic correlation of trait 3 (Girth) and trait 2 "
         "(Height) is 0.31 in one and 0.3 in the other; a correlation matrix is symmetric.",
         "grdPhenotypic", 3, 2},
    };
}

// The same fixture, with a Refused case as its parameter.
class ParametersDialogRefusal : public ParametersDialogTest, public ::testing::WithParamInterface<Refused> {};

// For each case OK is refused with one critical message. The faulty cell becomes current in the
// table or grid the case names, and the window's P keeps its "old" fill.
TEST_P(ParametersDialogRefusal, NamesTheCellKeepsTheDialogOpenAndTheGridsAsTheyWere)
{
    fillGrid(window.gridP(), QStringLiteral("old"));
    const Cells before = allCells(window.gridP());
    m_adjust = [](ParametersDialog &dialog) {
        typeHandWorked(dialog);
        GetParam().spoil(dialog);
    };
    m_afterOk = [this](ParametersDialog &dialog) {
        EXPECT_TRUE(dialog.result() != QDialog::Accepted);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0],
                  (Message{QStringLiteral("Enter Parameters"), GetParam().message, MessageIcon::Critical,
                           MessageButtons::Ok}));
        // Trait-table cases give a 0-based row and column; grid cases are compared with the
        // MatrixGrid's 1-based current cell.
        if (QLatin1String(GetParam().focus) == QLatin1String("grdTraits")) {
            EXPECT_EQ(traits(dialog)->currentRow(), GetParam().row);
            EXPECT_EQ(traits(dialog)->currentColumn(), GetParam().column);
        } else {
            const MatrixGrid &g = grid(dialog, GetParam().focus)->grid();
            EXPECT_EQ(std::make_pair(g.currentRow(), g.currentColumn()),
                      std::make_pair(GetParam().row, GetParam().column));
        }
    };
    window.mnuFileEnterParameters_Click();
    EXPECT_EQ(allCells(window.gridP()), before);
}

// Each instance is named by its case's name field, which holds only letters.
INSTANTIATE_TEST_SUITE_P(Cases, ParametersDialogRefusal, ::testing::ValuesIn(refusedCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// Milk correlated 0.9 with fat and with protein, but fat and protein not at
// all: each correlation is valid, together they are impossible.
void impossibleCorrelations(ParametersDialog &dialog)
{
    // The matrix [[1, 0.9, 0.9], [0.9, 1, 0], [0.9, 0, 1]] has determinant 1 - 0.81 - 0.81 =
    // -0.62. No P can have it, even though each entry lies between -1 and 1.
    setGridCell(dialog, "grdPhenotypic", 2, 1, "0.9");
    setGridCell(dialog, "grdPhenotypic", 1, 2, "0.9");
    setGridCell(dialog, "grdPhenotypic", 3, 1, "0.9");
    setGridCell(dialog, "grdPhenotypic", 1, 3, "0.9");
    setGridCell(dialog, "grdPhenotypic", 3, 2, "0");
    setGridCell(dialog, "grdPhenotypic", 2, 3, "0");
}

// OK passes the cell checks but fails the P and G check, which asks Yes or No. No keeps the dialog
// unaccepted and the grids unchanged; Yes enters the values.
TEST_F(ParametersDialogTest, ParametersThatFailTheDataChecksAreEnteredOnlyWhenTheBreederSaysSo)
{
    fillGrid(window.gridP(), QStringLiteral("old"));
    const Cells before = allCells(window.gridP());
    m_adjust = [](ParametersDialog &dialog) {
        typeHandWorked(dialog);
        impossibleCorrelations(dialog);
    };
    m_afterOk = [this](ParametersDialog &dialog) { EXPECT_NE(dialog.result(), QDialog::Accepted); };
    // The answer is queued before the command, ready for the question asked on OK.
    dialogs.answer(MessageAnswer::No);
    window.mnuFileEnterParameters_Click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const Message &question = dialogs.messages()[0];
    EXPECT_EQ(question.icon, MessageIcon::Warning);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    // Only the fixed opening with its first item, the P check, and the closing question are
    // compared; the text between them is left free.
    EXPECT_TRUE(question.text.startsWith(QStringLiteral("The P and G of these parameters cannot all be right:\r\n\r\n• "
                                                        "P is not positive definite")))
        << question.text.toStdString();
    EXPECT_TRUE(question.text.endsWith(QStringLiteral("\r\n\r\nEnter them anyway?")));
    EXPECT_EQ(allCells(window.gridP()), before);

    dialogs.clear();
    m_afterOk = [](ParametersDialog &) {};
    dialogs.answer(MessageAnswer::Yes);
    window.mnuFileEnterParameters_Click();
    // On the second run the question is the only message.
    EXPECT_EQ(dialogs.messages().size(), 1u);
    // P(1,2) = 0.9 · 10 · 2, P(2,3) = 0.
    EXPECT_EQ(window.gridP().cell(1, 2), QStringLiteral("18"));
    EXPECT_EQ(window.gridP().cell(2, 3), QStringLiteral("0"));
}

TEST_F(ParametersDialogTest, ShowParametersAppendsThemToTheResultDocument)
{
    setTotal(QStringLiteral("3"));
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            window.gridP().setCell(r, c, kP[r - 1][c - 1]);
            window.gridG().setCell(r, c, kG[r - 1][c - 1]);
        }
    window.setTraitNames(kNames);
    // Only the text the command adds is examined.
    const QString before = documents.document()->text();
    window.mnuEditShowParameters_Click();
    const QString appended = documents.document()->text().mid(before.size());
    EXPECT_CONTAINS(appended, QStringLiteral("Genetic Parameters of the Data Set"));
    EXPECT_CONTAINS(appended,
                    QStringLiteral(" 3 Girth                     3                   9              0.4900\r\n"));
    // Girth's genetic correlation row: r_G(3,1) = -0.5, r_G(3,2) = 0.1, and 1 on the diagonal.
    EXPECT_CONTAINS(appended, QStringLiteral(" 3 Girth     -0.5000    0.1000    1.0000\r\n"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("The genetic parameters of the 3 traits are appended to the result document."));
}

TEST_F(ParametersDialogTest, ShowParametersNamesACellThatIsNotANumber)
{
    // Two traits but only P(1,1) is set, so the command stops at the empty cell (1, 2), appends
    // nothing and warns.
    setTotal(QStringLiteral("2"));
    window.gridP().setCell(1, 1, QStringLiteral("4"));
    const QString before = documents.document()->text();
    window.mnuEditShowParameters_Click();
    EXPECT_EQ(documents.document()->text(), before);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("The parameters cannot be worked out. Cell (1, 2) of the phenotypic matrix P is empty."));
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Warning);
}

} // namespace
} // namespace zev::test

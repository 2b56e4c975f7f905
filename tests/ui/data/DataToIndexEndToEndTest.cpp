// From typing a data set into the Data window to a saved report: the real
// Data window, Index window, main window and result document, answered by
// scripted dialogs.

#include "datafile/TextFileCodec.h"
#include "support/ScriptedDialogService.h"
#include "ui/data/MatrixGridView.h"
#include "ui/data/frmDataGrd.h"
#include "ui/document/frmText.h"
#include "ui/index/frmIndex.h"
#include "ui/shell/frmMain.h"
#include "support/TextAssertions.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace zev::test {
namespace {

class DataToIndexEndToEndTest : public ::testing::Test {
protected:
    // An empty session-end callback is installed before the window is shown. A result document is
    // opened so that activeDocument() has a report to return later. The window must be exposed
    // before any key or mouse event is sent to it.
    void SetUp() override
    {
        mainWindow.setSessionEnd([] {});
        mainWindow.openFirstResultDocument();
        mainWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    }

    // The Index window is created on first use and then reused, so the Data window's factory
    // lambda and the test's own calls reach the same frmIndex. It is declared after mainWindow and
    // dialogs, so it is destroyed before the objects it was built from.
    frmIndex &indexWindow()
    {
        if (!m_index)
            m_index = std::make_unique<frmIndex>(dialogs, mainWindow, &mainWindow);
        return *m_index;
    }

    // Key clicks go to the focus widget of the active window, so typing must wait until this
    // window really is active.
    void showActive(QWidget &window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Types a symmetric 3 × 3 matrix the way a user does: the lower triangle
    // column by column, Enter moving down, the mirror cells following.
    static void typeMatrix(MatrixGridView *grid, const QStringList &lower)
    {
        grid->setFocus();
        const QRect first = grid->visualRect(grid->model()->index(0, 0));
        // A click on cell (0,0) makes it current, so the keys that follow start from the top-left
        // cell.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
        QTest::keyClicks(grid, lower[0]); // (1,1)
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::keyClicks(grid, lower[1]); // (2,1), mirrored to (1,2)
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::keyClicks(grid, lower[2]); // (3,1)
        // From (3,1), Right goes to (3,2) and Up goes to (2,2), the next diagonal cell. The upper
        // triangle is never typed; the grid fills it by mirroring.
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Up);
        QTest::keyClicks(grid, lower[3]); // (2,2)
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::keyClicks(grid, lower[4]); // (3,2)
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClicks(grid, lower[5]); // (3,3)
    }

    static void typeInto(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        // Selecting all first makes the typed text replace what the box already holds instead of
        // being added to it.
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    ScriptedDialogService dialogs;
    frmMain mainWindow{dialogs};
    std::unique_ptr<frmIndex> m_index;
};

TEST_F(DataToIndexEndToEndTest, TypedDataGiveTheGeneralIndexReport)
{
    // The lambda hands the Data window the lazily created Index window, so Load fills the same
    // frmIndex that the test reads later.
    frmDataGrd data(
        dialogs, mainWindow, [this]() -> IndexWindowModel & { return indexWindow(); }, &mainWindow);
    showActive(data);

    QTest::keyClicks(data.findChild<QLineEdit *>(QStringLiteral("txtTotal")), QStringLiteral("3"));
    auto *grdP = data.findChild<MatrixGridView *>(QStringLiteral("grdP"));
    auto *grdG = data.findChild<MatrixGridView *>(QStringLiteral("grdG"));
    // In typing order these fill P as rows 4 1 0 / 1 9 1 / 0 1 16, and the next line fills G as 1
    // 0.5 0 / 0.5 2 0.5 / 0 0.5 4.
    typeMatrix(grdP, {"4", "1", "0", "9", "1", "16"});
    typeMatrix(grdG, {"1", "0.5", "0", "2", "0.5", "4"});
    for (int k = 1; k <= 3; ++k)
        typeInto(data.txtEcon(k), QStringLiteral("1"));
    typeInto(data.findChild<QLineEdit *>(QStringLiteral("txtIntensity")), QStringLiteral("1.40"));
    // Neither (1,3) nor (2,3) was typed; they hold the values typed at (3,1) and (3,2), which
    // shows that the mirroring worked.
    EXPECT_EQ(data.gridP().cell(1, 3), QStringLiteral("0"));
    EXPECT_EQ(data.gridG().cell(2, 3), QStringLiteral("0.5"));
    // Typing must raise no message, so the single message after Load can only be the load notice.
    ASSERT_TRUE(dialogs.messages().empty());

    QTest::mouseClick(data.findChild<QPushButton *>(QStringLiteral("cmdLoad")), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().back().text, QStringLiteral("Data on 3 traits are loaded successfully"));
    // A successful load hides the Data window and copies G and the intensity into the Index
    // window.
    EXPECT_FALSE(data.isVisible());
    frmIndex &index = indexWindow();
    EXPECT_EQ(index.cell(MatrixGridId::G, 3, 2), QStringLiteral("0.5"));
    EXPECT_EQ(index.text(QStringLiteral("txtIntensity")), QStringLiteral("1.40"));

    showActive(index);
    for (int k = 1; k <= 3; ++k)
        typeInto(index.box(QStringLiteral("txtIndex"), k), QString::number(k));
    for (int k = 1; k <= 2; ++k)
        typeInto(index.box(QStringLiteral("txtAggre"), k), QString::number(k));
    auto *construct = index.findChild<QPushButton *>(QStringLiteral("cmdIndex"));
    // The caption is checked so that the click below is known to build the general index, whose
    // report lines are asserted afterwards.
    ASSERT_EQ(construct->text(), QStringLiteral("Construct General SI"));
    // Old messages are cleared so that exactly one message, the construction notice, is counted.
    dialogs.clear();
    QTest::mouseClick(construct, Qt::LeftButton);

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().back().title, QStringLiteral("Selection Index"));
    EXPECT_EQ(dialogs.messages().back().text,
              QStringLiteral(
                  "Construction of General Selection Index completed\r\n\r\nCheck Result window to view the result"));
    // The box keeps the full-precision weight, while the report prints the same value rounded to
    // four places as 0.3147.
    EXPECT_EQ(index.text(QStringLiteral("txtb"), 1), QStringLiteral("0.314748201438849"));

    frmText *document = mainWindow.activeDocument();
    ASSERT_NE(document, nullptr);
    const QString report = document->text();
    // The report lines are searched only after the load note, so text from earlier in the document
    // cannot satisfy the checks. The trailing CR LF on most expected lines also rules out extra
    // digits after the four places.
    const QString note = QStringLiteral("\r\n\r\nData on 3 traits are loaded successfully");
    ASSERT_CONTAINS(report, note);
    const QString afterNote = report.mid(report.indexOf(note) + note.size());
    // Streaming the line into the failure message shows which expected line was missing.
    for (const char *line :
         {"GENERAL SELECTION INDEX", "Selection Intensity : 1.40", "b(1) = 0.3147\r\n", "b(2) = 0.2410\r\n",
          "b(3) = 0.0162\r\n", "Contribution(1) = 0.1973\r\n", "Response(1) = 0.5856\r\n", "Response(2) = 0.8712\r\n",
          "Variance of the Index (Selection Criterion) = 1.0827\r\n",
          "Overall Response in the Aggregate Genotype = 1.4568\r\n", "Accuracy of the Index = 0.5203\r\n"})
        EXPECT_CONTAINS(afterNote, QLatin1String(line)) << line;

    // Save the document and read the file back: the text and one more line break.
    index.hide();
    // The temporary folder and the saved file are removed when the test ends.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.txt"));
    // The dialog's answer is scripted before mnuFileSave_Click asks for a file name.
    dialogs.chooseFile(path);
    mainWindow.mnuFileSave_Click();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Decoding the saved bytes must give back the report text plus one CR LF. After the save the
    // document is no longer dirty.
    EXPECT_EQ(TextFileCodec::decode(saved.readAll()), report + QStringLiteral("\r\n"));
    EXPECT_FALSE(document->IsDirty());
}

} // namespace
} // namespace zev::test

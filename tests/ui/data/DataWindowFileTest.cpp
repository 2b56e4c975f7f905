/*
 * Drives the Data window's File menu for both grids against real files in a per-test temporary
 * folder. The scripted dialog service supplies each chosen path, with an empty path standing for a
 * cancelled dialog, and it records both the file requests and the messages shown. The tests check
 * what a save writes, what reopening restores, what each failure reports, and where the current
 * cell and selection corner end up. A file saved from P can be opened into G, so both grids use
 * one file format.
 */
#include "DataWindowFixture.h"

#include "datafile/MatrixDataFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace zev::test {
namespace {

class DataWindowFileTest : public DataWindowFixture {
protected:
    // Files live in the fixture's temporary folder, which is removed together with them when the
    // fixture is destroyed.
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    // A cancelled or failed open, and a failed save, leave this state: current cell (1,1) with the
    // corner at (10,10).
    static bool wholeAreaSelected(const MatrixGrid &grid)
    {
        return grid.currentRow() == 1 && grid.currentColumn() == 1 && grid.cornerRow() == 10
            && grid.cornerColumn() == 10;
    }

    QTemporaryDir m_dir;
};

TEST_F(DataWindowFileTest, SaveAndReopenRestoresEveryCellAlsoInTheOtherGrid)
{
    fillGrid(window.gridP(), QStringLiteral("p"));
    for (int k = 1; k <= 10; ++k)
        window.gridP().setCell(k, 11 - k, QString()); // empty cells come back empty too
    window.gridP().setCurrentCell(3, 4);
    window.gridP().setSelectionCorner(5, 6);

    dialogs.chooseFile(path("p.zev"));
    window.mnuFileSaveP_Click();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(window.gridP().currentRow(), 3);
    EXPECT_EQ(window.gridP().currentColumn(), 4);
    // After a successful save the corner equals the current cell (3,4), so the earlier block up to
    // (5,6) is dropped.
    EXPECT_EQ(window.gridP().cornerRow(), 3);
    EXPECT_EQ(window.gridP().cornerColumn(), 4);

    fillGrid(window.gridG(), QStringLiteral("g"));
    dialogs.chooseFile(path("p.zev"));
    window.mnuFileOpenG_Click();
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c)
            EXPECT_EQ(window.gridG().cell(r, c), window.gridP().cell(r, c)) << r << "," << c;
    // A successful open ends with the selection collapsed to (1,1).
    EXPECT_EQ(window.gridG().currentRow(), 1);
    EXPECT_EQ(window.gridG().cornerRow(), 1);
    EXPECT_EQ(window.gridG().cornerColumn(), 1);
}

TEST_F(DataWindowFileTest, TheDialogIsAskedForZevFilesAndRemembersTheLastOne)
{
    dialogs.chooseFile(QString());
    window.mnuFileOpenP_Click();
    dialogs.chooseFile(path("m.zev"));
    window.mnuFileSaveG_Click();
    dialogs.chooseFile(QString());
    window.mnuFileOpenG_Click();

    // Three requests were made: a cancelled open in P, a save of m.zev from G, then a cancelled
    // open in G.
    const std::vector<FileDialogRequest> &requests = dialogs.fileRequests();
    ASSERT_EQ(requests.size(), 3u);
    // The folder is left to the session's dialogs, which start in the
    // examples beside the program (SessionFolderDialogs).
    EXPECT_EQ(requests[0].filters, (QStringList{"ZEV Files (*.zev)", "All Files (*)"}));
    EXPECT_TRUE(requests[0].directory.isEmpty());
    // Save: a name typed without an extension gets ".zev" in lower case, so
    // Open's first filter lists it on every file system.
    EXPECT_EQ(requests[1].filters, (QStringList{"ZEV File (*.zev)", "All Files (*)"}));
    EXPECT_EQ(requests[1].defaultSuffix, QStringLiteral("zev"));
    // The next use shows the name of the last file.
    EXPECT_TRUE(requests[2].directory.isEmpty());
    // The save was made from G, yet the later open offers its name, so the last file is remembered
    // across both Open and Save.
    EXPECT_EQ(requests[2].fileName, QStringLiteral("m.zev"));
    EXPECT_EQ(requests[2].filters, (QStringList{"ZEV Files (*.zev)", "All Files (*)"}));
}

TEST_F(DataWindowFileTest, CancelledSaveChangesNothing)
{
    window.gridP().setCurrentCell(2, 3);
    dialogs.chooseFile(QString());
    window.mnuFileSaveP_Click();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(window.gridP().currentRow(), 2);
    // A cancelled save keeps the current cell and leaves the corner on it, unlike a cancelled
    // open.
    EXPECT_EQ(window.gridP().cornerColumn(), 3);
}

TEST_F(DataWindowFileTest, FailedSaveReportsTheNameAndKeepsTheAreaSelected)
{
    fillGrid(window.gridP(), QStringLiteral("p"));
    dialogs.chooseFile(m_dir.path()); // a folder cannot be written as a file
    window.mnuFileSaveP_Click();

    ASSERT_EQ(dialogs.messages().size(), 1u);
    // The program's own words, then why.
    EXPECT_EQ(dialogs.messages().front(),
              zevMessage(QStringLiteral("Unknown error has occured while opening file ") + m_dir.path()
                             + QStringLiteral("\r\n") + m_dir.path() + QStringLiteral(" is not a regular file"),
                         MessageIcon::None));
    EXPECT_TRUE(wholeAreaSelected(window.gridP()));
}

TEST_F(DataWindowFileTest, ASaveOntoAFifoIsRefusedAndLeavesIt)
{
    const QString fifo = path("grid.zev");
    // Opening a FIFO for writing blocks until a reader appears, so the save has to reject the pipe
    // by its type. lstat afterwards shows the pipe is still there as a FIFO.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    dialogs.chooseFile(fifo);
    window.mnuFileSaveG_Click();

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front(),
              zevMessage(QStringLiteral("Unknown error has occured while opening file ") + fifo
                             + QStringLiteral("\r\n") + fifo + QStringLiteral(" is not a regular file"),
                         MessageIcon::None));
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(DataWindowFileTest, SavingOverAFileReplacesItWhole)
{
    {
        QFile old(path("old.zev"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(1000, 'x'));
    }
    window.gridP().setCell(1, 1, QStringLiteral("7"));
    dialogs.chooseFile(path("old.zev"));
    window.mnuFileSaveP_Click();
    QFile saved(path("old.zev"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The new file is much shorter than the 1000-byte old one, so none of the old tail may remain.
    // It begins with a double quote, the cell text 7 and a tab.
    EXPECT_EQ(bytes.size(), 104);
    EXPECT_TRUE(bytes.startsWith("\"7\t"));
}

TEST_F(DataWindowFileTest, CancelledOpenLeavesTheCellsAndSelectsTheArea)
{
    fillGrid(window.gridP(), QStringLiteral("p"));
    window.gridP().setCurrentCell(4, 4);
    dialogs.chooseFile(QString());
    window.mnuFileOpenP_Click();
    EXPECT_TRUE(dialogs.messages().empty());
    // A cancelled open shows no message and changes no cell, but it still selects the whole area.
    EXPECT_TRUE(wholeAreaSelected(window.gridP()));
    EXPECT_EQ(window.gridP().cell(4, 4), QStringLiteral("p4.4"));
}

// A file that cannot be read, or holds nothing, changes no cell; the
// message says why, naming the file.
TEST_F(DataWindowFileTest, FailedOpenLeavesTheCellsAndSaysWhy)
{
    {
        QFile empty(path("empty.zev"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        // This file holds only line breaks and spaces, and it is reported as empty rather than
        // read.
        empty.write("\r\n  \r\n");
    }
    const struct {
        QString file;
        QString text;
    } cases[] = {
        {path("absent.zev"), QStringLiteral("The matrix file %1 cannot be read: no such file.").arg(path("absent.zev"))},
        {m_dir.path(), QStringLiteral("The matrix file %1 cannot be read: not a regular file.").arg(m_dir.path())},
        {path("empty.zev"), QStringLiteral("The matrix file %1 is empty.").arg(path("empty.zev"))},
    };
    fillGrid(window.gridG(), QStringLiteral("g"));
    for (const auto &c : cases) {
        dialogs.clear();
        // The current cell is moved back to (4,4) before each case, so each failure has to select
        // the whole area again.
        window.gridG().setCurrentCell(4, 4);
        dialogs.chooseFile(c.file);
        window.mnuFileOpenG_Click();
        ASSERT_EQ(dialogs.messages().size(), 1u) << c.file.toStdString();
        EXPECT_EQ(dialogs.messages().front(), zevMessage(c.text, MessageIcon::Critical));
        EXPECT_TRUE(wholeAreaSelected(window.gridG()));
        EXPECT_EQ(window.gridG().cell(4, 4), QStringLiteral("g4.4"));
    }
}

TEST_F(DataWindowFileTest, AnUnquotedFileFillsOnlyWhatItsFirstLineReaches)
{
    {
        QFile file(path("plain.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The first line has two tab-separated fields: (1,1) gets 4 and (1,2) gets 1 from "1,0".
        // (1,3) keeps its text, and the second line loads nothing, so (2,1) stays p2.1.
        file.write("4\t1,0\r\n1\t9\r\n");
    }
    fillGrid(window.gridP(), QStringLiteral("p"));
    dialogs.chooseFile(path("plain.txt"));
    window.mnuFileOpenP_Click();
    EXPECT_EQ(window.gridP().cell(1, 1), QStringLiteral("4"));
    EXPECT_EQ(window.gridP().cell(1, 2), QStringLiteral("1"));
    EXPECT_EQ(window.gridP().cell(1, 3), QStringLiteral("p1.3"));
    EXPECT_EQ(window.gridP().cell(2, 1), QStringLiteral("p2.1"));
}

TEST_F(DataWindowFileTest, AQuoteInACellCutsTheReopenedFileShort)
{
    window.gridP().setCell(1, 1, QStringLiteral("1"));
    // The cell text contains a double quote. After reopening, (1,2) holds only the part before it,
    // and no later cell or row is filled.
    window.gridP().setCell(1, 2, QStringLiteral("2\"5"));
    window.gridP().setCell(1, 3, QStringLiteral("3"));
    dialogs.chooseFile(path("quote.zev"));
    window.mnuFileSaveP_Click();

    fillGrid(window.gridG(), QStringLiteral("g"));
    dialogs.chooseFile(path("quote.zev"));
    window.mnuFileOpenG_Click();
    EXPECT_EQ(window.gridG().cell(1, 1), QStringLiteral("1"));
    EXPECT_EQ(window.gridG().cell(1, 2), QStringLiteral("2"));
    EXPECT_EQ(window.gridG().cell(1, 3), QStringLiteral("g1.3"));
    EXPECT_EQ(window.gridG().cell(2, 1), QStringLiteral("g2.1"));
}

} // namespace
} // namespace zev::test

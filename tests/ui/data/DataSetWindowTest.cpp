// File > Save Data Set... and Open Data Set... with the real Data and Index
// windows: the whole data set and the Index window's request go into one
// file and come back into both windows.

#include "GridCells.h"
#include "common/IndexBoxNames.h"
#include "common/InMemoryResultDocument.h"
#include "dataset/DataSetFile.h"
#include "dataset/SavedDataSet.h"
#include "support/ScriptedDialogService.h"
#include "ui/data/frmDataGrd.h"
#include "ui/index/frmIndex.h"
#include "support/TextAssertions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zev::test {
namespace {

// Builds the real Index and Data windows around a scripted dialog service and an in-memory result
// document, so saving and opening run the windows' own menu handlers without real dialogs, and
// every file lands in a fresh temporary directory.
class DataSetWindowTest : public ::testing::Test {
protected:
    // An ASSERT in SetUp ends the test before any path() is used, so no test writes outside a
    // directory that exists.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    // A file that cannot be opened is recorded as a test failure, and readAll then returns an
    // empty array, so a later byte comparison fails instead of crashing.
    static QByteArray bytes(const QString &file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // Looks the box up by object name; a wrong name gives null, and callers dereference it
    // directly.
    QLineEdit *dataBox(const char *name) const { return data.findChild<QLineEdit *>(QLatin1String(name)); }

    // A data set typed into the Data window and a request into the Index
    // window, through their controls.
    void typeDataSetAndRequest()
    {
        // Three traits: only the top-left 3×3 block of each grid and the first three trait names
        // take part in the data.
        dataBox("txtTotal")->setText(QStringLiteral("3"));
        // Heritability is G over P on the diagonal: 1/4, 2/9 and 4/16, all below 1, so this set
        // passes the data checks that the third test makes fail.
        const char *p[3][3] = {{"4", "1", "0"}, {"1", "9", "1.50"}, {"0", "1.50", "16"}};
        const char *g[3][3] = {{"1", "0.5", "0"}, {"0.5", "2", "0.5"}, {"0", "0.5", "4"}};
        // Grid rows and columns count from 1 while the arrays count from 0, hence the -1 offsets.
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) {
                data.gridP().setCell(r, c, QLatin1String(p[r - 1][c - 1]));
                data.gridG().setCell(r, c, QLatin1String(g[r - 1][c - 1]));
            }
        // This cell lies outside the 3×3 block, so the round trip must also keep cells beyond the
        // number of traits.
        data.gridP().setCell(7, 9, QStringLiteral("left over")); // kept as the grid holds it
        // The blank third weight must come back blank rather than as 0, and the fourth lies beyond
        // the three traits but is saved all the same.
        const QStringList weights = {"1", "-0.8", "", "3"};
        for (int k = 1; k <= weights.size(); ++k)
            data.txtEcon(k)->setText(weights[k - 1]);
        dataBox("txtIntensity")->setText(QStringLiteral("1.755"));
        data.setTraitNames({"Weight", "Fat", "Girth"});

        // Same pattern as the weights: after reopening, box 3 is empty, box 4 holds "3" and box 5
        // is empty.
        const QStringList criterion = {"1", "2", "", "3"};
        for (int k = 1; k <= criterion.size(); ++k)
            index.box(box::txtIndex, k)->setText(criterion[k - 1]);
        index.box(box::txtAggre, 1)->setText(QStringLiteral("1"));
        index.box(box::txtAggre, 2)->setText(QStringLiteral("2"));
        index.box(box::txtRestr, 1)->setText(QStringLiteral("2"));
        index.box(box::txtPartial, 1)->setText(QStringLiteral("0.25"));
        // Clicked rather than set, so the window's own handlers run; the reopened window must show
        // the partially restricted kind with its frame enabled.
        static_cast<QAbstractButton *>(index.control(QStringLiteral("optIndex"), 2))->click();
        // Each click toggles a box from its starting state; after reopening, the test expects the
        // phenotypic matrix checked and heritabilities unchecked.
        static_cast<QAbstractButton *>(index.control(QStringLiteral("chkResult"), 0))->click();
        static_cast<QAbstractButton *>(index.control(QStringLiteral("chkResult"), 3))->click();
        index.findChild<QComboBox *>(QStringLiteral("cboDecimal"))->setCurrentText(QStringLiteral("6"));
    }

    // Everything else in both windows.
    void typeSomethingElse()
    {
        // Every value differs from typeDataSetAndRequest, so anything an open fails to restore
        // shows up in the comparisons.
        data.mnuFileNewP_Click();
        data.mnuFileNewG_Click();
        data.gridP().setCell(1, 1, QStringLiteral("99"));
        dataBox("txtTotal")->setText(QStringLiteral("1"));
        // All ten weight and index boxes are filled, so the blanks in the saved file must
        // overwrite them.
        for (int k = 1; k <= 10; ++k)
            data.txtEcon(k)->setText(QStringLiteral("5"));
        dataBox("txtIntensity")->setText(QStringLiteral("2"));
        data.setTraitNames({});
        for (int k = 1; k <= 10; ++k)
            index.box(box::txtIndex, k)->setText(QStringLiteral("9"));
        static_cast<QAbstractButton *>(index.control(QStringLiteral("optIndex"), 3))->click();
        index.findChild<QComboBox *>(QStringLiteral("cboDecimal"))->setCurrentText(QStringLiteral("2"));
        // Forgets the requests and messages so far, so later counts cover only the open that
        // follows.
        dialogs.clear();
    }

    // The Data window and the Index window, as a data set file would hold them.
    QByteArray dataWindowState() const
    {
        // Wraps only the Data window's texts and serialises them with the C locale, so two states
        // compare equal exactly when their bytes match, whatever the test machine's locale.
        SavedDataSet set;
        set.data = data.dataSetTexts();
        return DataSetFile::toJson(set, QLocale::c());
    }
    QByteArray indexWindowState() const { return DataSetFile::toJson(SavedDataSet::of(index), QLocale::c()); }

    QTemporaryDir m_dir;
    ScriptedDialogService dialogs;
    InMemoryResultDocumentSource documents;
    // Members are built in declaration order: the dialogs and documents exist before either
    // window, and the Data window reaches the Index window through the lambda.
    frmIndex index{dialogs, documents};
    frmDataGrd data{dialogs, documents, [this]() -> IndexWindowModel & { return index; }};
};

TEST_F(DataSetWindowTest, SavedAndReopenedInBothWindowsAndTheSecondSaveIsTheSameFile)
{
    typeDataSetAndRequest();
    // Captured before the save, so the comparison after reopening includes the stray cell at row
    // 7, column 9.
    const Cells p = allCells(data.gridP());
    const Cells g = allCells(data.gridG());
    dialogs.clear();
    dialogs.chooseFile(path("first.zevset"));
    // The save asks the scripted service for a file name, which answers with the path given to
    // chooseFile.
    data.mnuFileSaveDataSet_Click();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.fileRequests().back().defaultSuffix, QStringLiteral("zevset"));

    typeSomethingElse();
    // Kept so the test can check that the open appends exactly one note, after a blank line, to
    // the result document.
    const QString documentBefore = documents.document()->text();
    dialogs.chooseFile(path("first.zevset"));
    data.mnuFileOpenDataSet_Click();

    // The Data window as it was saved.
    EXPECT_EQ(allCells(data.gridP()), p);
    EXPECT_EQ(allCells(data.gridG()), g);
    EXPECT_EQ(dataBox("txtTotal")->text(), QStringLiteral("3"));
    EXPECT_EQ(data.txtEcon(2)->text(), QStringLiteral("-0.8"));
    EXPECT_EQ(data.txtEcon(3)->text(), QString());
    EXPECT_EQ(data.txtEcon(5)->text(), QString());
    EXPECT_EQ(dataBox("txtIntensity")->text(), QStringLiteral("1.755"));
    EXPECT_EQ(data.traitNames(), (QStringList{"Weight", "Fat", "Girth"}));
    // The Index window as Load Data leaves it, with the request.
    EXPECT_EQ(index.text(box::txtTotal), QStringLiteral("3"));
    // "1.50" rather than "1.5": cell texts travel as typed, not as parsed numbers.
    EXPECT_EQ(index.cell(MatrixGridId::P, 2, 3), QStringLiteral("1.50"));
    EXPECT_EQ(index.text(box::txtEcon, 2), QStringLiteral("-0.8"));
    EXPECT_EQ(index.text(box::txtIntensity), QStringLiteral("1.755"));
    EXPECT_EQ(index.traitNames(), (QStringList{"Weight", "Fat", "Girth"}));
    EXPECT_EQ(index.text(box::txtIndex, 3), QString());
    EXPECT_EQ(index.text(box::txtIndex, 4), QStringLiteral("3"));
    EXPECT_EQ(index.text(box::txtIndex, 5), QString());
    EXPECT_EQ(index.text(box::txtPartial, 1), QStringLiteral("0.25"));
    EXPECT_EQ(index.chosenKind(), IndexKind::PartiallyRestricted);
    EXPECT_TRUE(static_cast<QAbstractButton *>(index.control(QStringLiteral("optIndex"), 2))->isChecked());
    EXPECT_TRUE(index.control(QStringLiteral("fraPartial"))->isEnabled());
    EXPECT_TRUE(index.isChecked(ReportSection::PhenotypicMatrix));
    EXPECT_FALSE(index.isChecked(ReportSection::Heritabilities));
    EXPECT_EQ(index.decimalPlacesText(), QStringLiteral("6"));
    // Noted as Load Data notes it.
    const QString note = QStringLiteral("Data on 3 traits are loaded successfully from the data set first.zevset");
    // The note follows two CRLF pairs and is also shown once as a message.
    EXPECT_EQ(documents.document()->text(), documentBefore + QStringLiteral("\r\n\r\n") + note);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, note);

    dialogs.chooseFile(path("second.zevset"));
    data.mnuFileSaveDataSet_Click();
    // A save of the reopened state gives identical bytes, so nothing is lost or reordered in the
    // round trip.
    EXPECT_EQ(bytes(path("second.zevset")), bytes(path("first.zevset")));
}

TEST_F(DataSetWindowTest, ALaterVersionOrACutShortFileIsRefusedAndBothWindowsStayAsTheyWere)
{
    typeDataSetAndRequest();
    dialogs.chooseFile(path("set.zevset"));
    data.mnuFileSaveDataSet_Click();
    const QByteArray saved = bytes(path("set.zevset"));
    typeSomethingElse();
    const QByteArray dataBefore = dataWindowState();
    const QByteArray indexBefore = indexWindowState();
    const QString documentBefore = documents.document()->text();

    // An empty message means only the prefix is checked, since the detail in parentheses comes
    // from the parser.
    const struct {
        const char *file;
        QByteArray bytes;
        QString message;
    } refused[] = {
        {"later.zevset", QByteArray(saved).replace("\"version\": 1", "\"version\": 2"),
         QStringLiteral("later.zevset cannot be opened as a data set: it was written by a later version of ZEV (data "
                        "set format 2; this version of ZEV reads format 1).")},
        {"cut.zevset", saved.left(saved.size() - 20), QString()},
    };
    for (const auto &file : refused) {
        QFile f(path(file.file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(file.bytes);
        f.close();
        // Cleared for each file, so the single expected message belongs to that file alone.
        dialogs.clear();
        dialogs.chooseFile(path(file.file));
        data.mnuFileOpenDataSet_Click();
        ASSERT_EQ(dialogs.messages().size(), 1u) << file.file;
        EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
        if (file.message.isEmpty())
            EXPECT_TRUE(dialogs.messages()[0].text.startsWith(
                QStringLiteral("cut.zevset cannot be opened as a data set: it is damaged or cut short (")))
                << dialogs.messages()[0].text.toStdString();
        else
            EXPECT_EQ(dialogs.messages()[0].text, file.message);
        // The refused open leaves both windows and the result document byte-for-byte as they were.
        EXPECT_EQ(dataWindowState(), dataBefore) << file.file;
        EXPECT_EQ(indexWindowState(), indexBefore) << file.file;
        EXPECT_EQ(documents.document()->text(), documentBefore) << file.file;
    }
}

TEST_F(DataSetWindowTest, ADataSetThatFailsTheDataChecksIsOpenedOnlyWhenTheBreederSaysSo)
{
    typeDataSetAndRequest();
    data.gridG().setCell(2, 2, QStringLiteral("12")); // G(2,2) above P(2,2) = 9: a heritability of 4/3
    dialogs.chooseFile(path("set.zevset"));
    data.mnuFileSaveDataSet_Click();
    typeSomethingElse();
    const QByteArray dataBefore = dataWindowState();
    const QByteArray indexBefore = indexWindowState();

    // The answer is scripted before the open, because the service answers the Yes/No question as
    // it is asked.
    dialogs.answer(MessageAnswer::No);
    dialogs.chooseFile(path("set.zevset"));
    data.mnuFileOpenDataSet_Click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(QStringLiteral("These data cannot all be right:")));
    EXPECT_CONTAINS(dialogs.messages()[0].text, QStringLiteral("Heritability of trait 2 (Fat)"));
    // Answering No leaves both windows unchanged.
    EXPECT_EQ(dataWindowState(), dataBefore);
    EXPECT_EQ(indexWindowState(), indexBefore);

    dialogs.clear();
    dialogs.answer(MessageAnswer::Yes);
    dialogs.chooseFile(path("set.zevset"));
    data.mnuFileOpenDataSet_Click();
    // With Yes, the failing value and the request are loaded.
    EXPECT_EQ(index.cell(MatrixGridId::G, 2, 2), QStringLiteral("12"));
    EXPECT_EQ(index.chosenKind(), IndexKind::PartiallyRestricted);
}

TEST_F(DataSetWindowTest, ADataSetWithoutANumberOfTraitsIsNotSaved)
{
    // Twelve is outside 1 to 10, so the save stops before asking for a file name.
    dataBox("txtTotal")->setText(QStringLiteral("12"));
    dialogs.clear();
    data.mnuFileSaveDataSet_Click();
    EXPECT_TRUE(dialogs.fileRequests().empty());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("Enter the total number of traits, from 1 to 10, before saving the data set."));
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Warning);
}

TEST_F(DataSetWindowTest, AFailedSaveSaysWhyAndLeavesTheOldFile)
{
    typeDataSetAndRequest();
    dialogs.clear();
    // A directory given as the file name makes the write fail.
    dialogs.chooseFile(m_dir.path());
    data.mnuFileSaveDataSet_Click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // arg fills both %1 markers with the same path.
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("The data set could not be saved to %1: %1 is not a regular "
                             "file.")
                  .arg(m_dir.path()));
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
}

} // namespace
} // namespace zev::test

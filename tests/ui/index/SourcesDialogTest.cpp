// Index > Information Sources...: the dialog driven offscreen, from its
// table of sources to the section in the result document and the chart of
// the sources' contributions.

#include "support/ScriptedDialogService.h"
#include "construction/InMemoryIndexWindowModel.h"
#include "sources/SourcesConstruction.h"
#include "sources/SourcesFile.h"
#include "ui/charts/ChartPages.h"
#include "ui/charts/ChartPage.h"
#include "ui/charts/ChartResults.h"
#include "ui/index/SourcesDialog.h"
#include "support/TextAssertions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace zev;
using zev::test::ScriptedDialogService;

namespace {

// P 4 and 9, G 1 and 3 (covariances 2 and 1/2), weights 2 and 1, i = 1,
// objective traits 1 and 2.
SourcesRequest start()
{
    // Two traits, with 1-based indices; P and G are symmetric, so each off-diagonal covariance is
    // written into both cells.
    SourcesRequest request(2);
    request.data.P(1, 1) = 4;
    request.data.P(1, 2) = request.data.P(2, 1) = 2;
    request.data.P(2, 2) = 9;
    request.data.G(1, 1) = 1;
    request.data.G(1, 2) = request.data.G(2, 1) = 0.5;
    request.data.G(2, 2) = 3;
    request.data.economicWeights(1, 1) = 2;
    request.data.economicWeights(2, 1) = 1;
    request.data.selectionIntensity = 1;
    request.data.traitNames = {QStringLiteral("Gain"), QStringLiteral("Fat")};
    // Both traits are objectives, and these are the columns a source can record.
    request.objectiveTraits = {1, 2};
    return request;
}

class SourcesDialogTest : public ::testing::Test {
protected:
    template <typename T>
    T *find(const char *name) const
    {
        // Looks the widget up among the dialog's children by object name; a miss is reported with
        // that name and null is returned to the caller.
        T *widget = dialog.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    void click(const char *name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }

    // These are declared before dialog, which is built on both of them and starts from start().
    ScriptedDialogService dialogs;
    InMemoryIndexWindowModel window;
    SourcesDialog dialog{dialogs, window, start()};
};

TEST_F(SourcesDialogTest, StartsWithOwnRecordsOnTheObjectiveAndTraitNamesAsColumns)
{
    auto *table = find<QTableWidget>("tblSources");
    // A fresh dialog holds one row. Columns 0 and 1 hold the source and its count, columns 2 and 3
    // one per trait name, and column 4 the common environment.
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), QStringLiteral("Gain"));
    EXPECT_EQ(table->horizontalHeaderItem(3)->text(), QStringLiteral("Fat"));
    EXPECT_EQ(find<QComboBox>("cboSource_1")->currentText(), QStringLiteral("own"));
    // An own record counts exactly one animal, so its count cannot be edited.
    EXPECT_FALSE(find<QSpinBox>("spnRelatives_1")->isEnabled());
    EXPECT_TRUE(find<QCheckBox>("chkTrait_1_1")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("chkTrait_1_2")->isChecked());
}

// A screen reader exploring the table reaches the cells, not the controls
// in them: each cell says what its control holds, and follows it.
TEST_F(SourcesDialogTest, EachCellSaysInWordsWhatItsControlHolds)
{
    auto *table = find<QTableWidget>("tblSources");
    // Reads the text that the cell item under each control exposes to assistive tools.
    const auto said = [table](int r, int c) { return table->item(r, c)->data(Qt::AccessibleTextRole).toString(); };
    EXPECT_EQ(said(0, 0), QStringLiteral("own"));
    EXPECT_EQ(said(0, 1), QStringLiteral("1"));
    EXPECT_EQ(said(0, 2), QStringLiteral("recorded"));
    EXPECT_EQ(said(0, 4), QStringLiteral("does not apply"));
    // Unchecking the box changes the words of its cell at once, with no other step.
    find<QCheckBox>("chkTrait_1_2")->setChecked(false);
    EXPECT_EQ(said(0, 3), QStringLiteral("not recorded"));
    click("cmdAddSource");
    find<QComboBox>("cboSource_2")->setCurrentIndex(find<QComboBox>("cboSource_2")->findText("full-sibs"));
    find<QSpinBox>("spnRelatives_2")->setValue(6);
    EXPECT_EQ(said(1, 0), QStringLiteral("full-sibs"));
    EXPECT_EQ(said(1, 1), QStringLiteral("6"));
    EXPECT_EQ(said(1, 4), QStringLiteral("shared"));
}

// Removing a source renumbers the rows below it: their controls say the
// row they are now, and a source added afterwards takes a name of its own.
TEST_F(SourcesDialogTest, RemovingASourceRenamesTheRowsBelowIt)
{
    auto *table = find<QTableWidget>("tblSources");
    // Three rows, with the third set to full-sibs; the current cell in row 1 makes cmdRemoveSource
    // drop the second row.
    click("cmdAddSource");
    click("cmdAddSource");
    find<QComboBox>("cboSource_3")->setCurrentIndex(find<QComboBox>("cboSource_3")->findText("full-sibs"));
    table->setCurrentCell(1, 1);
    click("cmdRemoveSource");
    ASSERT_EQ(table->rowCount(), 2);
    // The old third row is now at index 1, and every one of its names must say source 2.
    auto *moved = qobject_cast<QComboBox *>(table->cellWidget(1, 0));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->currentText(), QStringLiteral("full-sibs"));
    EXPECT_EQ(moved->objectName(), QStringLiteral("cboSource_2"));
    EXPECT_EQ(moved->accessibleName(), QStringLiteral("Source 2"));
    EXPECT_EQ(find<QSpinBox>("spnRelatives_2")->accessibleName(), QStringLiteral("Relatives of source 2"));
    EXPECT_EQ(find<QCheckBox>("chkTrait_2_1")->accessibleName(), QStringLiteral("Source 2 records Gain"));
    EXPECT_EQ(find<QCheckBox>("chkCommon_2")->accessibleName(),
              QStringLiteral("Source 2 shares a common environment"));
    click("cmdAddSource");
    // Exactly one cboSource_3 after the add shows that the renamed row and the new row do not
    // share a name.
    EXPECT_EQ(dialog.findChildren<QComboBox *>(QStringLiteral("cboSource_3")).size(), 1);
}

TEST_F(SourcesDialogTest, ConstructsTheTableAsTheCoreWouldAndTellsTheCharts)
{
    click("cmdAddSource");
    find<QComboBox>("cboSource_2")->setCurrentText(QStringLiteral("full-sibs"));
    // Choosing full-sibs checks the common environment box without the user doing it.
    EXPECT_TRUE(find<QCheckBox>("chkCommon_2")->isChecked()); // littermates
    find<QSpinBox>("spnRelatives_2")->setValue(4);
    find<QCheckBox>("chkTrait_2_2")->setChecked(false);
    // A c² of 0.125 on trait 1 with P(1,1) = 4 gives a common-environment variance of 0.125 × 4 =
    // 0.5, which is the expected C(1,1) below.
    find<QDoubleSpinBox>("spnC2_1")->setValue(0.125);

    std::optional<SourcesConstruction> told;
    // The signal's payload is copied out so it can be compared with a direct construction.
    QObject::connect(&dialog, &SourcesDialog::constructed, [&told](const SourcesConstruction &c) { told = c; });
    click("cmdConstruct");

    SourcesRequest expected = start();
    // Trait 2 was unchecked for the full-sibs, so that source records trait 1 only.
    expected.sources.add(InformationSource::standard(SourceKind::Own, 1, {1, 2}));
    expected.sources.add(InformationSource::standard(SourceKind::FullSibs, 4, {1}));
    expected.C(1, 1) = 0.5;
    QString why;
    const std::optional<SourcesConstruction> direct = SourcesConstruction::construct(expected, IndexKind::General, &why);
    ASSERT_TRUE(direct && told);
    // One weight per recorded trait of each source: own gives 2 and full-sibs gives 1, so 3 in
    // all.
    ASSERT_EQ(told->result.b.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(told->result.b[i], direct->result.b[i]);
    EXPECT_CONTAINS(window.firstResultDocument().text(), QStringLiteral("INDEX ON THE INFORMATION OF RELATIVES"));
    // Exactly one Information message follows a successful construction.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Information);

    ChartResults charts;
    // The chart data are fed from the signal's payload, not from the dialog.
    charts.setSources(*told);
    ASSERT_TRUE(charts.has(ChartKind::Sources));
    const std::unique_ptr<ChartPage> page = createChartPage(ChartKind::Sources, charts);
    ASSERT_TRUE(page);
    EXPECT_CONTAINS(page->summary(), QStringLiteral("full-sibs"));
}

TEST_F(SourcesDialogTest, ARefusalIsToldAndNothingIsWritten)
{
    // h² for trait 1 is G(1,1)/P(1,1) = 1/4, and 0.9 + 0.25 = 1.15, so the construction must
    // refuse.
    find<QDoubleSpinBox>("spnC2_1")->setValue(0.9); // with h² = 1/4 above 1
    const QString before = window.firstResultDocument().text();
    click("cmdConstruct");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("No index: trait 1: c2 + h2 is above 1; the two are shares of one phenotypic variance."));
    // The document's text is unchanged, so a refusal appends nothing.
    EXPECT_EQ(window.firstResultDocument().text(), before);
}

TEST_F(SourcesDialogTest, OpensASourcesFileWithACustomSource)
{
    // The temporary directory and the file are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sources.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Three sources: own on trait 1, progeny of 8 on trait Fat by name, and a custom grandsire
    // with a = 1/4 and q columns against own and progeny.
    file.write("source,n,traits,common environment,a,w,q:own,q:progeny\nown,1,1,,,,,\nprogeny,8,Fat,,,,,\n"
               "custom:grandsire,1,1,,1/4,,1/4,1/8\n");
    file.close();
    // The scripted file dialog answers with this path when the button asks for a file.
    dialogs.chooseFile(path);
    click("cmdOpenSources");
    EXPECT_TRUE(dialogs.messages().empty()) << dialogs.messages().front().text.toStdString();
    ASSERT_EQ(find<QTableWidget>("tblSources")->rowCount(), 3);
    EXPECT_EQ(find<QSpinBox>("spnRelatives_2")->value(), 8);
    // The combo of a custom source is disabled.
    EXPECT_FALSE(find<QComboBox>("cboSource_3")->isEnabled());
    const SourceSet sources = dialog.sources();
    // sources() counts from 0 while the widget names count from 1: source(2) is the grandsire in
    // row 3, and relationship(0, 2) pairs it with own.
    EXPECT_EQ(sources.source(2).a, 0.25);
    EXPECT_EQ(sources.relationship(0, 2), 0.25);
    EXPECT_TRUE(sources.problem(2).isEmpty()) << sources.problem(2).toStdString();
}

} // namespace

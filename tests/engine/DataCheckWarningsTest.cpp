// A construction on data that fail a data check still runs, and its report
// ends with a warning for each problem; the numbers are read exactly as
// typed, in the window's locale, or not at all.

#include "EngineTestSupport.h"
#include "common/IndexBoxNames.h"
#include "construction/IndexConstructions.h"
#include "construction/LoadDataChecks.h"
#include "construction/RequestDataChecks.h"
#include "support/TextAssertions.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

const QString kWarning =
    QStringLiteral("\r\n\r\nWarning: Heritability of trait 3 is 1.25 (G(3,3) = 20 is larger than P(3,3) = 16)\r\n");

// The worked example with G(3,3) = 20 and every kind's request filled in.
void loadImpossibleHeritability(InMemoryIndexWindowModel &window)
{
    loadThreeTraitExample(window);
    window.setCell(MatrixGridId::G, 3, 3, QStringLiteral("20"));
    window.setRow("txtRestr", {"2"});
    window.setRow("txtPartial", {"0.5"});
    window.setRow("txtDesire", {"1", "2"});
}

TEST(DataCheckWarnings, EveryReportEndsWithTheWarningsAndTheConstructionsStillRun)
{
    InMemoryIndexWindowModel window;
    loadImpossibleHeritability(window);
    const QString before = window.documents().document()->text();

    const std::vector<ConstructionOutcome> outcomes = constructIndex(window, IndexKind::All);

    ASSERT_EQ(outcomes.size(), 4u);
    for (const ConstructionOutcome &outcome : outcomes)
        EXPECT_TRUE(outcome.completed()) << static_cast<int>(outcome.kind);
    const QString reports = window.documents().document()->text().mid(before.size());
    EXPECT_EQ(reports.count(kWarning), 4);
    EXPECT_TRUE(reports.endsWith(kWarning));
    EXPECT_CONTAINS(reports, "Accuracy of the Index = 0.5203" + kWarning);
    EXPECT_TRUE(engineMessages(window).empty()) << "no new message box";
}

// The partially restricted construction runs the general and the
// restricted ones without reports: its own report carries the warning once.
TEST(DataCheckWarnings, ThePartiallyRestrictedReportWarnsOnce)
{
    InMemoryIndexWindowModel window;
    loadImpossibleHeritability(window);
    const QString before = window.documents().document()->text();
    ConstructPartiallyRestrictedIndex(window);
    EXPECT_EQ(window.documents().document()->text().mid(before.size()).count("Warning: "), 1);
}

TEST(DataCheckWarnings, TheWindowsRequestIsCheckedAsTheConstructionReadsIt)
{
    InMemoryIndexWindowModel window;
    loadThreeTraitExample(window);
    ASSERT_TRUE(requestDataChecks(window).has_value()) << "read, and no problem found";
    EXPECT_TRUE(requestDataChecks(window)->empty());

    window.setCell(MatrixGridId::G, 3, 3, QStringLiteral("20"));
    ASSERT_EQ(requestDataChecks(window).value().size(), 1u);
    EXPECT_EQ(requestDataChecks(window)->front().check, "heritability");

    // A criterion named twice makes P11 singular.
    loadThreeTraitExample(window);
    window.setRow("txtIndex", {"1", "2", "1"});
    ASSERT_EQ(requestDataChecks(window).value().size(), 1u);
    EXPECT_EQ(requestDataChecks(window)->front().check, "P11-condition");

    // A cell that does not read is not checked: it is left to the
    // construction's own message.
    window.setCell(MatrixGridId::P, 2, 2, QStringLiteral("nine"));
    EXPECT_FALSE(requestDataChecks(window).has_value());
    // Nor is a total that does not read, or names no trait.
    loadThreeTraitExample(window);
    window.setText(box::txtTotal, QStringLiteral("three"));
    EXPECT_FALSE(requestDataChecks(window).has_value());
    window.setText(box::txtTotal, QStringLiteral("0"));
    EXPECT_FALSE(requestDataChecks(window).has_value());
}

// Load Data's checks tell data that passed from data that could not be read.
TEST(DataCheckWarnings, LoadDataTellsNoProblemFromUnreadData)
{
    DataSetTexts data;
    data.total = QStringLiteral("2");
    data.P = {{QStringLiteral("4"), QStringLiteral("1")}, {QStringLiteral("1"), QStringLiteral("9")}};
    data.G = {{QStringLiteral("1"), QStringLiteral("0.5")}, {QStringLiteral("0.5"), QStringLiteral("3")}};
    const std::optional<std::vector<DataProblem>> passed = loadDataChecks(data, QLocale::c());
    ASSERT_TRUE(passed.has_value());
    EXPECT_TRUE(passed->empty());

    data.G[1][1] = QStringLiteral("20"); // h2 = 20/9 of trait 2
    const std::optional<std::vector<DataProblem>> failed = loadDataChecks(data, QLocale::c());
    ASSERT_TRUE(failed.has_value());
    ASSERT_EQ(failed->size(), 1u);
    EXPECT_EQ(failed->front().check, "heritability");

    data.P[0][1] = QStringLiteral("one");
    EXPECT_FALSE(loadDataChecks(data, QLocale::c()).has_value());
    data.P[0][1] = QStringLiteral("1");
    data.total = QStringLiteral("two");
    EXPECT_FALSE(loadDataChecks(data, QLocale::c()).has_value());
}

// In German "1.400" would be one thousand four hundred to some and 1.4 to
// others: it is not a number. "1,4" is 1.4.
TEST(DataCheckWarnings, GermanLocaleRejectsAGroupSeparatorAndReadsADecimalComma)
{
    InMemoryIndexWindowModel german(QLocale(QLocale::German, QLocale::Germany));
    loadThreeTraitExample(german);
    german.setCell(MatrixGridId::P, 1, 1, QStringLiteral("4.000"));
    EXPECT_EQ(ConstructGeneralIndex(german, false).end, ConstructionEnd::RunTimeError);
    EXPECT_EQ(german.messages(), std::vector<Message>{constructionError(ErrorKind::TypeMismatch)});

    InMemoryIndexWindowModel reference(QLocale(QLocale::German, QLocale::Germany));
    loadThreeTraitExample(reference);
    german.clearMessages();
    german.setCell(MatrixGridId::P, 1, 1, QStringLiteral("4,0"));
    german.setText("txtIntensity", QStringLiteral("1,4"));
    reference.setText("txtIntensity", QStringLiteral("1,4"));
    const ConstructionOutcome fromComma = ConstructGeneralIndex(german, false);
    const ConstructionOutcome fromPlain = ConstructGeneralIndex(reference, false);
    ASSERT_TRUE(fromComma.completed());
    EXPECT_EQ(fromComma.result.b, fromPlain.result.b);
    EXPECT_EQ(fromComma.result.DH, fromPlain.result.DH);
    EXPECT_EQ(fromComma.result.intensity, 1.4);

    german.setText("txtIntensity", QStringLiteral("1.400"));
    EXPECT_EQ(ConstructGeneralIndex(german, false).end, ConstructionEnd::RunTimeError);
}

// English "1,400" in a weight box is not 1400.
TEST(DataCheckWarnings, EnglishLocaleRejectsAGroupSeparatorInABox)
{
    InMemoryIndexWindowModel window;
    loadThreeTraitExample(window);
    window.setText("txtEcon", 1, QStringLiteral("1,400"));
    EXPECT_EQ(ConstructGeneralIndex(window, false).end, ConstructionEnd::RunTimeError);
    EXPECT_EQ(window.messages(), std::vector<Message>{constructionError(ErrorKind::TypeMismatch)});
}

} // namespace

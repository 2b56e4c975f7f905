// Index > Compare Trait Subsets in the real window: when it can be chosen,
// the section it appends with the data set's trait names, and a check of the
// General construction stopping it (the core's tests compare every check).

#include "IndexWindowFixture.h"
#include "support/TextAssertions.h"

#include <QAction>
#include <QLineEdit>

namespace zev::test {
namespace {

using SubsetsWindowTest = IndexWindowFixture;

QAction *subsetsCommand(frmIndex &window)
{
    return window.findChild<QAction *>(QStringLiteral("mnuIndexSubsets"));
}

TEST_F(SubsetsWindowTest, ChosenOnlyWithACriterionAndAnObjective)
{
    QAction *command = subsetsCommand(window());
    ASSERT_NE(command, nullptr);
    EXPECT_FALSE(command->isEnabled());
    typeRow("txtIndex", {"1", "2"});
    EXPECT_FALSE(command->isEnabled());
    typeInto("txtAggre", 3, "1");
    EXPECT_TRUE(command->isEnabled());
    typeInto("txtIndex", 1, "");
    EXPECT_TRUE(command->isEnabled()) << "box 2 still holds a trait";
    typeInto("txtIndex", 2, "");
    EXPECT_FALSE(command->isEnabled());
}

TEST_F(SubsetsWindowTest, AppendsTheSectionWithTraitNames)
{
    loadWorkedExample();
    window().setTraitNames({"Milk yield", "Fat", "Protein"});
    setWorkedRequest();
    const QString before = documentText();
    chooseMenu(Qt::Key_I, Qt::Key_S);
    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_EQ(m_dialogs.messages().front(), completionMessage("Comparison of trait subsets completed"));
    const QString section = documentText().mid(before.size());
    EXPECT_CONTAINS(section, "\r\nCOMPARISON OF TRAIT SUBSETS OF THE SELECTION CRITERION\r\n");
    EXPECT_CONTAINS(section, "   1  0.8333  0.4167     80.0862       100.0000  Fat\r\n");
    EXPECT_CONTAINS(section, "Milk yield (0.3147), Fat (0.2410), Protein (0.0162)\r\n");
    // No result box is written: the frames keep the last construction's values.
    EXPECT_TRUE(box("txtSI")->text().isEmpty());
}

TEST_F(SubsetsWindowTest, StopsAtTheGeneralIndexChecks)
{
    setWorkedRequest(); // no data loaded
    chooseMenu(Qt::Key_I, Qt::Key_S);
    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_EQ(m_dialogs.messages().front().title, "Error in P matrix");
    EXPECT_TRUE(documentText().isEmpty() || !documentText().contains("COMPARISON OF TRAIT SUBSETS"));
}

} // namespace
} // namespace zev::test

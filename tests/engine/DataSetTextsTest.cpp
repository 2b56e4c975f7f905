/*
 * Tests that loading data-set texts into an in-memory index window either copies the total, both
 * grids, the weights, the intensity and the trait names, or leaves every box as it was when the
 * total is rejected. The builder makes two-trait texts with three weights, so a test can see what
 * happens to a weight box beyond the number of traits.
 */
#include "EngineTestSupport.h"
#include "dataset/DataSetTexts.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

DataSetTexts twoTraits(const QString &total)
{
    DataSetTexts data;
    data.total = total;
    // P and G are 2×2 while three weights are given, one more than the two traits, so the third
    // weight box shows whether copying stops at the total.
    data.P = {{"4", "1"}, {"1", "9"}};
    data.G = {{"1", "0.5"}, {"0.5", "2"}};
    data.weights = {"2", "3", "7"};
    data.intensity = "1.75";
    data.traitNames = {"yield", "height"};
    return data;
}

TEST(DataSetTexts, ATotalTheGridsCannotHoldCopiesNothing)
{
    const struct {
        const char *total;
        DataSetLoad load;
    } cases[] = {{"two", DataSetLoad::TotalNotANumber},
                 {"", DataSetLoad::TotalNotANumber},
                 {"11", DataSetLoad::TotalOutOfRange},
                 {"40000", DataSetLoad::TotalOutOfRange},
                 {"-40000", DataSetLoad::TotalOutOfRange}};
    for (const auto &c : cases) {
        InMemoryIndexWindowModel window;
        // The snapshot is taken before the load, so any box a rejected load wrote shows as a
        // change; the grid cell and the trait names are checked on their own.
        const BoxSnapshot before = snapshot(window);
        EXPECT_EQ(loadDataSet(window, twoTraits(c.total)), c.load) << c.total;
        EXPECT_EQ(changedBoxes(before, snapshot(window)), QStringList()) << c.total;
        EXPECT_EQ(window.cell(MatrixGridId::P, 1, 1), "") << c.total;
        EXPECT_TRUE(window.traitNames().isEmpty()) << c.total;
    }
}

TEST(DataSetTexts, CopiesTheTextsOfTraitsOneToN)
{
    InMemoryIndexWindowModel window;
    EXPECT_EQ(loadDataSet(window, twoTraits("2")), DataSetLoad::Loaded);
    EXPECT_EQ(window.text("txtTotal"), "2");
    EXPECT_EQ(window.cell(MatrixGridId::P, 2, 2), "9");
    EXPECT_EQ(window.cell(MatrixGridId::G, 1, 2), "0.5");
    EXPECT_EQ(window.text("txtEcon", 2), "3");
    EXPECT_EQ(window.text("txtEcon", 3), "1"); // beyond n: the box keeps its text
    EXPECT_EQ(window.text("txtIntensity"), "1.75");
    EXPECT_EQ(window.traitNames(), QStringList({"yield", "height"}));
}

TEST(DataSetTexts, NoTraitsCopiesTheTotalAndIntensityOnly)
{
    InMemoryIndexWindowModel window;
    EXPECT_EQ(loadDataSet(window, twoTraits("0")), DataSetLoad::Loaded);
    EXPECT_EQ(window.text("txtTotal"), "0");
    EXPECT_EQ(window.text("txtIntensity"), "1.75");
    EXPECT_EQ(window.cell(MatrixGridId::P, 1, 1), "");
    EXPECT_TRUE(window.traitNames().isEmpty());
}

} // namespace

// The progress of a REML fit: nothing for a short fit, then a dialog whose
// Cancel stops the fit at its next iteration.

#include "ui/data/RemlProgress.h"
#include "support/TextAssertions.h"

#include <QProgressDialog>
#include <QWidget>
#include <gtest/gtest.h>

namespace zev::test {
namespace {

TEST(RemlProgressTest, AShortFitShowsNothing)
{
    QWidget parent;
    RemlProgress progress(&parent, 60'000);
    const RemlOptions options = progress.options();
    EXPECT_TRUE(options.progress(1));
    EXPECT_TRUE(options.progress(2));
    EXPECT_EQ(progress.dialog(), nullptr);
}

TEST(RemlProgressTest, ALongFitShowsTheDialogAndCancelStopsIt)
{
    QWidget parent;
    RemlProgress progress(&parent, 0);
    const RemlOptions options = progress.options();
    EXPECT_TRUE(options.progress(1));
    ASSERT_NE(progress.dialog(), nullptr);
    EXPECT_TRUE(progress.dialog()->isVisible());
    EXPECT_CONTAINS(progress.dialog()->labelText(), QStringLiteral("iteration 1"));
    progress.dialog()->cancel();
    EXPECT_FALSE(options.progress(2));
    EXPECT_TRUE(progress.cancelled());
    EXPECT_FALSE(options.progress(3));
}

} // namespace
} // namespace zev::test

// The About window frmAbout: its texts, its place on the screen and Close.

#include "report/ProgramInfo.h"
#include "ui/shell/frmAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace zev {
namespace {

// One row of the label table: the object name of a QLabel inside frmAbout and the exact text that
// label must show, compared character for character.
struct AboutText {
    const char *control;
    QString text;
};

// Lets gtest name a failing row by its control instead of dumping the raw bytes of the struct.
void PrintTo(const AboutText &row, std::ostream *out)
{
    *out << row.control;
}

class AboutLabel : public ::testing::TestWithParam<AboutText> {};

// Each row builds its own frmAbout and looks the label up by object name; the ASSERT stops the row
// before text() could be called on a null pointer.
TEST_P(AboutLabel, ShowsItsText)
{
    frmAbout about;
    const auto *label = about.findChild<QLabel *>(QString::fromLatin1(GetParam().control));
    ASSERT_NE(label, nullptr) << GetParam().control;
    EXPECT_EQ(label->text(), GetParam().text);
}

// The name generator turns each row into a test name such as
// Labels/AboutLabel.ShowsItsText/Label3, so control names must stay unique and usable as
// identifiers. The texts for Label3 to Label5 come from ProgramInfo, so they follow it.
INSTANTIATE_TEST_SUITE_P(
    Labels, AboutLabel,
    ::testing::Values(AboutText{"Label1", QStringLiteral("ZEV 2.0 ")}, AboutText{"Label7", QStringLiteral("Zevatrix")},
                      AboutText{"Label2", QStringLiteral("Concept && Design:")},
                      AboutText{"Label3", ProgramInfo::author()}, AboutText{"Label4", ProgramInfo::institute()},
                      AboutText{"Label6", QStringLiteral("E-mail: ") + ProgramInfo::email()},
                      AboutText{"Label5", QStringLiteral("Web: ") + ProgramInfo::web()}),
    [](const ::testing::TestParamInfo<AboutText> &info) { return std::string(info.param.control); });

TEST(About, IsAModalWindowCalledAboutZev)
{
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About ZEV"));
    EXPECT_TRUE(about.isModal());
    const auto *close = about.findChild<QPushButton *>(QStringLiteral("cmdClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("Close"));
}

TEST(About, ConceptAndDesignShowsOneAmpersand)
{
    // A label shows "&&" as one "&" only when it handles mnemonics, which it
    // does when it has a buddy.
    frmAbout about;
    const auto *label = about.findChild<QLabel *>(QStringLiteral("Label2"));
    ASSERT_NE(label, nullptr);
    // Without a buddy the label would show both ampersands and the comparison below would have
    // nothing to hold it to.
    EXPECT_NE(label->buddy(), nullptr);
    QLabel singleAmpersand(QStringLiteral("Concept & Design:"));
    singleAmpersand.setFont(label->font());
    // If "&&" were drawn literally the label would be one character wider than the
    // single-ampersand label of the same font, and the size hints would differ.
    EXPECT_EQ(label->sizeHint(), singleAmpersand.sizeHint());
}

TEST(About, IsCentredOnTheScreenAndCloseClosesIt)
{
    frmAbout about;
    about.show();
    const QRect free = about.screen()->availableGeometry();
    const QRect frame = about.frameGeometry();
    // Integer division floors the margin: with 1920 free pixels and a 400 wide frame the left edge
    // must be at free.x() + 760.
    EXPECT_EQ(frame.x(), free.x() + (free.width() - frame.width()) / 2);
    EXPECT_EQ(frame.y(), free.y() + (free.height() - frame.height()) / 2);

    // Close has to hide the dialog itself; the test waits for nothing after the click.
    QTest::mouseClick(about.findChild<QPushButton *>(QStringLiteral("cmdClose")), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

} // namespace
} // namespace zev

// How a result too long for its box is shown: never a mantissa without its
// exponent.

#include "ui/index/ResultBox.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace zev {
namespace {

// The widths are measured with the box's own font, so each limit given to shortened matches what
// the box itself could fit.
class ResultBoxTest : public ::testing::Test {
protected:
    ResultBox m_box;
    QFontMetrics m_metrics{m_box.font()};
    int width(const QString &text) const { return m_metrics.horizontalAdvance(text); }
};

TEST_F(ResultBoxTest, ATextThatFitsIsShownAsItIs)
{
    const QString text = QStringLiteral("9.56002772973E-17");
    // A limit exactly equal to the text's own width is the boundary case, and it must still count
    // as fitting.
    EXPECT_EQ(ResultBox::shortened(text, m_metrics, width(text)), text);
}

TEST_F(ResultBoxTest, AShortenedNumberKeepsItsLeadingDigitsAndItsExponent)
{
    // The limit is the width of one sample shortened form, so the result has to fit that width
    // while keeping "2.0" at the front and "…E-06" at the end.
    const QString shown = ResultBox::shortened(QStringLiteral("2.02781711957153E-06"), m_metrics, width("2.0278…E-06"));
    EXPECT_TRUE(shown.startsWith("2.0")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QString::fromUtf8("…E-06"))) << shown.toStdString();
    EXPECT_LE(width(shown), width("2.0278…E-06"));
}

TEST_F(ResultBoxTest, ALongDecimalIsCutAtItsEnd)
{
    // With no exponent to keep, only the tail is dropped and an ellipsis ends the text.
    const QString shown = ResultBox::shortened(QStringLiteral("-0.0517241379310345"), m_metrics, width("-0.05172…"));
    EXPECT_TRUE(shown.startsWith("-0.05")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QString::fromUtf8("…"))) << shown.toStdString();
}

TEST_F(ResultBoxTest, TheBoxIsReadOnlyAndItsTipHoldsTheWholeText)
{
    // The tooltip and text() both keep the full digits even when the box shows fewer.
    m_box.setText(QStringLiteral("0.314748201438849"));
    EXPECT_TRUE(m_box.isReadOnly());
    EXPECT_EQ(m_box.toolTip(), "0.314748201438849");
    EXPECT_EQ(m_box.text(), "0.314748201438849");
}

} // namespace
} // namespace zev

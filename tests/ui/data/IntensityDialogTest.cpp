// The "%..." dialog beside Intensity of Selection: the intensity it shows
// while the breeder types, its refusals, and the box it fills in the Data
// window.

#include "DataWindowFixture.h"
#include "common/NumberText.h"
#include "scoring/SelectionIntensity.h"
#include "ui/data/IntensityDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QTimer>

namespace zev::test {
namespace {

using IntensityDialogTest = DataWindowFixture;

QString generalText(double value)
{
    return NumberText(QLocale::c()).toText(value);
}

void pressOk(QDialog &dialog)
{
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

TEST_F(IntensityDialogTest, ShowsTheIntensityAsTheBreederTypes)
{
    IntensityDialog dialog(dialogs, QLocale::c());
    // Four decimals, as tables give them: the best 10 % of a large
    // population 1.7550 (φ(1.28155)/0.1), the best 2 of 20 1.6375 (order
    // statistics integrated with mpmath: 1.637540).
    dialog.proportionBox()->setText("10");
    EXPECT_EQ(dialog.previewText(), "1.7550");
    dialog.candidatesBox()->setText("20");
    EXPECT_EQ(dialog.previewText(), "1.6375");
    dialog.candidatesBox()->setText("4");
    EXPECT_EQ(dialog.previewText(),
              "Selecting 10 % of 4 candidates keeps none of them (0.4 rounds to 0): keep at "
              "least one candidate.");
}

TEST_F(IntensityDialogTest, RefusesAndStaysOpen)
{
    IntensityDialog dialog(dialogs, QLocale::c());
    dialog.show();
    const struct {
        const char *proportion;
        const char *candidates;
        const char *message;
    } cases[] = {
        {"", "", "Enter the proportion selected in percent, for example 10 to keep the best tenth."},
        {"100", "", "A proportion selected of 100 % is not possible: it must be more than 0 % and less than 100 %."},
        {"-5", "", "A proportion selected of -5 % is not possible: it must be more than 0 % and less than 100 %."},
        {"10", "2.5", "The number of candidates must be a whole number, or left empty for a large population."},
        {"10", "3",
         "Selecting 10 % of 3 candidates keeps none of them (0.3 rounds to 0): keep at least one "
         "candidate."},
    };
    for (const auto &c : cases) {
        dialogs.clear();
        dialog.proportionBox()->setText(c.proportion);
        dialog.candidatesBox()->setText(c.candidates);
        pressOk(dialog);
        EXPECT_TRUE(dialog.isVisible()) << c.proportion;
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages().front(),
                  (Message{"Intensity of Selection", c.message, MessageIcon::Warning, MessageButtons::Ok}));
    }
    EXPECT_TRUE(dialog.intensityText().isEmpty());
}

// The button beside the box opens the dialog; OK writes the intensity in the
// general number text, Cancel leaves the box as it was.
TEST_F(IntensityDialogTest, TheButtonFillsTheIntensityBox)
{
    QPushButton *percent = button("cmdIntensity");
    ASSERT_NE(percent, nullptr);
    EXPECT_EQ(percent->text(), "%...");
    EXPECT_EQ(percent->accessibleName(), "Intensity from the proportion selected");
    for (const bool ok : {false, true}) {
        QTimer::singleShot(0, &window, [ok] {
            auto *dialog = qobject_cast<IntensityDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->proportionBox()->setText("5");
            if (ok)
                pressOk(*dialog);
            else
                dialog->reject();
        });
        percent->click();
        EXPECT_EQ(box("txtIntensity")->text(), ok ? generalText(SelectionIntensity::forProportion(0.05)) : "1.40");
    }
    EXPECT_TRUE(box("txtIntensity")->text().startsWith("2.062712"));
    // The narrow box shows the start of the number, not its last digits.
    EXPECT_EQ(box("txtIntensity")->cursorPosition(), 0);
    EXPECT_TRUE(dialogs.messages().empty());
}

} // namespace
} // namespace zev::test

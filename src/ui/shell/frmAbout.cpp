/*
 * Builds the About dialog in code. A logo sits on the left and a column of labels holds the
 * program facts from ProgramInfo. A Close button spans both columns below them. A fixed-size grid
 * layout sizes the window to its contents, and showEvent centres it again on every showing.
 */
#include "frmAbout.h"

#include "WindowUtilities.h"
#include "report/ProgramInfo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zev {

namespace {

// Scales the label's current point size, so a 9-point font with scale 2.0 becomes 18 points. Bold
// and italic are set to the given values, not toggled.
void setFontStyle(QLabel *label, qreal scale, bool bold, bool italic)
{
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(bold);
    font.setItalic(italic);
    label->setFont(font);
}

} // namespace

frmAbout::frmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About ZEV"));
    setModal(true);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgLogo"));
    picture->setAccessibleName(QStringLiteral("ZEV logo"));
    // The logo is drawn at 96 × 96 pixels from the application's compiled-in resources.
    picture->setPixmap(QIcon(QStringLiteral(":/icons/zev.png")).pixmap(96, 96));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    QLabel *label1 = addLabel(QStringLiteral("Label1"), QStringLiteral("ZEV 2.0 "));
    setFontStyle(label1, 2.0, true, false);
    QLabel *label7 = addLabel(QStringLiteral("Label7"), QStringLiteral("Zevatrix"));
    setFontStyle(label7, 1.3, false, true);
    QLabel *label2 = addLabel(QStringLiteral("Label2"), QStringLiteral("Concept && Design:"));
    setFontStyle(label2, 1.0, true, false);
    QLabel *label3 = addLabel(QStringLiteral("Label3"), ProgramInfo::author());
    // With a buddy, a label treats "&&" as one shown "&" (the text has no
    // mnemonic letter, so no shortcut is made).
    label2->setBuddy(label3);
    QLabel *label4 = addLabel(QStringLiteral("Label4"), ProgramInfo::institute());
    label4->setWordWrap(true);
    // With word wrap on, the label could be laid out narrow and tall. The minimum width keeps the
    // institute text at least 300 pixels across.
    label4->setMinimumWidth(300);
    QLabel *label6 = addLabel(QStringLiteral("Label6"), QStringLiteral("E-mail: ") + ProgramInfo::email());
    QLabel *label5 = addLabel(QStringLiteral("Label5"), QStringLiteral("Web: ") + ProgramInfo::web());

    auto *cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // As the default button, Close is pressed by Enter.
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &frmAbout::cmdClose_Click);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(label1);
    texts->addWidget(label7);
    texts->addSpacing(14);
    texts->addWidget(label2);
    texts->addWidget(label3);
    texts->addWidget(label4);
    texts->addSpacing(8);
    texts->addWidget(label6);
    texts->addWidget(label5);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setHorizontalSpacing(20);
    layout->setVerticalSpacing(16);
    layout->addWidget(picture, 0, 0);
    layout->addLayout(texts, 0, 1);
    layout->addLayout(buttons, 1, 0, 1, 2);
    // The fixed-size constraint sets the dialog to its layout's size hint, so the window grows
    // with its texts and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

frmAbout::~frmAbout() = default;

QLabel *frmAbout::addLabel(const QString &name, const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    // Every label is selectable by mouse, so the author, address and web texts can be copied. Each
    // label is parented to the dialog and deleted with it.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void frmAbout::cmdClose_Click()
{
    // Closing the dialog hides it, which ends the caller's exec().
    close();
}

void frmAbout::showEvent(QShowEvent *event)
{
    // The base handling runs first. The window is then placed with the size its fixed layout has
    // already set.
    QDialog::showEvent(event);
    placeOnScreen(this);
}

} // namespace zev

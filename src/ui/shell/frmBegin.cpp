/*
 * Draws the frameless startup splash: a green gradient, a gold frame of four thin bars, a title
 * and notice labels, an OK button and a slide show. The constructor builds the controls and calls
 * Form_Load, which shows a loading notice with OK disabled and queues finishLoading. finishLoading
 * fills the hidden slide pictures, starts the timer and enables OK. Each timer tick then copies
 * the next slide into the visible picture Image1(0). OK, Return or Enter emits okClicked once and
 * closes the splash; any other close emits closedWithoutOk.
 */
#include "frmBegin.h"

#include "WindowUtilities.h"
#include "common/Message.h"
#include "frmAbout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace zev {

namespace {

// The splash is drawn at a fixed size, like a title card.
constexpr int kWidth = 640;
// The window has a fixed size and no layout, so every control below is placed at absolute pixel
// coordinates within this 640 × 320 area.
constexpr int kHeight = 320;
// At 250 ms per slide the show moves on four times a second.
constexpr int kSlideIntervalMs = 250;

// The picture's right edge at x = 354 leaves the column from x = 366 free for the labels and the
// OK button.
const QRect kPictureGeometry(28, 37, 326, 246); // a 320 × 240 slide in a 3-pixel mount
const QColor kMountColour(0xfd, 0xf6, 0xe3);
const QColor kFrameColour(0xd4, 0xaf, 0x37);

QString slidePath(int index)
{
    // The index is padded to two digits, so slide 3 is ":/splash/slide03.png".
    return QStringLiteral(":/splash/slide%1.png").arg(index, 2, 10, QLatin1Char('0'));
}

QFont pixelFont(int pixelSize, bool bold)
{
    QFont font = QApplication::font();
    // Pixel sizes, not point sizes, keep the text inside the fixed pixel geometry whatever the
    // screen's resolution.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QRect &geometry, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

frmBegin::frmBegin(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmBegin"));
    setWindowTitle(QStringLiteral("ZEV"));
    setFixedSize(kWidth, kHeight);
    buildControls();
    Form_Load();
}

frmBegin::~frmBegin() = default;

QLabel *frmBegin::Image1(int index) const
{
    // Valid indexes run from 0 to kSlideCount inclusive. Any other index gives null instead of
    // reading m_image1.
    if (index < 0 || index > kSlideCount)
        return nullptr;
    return m_image1[index];
}

void frmBegin::buildControls()
{
    m_label2 = makeLabel(this, QStringLiteral("Label2"), QRect(366, 30, 252, 96), pixelFont(76, true), Qt::white);
    m_label3 = makeLabel(this, QStringLiteral("Label3"), QRect(366, 126, 252, 20), pixelFont(13, false),
                         QColor(0xf3, 0xe5, 0xab));
    m_label1 = makeLabel(this, QStringLiteral("Label1"), QRect(366, 150, 252, 90), pixelFont(13, false),
                         QColor(0xe8, 0xf5, 0xe9));
    // Label1 is top-aligned and wrapped, so the multi-line notice starts just below Label3 and
    // flows down.
    m_label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_label1->setWordWrap(true);

    m_cmdOK = new QPushButton(this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(432, 249, 120, 34);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmBegin::cmdOK_Click);

    // Image1(0) shows the current slide on a light mount; the ten slides are
    // held by hidden pictures, as the slide show copies from them.
    for (int index = 0; index <= kSlideCount; ++index) {
        auto *picture = new QLabel(this);
        // Every picture has the same object name and is told apart by its "index" property.
        picture->setObjectName(QStringLiteral("Image1"));
        picture->setProperty("index", index);
        picture->setAlignment(Qt::AlignCenter);
        picture->setGeometry(kPictureGeometry);
        if (index > 0)
            hideHelperControl(picture, this); // a store for the slide show only
        m_image1[index] = picture;
    }
    m_image1[0]->setAccessibleName(QStringLiteral("Slide show of animal and plant breeding"));
    m_image1[0]->setAutoFillBackground(true);
    QPalette mount = m_image1[0]->palette();
    mount.setColor(QPalette::Window, kMountColour);
    m_image1[0]->setPalette(mount);

    // Line1 to Line4: a thin gold frame just inside the window's edge.
    addLine(QStringLiteral("Line1"), QRect(10, 10, kWidth - 20, 2));
    addLine(QStringLiteral("Line2"), QRect(10, kHeight - 12, kWidth - 20, 2));
    addLine(QStringLiteral("Line3"), QRect(10, 10, 2, kHeight - 20));
    addLine(QStringLiteral("Line4"), QRect(kWidth - 12, 10, 2, kHeight - 20));

    // The interval is set here, but the timer starts only in finishLoading, once the slides hold
    // pictures.
    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(kSlideIntervalMs);
    connect(&m_timer1, &QTimer::timeout, this, &frmBegin::Timer1_Timer);
}

QFrame *frmBegin::addLine(const QString &name, const QRect &geometry)
{
    auto *line = new QFrame(this);
    line->setObjectName(name);
    line->setGeometry(geometry);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, kFrameColour);
    line->setPalette(palette);
    return line;
}

void frmBegin::Form_Load()
{
    // Centred across, a quarter of the free height down.
    placeOnScreen(this, 0.25);
    // This is the next slide the timer shows; it cycles through 1 to kSlideCount.
    m_pictureIndex = 1;
    m_label2->setText(QStringLiteral("ZEV"));
    m_label3->setText(QString());
    m_cmdOK->setText(QStringLiteral("Loading..."));
    // OK stays disabled until the slides are loaded. cmdOK_Click also checks m_loaded, because
    // Return and Enter reach it without the button.
    m_cmdOK->setEnabled(false);
    m_label1->setText(QStringLiteral("ZEV is loading ...") + kCrLf + kCrLf + QStringLiteral("Please wait..."));
    // The pictures are loaded once the event loop runs, so the notice above
    // is what the user sees while that happens.
    QTimer::singleShot(0, this, &frmBegin::finishLoading);
}

void frmBegin::finishLoading()
{
    // The guard stops a second call from reloading the slides or restarting the timer.
    if (m_loaded)
        return;
    for (int index = 1; index <= kSlideCount; ++index)
        m_image1[index]->setPixmap(QPixmap(slidePath(index)));
    // The visible picture starts with slide 1 before the first timer tick.
    m_image1[0]->setPixmap(m_image1[1]->pixmap());
    m_timer1.start();

    m_label1->setText(QStringLiteral("ZEV has been loaded ...") + kCrLf + kCrLf
                      + QStringLiteral("Click OK to begin.   Happy Indexing !"));
    m_cmdOK->setText(QStringLiteral("OK"));
    m_cmdOK->setEnabled(true);
    m_cmdOK->setDefault(true);
    m_cmdOK->setFocus();
    m_loaded = true;
}

void frmBegin::Timer1_Timer()
{
    m_image1[0]->setPixmap(m_image1[m_pictureIndex]->pixmap());
    // After the last slide it wraps back to 1. Index 0 is the visible picture and is never used as
    // a source.
    m_pictureIndex = m_pictureIndex == kSlideCount ? 1 : m_pictureIndex + 1;
}

void frmBegin::cmdOK_Click()
{
    // Presses before loading is done are ignored, and so are repeated presses such as Enter
    // followed by a click. okClicked is emitted at most once.
    if (!m_loaded || m_okPressed)
        return;
    m_okPressed = true;
    // Any top-level About dialogs still open are closed before the main window appears.
    closeAboutWindows();
    // The main window comes up before the splash goes, so the application is
    // never left without a window (which would end it).
    emit okClicked();
    close();
}

void frmBegin::closeAboutWindows()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // qobject_cast picks out only the About dialogs among the top-level windows; all other
        // windows are left alone.
        if (auto *about = qobject_cast<frmAbout *>(window))
            about->close();
    }
}

void frmBegin::closeEvent(QCloseEvent *event)
{
    // The slide show stops whenever the splash closes, whichever way it is closed.
    m_timer1.stop();
    event->accept();
    // cmdOK_Click sets m_okPressed before it calls close(), so a close caused by OK never reports
    // closedWithoutOk.
    if (!m_okPressed)
        emit closedWithoutOk();
}

void frmBegin::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape closes the splash. closeEvent then emits closedWithoutOk unless OK was pressed
        // first.
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return and Enter act as OK, which does nothing until loading has finished.
        cmdOK_Click();
        return;
    default:
        // Any other key goes to the base handler.
        QWidget::keyPressEvent(event);
    }
}

void frmBegin::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The gradient runs diagonally from the top-left corner, lighter green, to the bottom-right
    // corner, darker green.
    QLinearGradient background(0, 0, width(), height());
    background.setColorAt(0, QColor(0x23, 0x6b, 0x33));
    background.setColorAt(1, QColor(0x0e, 0x3b, 0x1b));
    painter.fillRect(rect(), background);
}

} // namespace zev

/*
 * Builds the status bar's six labelled panels and keeps the clock, the date and the lock
 * indicators up to date. The constructor creates the panels in order through addPanel, which
 * stores each one by its number in m_panels so that panel() can find it. After that, the
 * one-second timer and an application-wide event filter drive all updates. Key presses, panel
 * double-clicks and toggleKey all act on one KeyboardState, and each of them ends in
 * refreshKeyPanels, which dims an indicator that is off and gives it an accessible description.
 */
#include "MainStatusBar.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTime>

namespace zev {

namespace {

const QString kReady = QStringLiteral("Ready");

QString todayText()
{
    // The date is read fresh on each call, so the date panel turns over at midnight on the next
    // timer tick.
    return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
}

// Off is a mid grey between text and background: dimmed, yet readable.
QColor dimmed(const QColor &text, const QColor &background)
{
    // With black text on a white window, each channel is 0.4 * 0 + 0.6 * 1 = 0.6, a light grey.
    return QColor::fromRgbF(0.4f * text.redF() + 0.6f * background.redF(),
                            0.4f * text.greenF() + 0.6f * background.greenF(),
                            0.4f * text.blueF() + 0.6f * background.blueF());
}

} // namespace

MainStatusBar::MainStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    // The three indicators all take the width of "CAPS", so they share one width.
    const QString widestIndicator = QStringLiteral("CAPS");
    addPanel(kTextPanel, kReady, QStringLiteral("Gristel is ready"), kReady);
    addPanel(kCapsPanel, QStringLiteral("CAPS"), QStringLiteral("Double click for CAPS Lock"), widestIndicator);
    addPanel(kNumPanel, QStringLiteral("NUM"), QStringLiteral("Double click for NUM Lock"), widestIndicator);
    addPanel(kInsertPanel, QStringLiteral("INS"), QStringLiteral("Double click for Insert"), widestIndicator);
    // The clock starts empty and gets its first text on the first timeout, a second later.
    addPanel(kTimePanel, QString(), QStringLiteral("Time Now"), QStringLiteral("00:00:00"));
    // A date with a two-digit day and month sets this panel's minimum width in the user's locale.
    addPanel(kDatePanel, todayText(), QStringLiteral("Today's Date"),
             QLocale().toString(QDate(2000, 12, 28), QLocale::ShortFormat));
    // Without this call the indicators would not match the keys until the first timer tick.
    refreshKeyPanels();

    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(1000);
    connect(&m_timer1, &QTimer::timeout, this, &MainStatusBar::Timer1_Timer);
    m_timer1.start();

    // Watching the whole application: the Insert indicator follows the
    // Insert key wherever it is pressed, and the panels' double-clicks come
    // through here too.
    qApp->installEventFilter(this);
}

QLabel *MainStatusBar::addPanel(int number, const QString &text, const QString &toolTip, const QString &widestText)
{
    auto *panel = new QLabel(text, this);
    panel->setObjectName(QStringLiteral("Panel%1").arg(number));
    panel->setToolTip(toolTip);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(number == kTextPanel ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    panel->setMargin(1);
    panel->setMinimumWidth(panel->fontMetrics().horizontalAdvance(widestText) + 16);
    // Stretch 1 lets the text panel take all the spare width, while the others keep their minimum.
    addPermanentWidget(panel, number == kTextPanel ? 1 : 0);
    // The number is not checked here: 1 maps to index 0, and it must stay within 1..6.
    m_panels[static_cast<size_t>(number - 1)] = panel;
    return panel;
}

QLabel *MainStatusBar::panel(int number) const
{
    if (number < 1 || number > kPanelCount)
        return nullptr;
    return m_panels[static_cast<size_t>(number - 1)];
}

QString MainStatusBar::text() const
{
    // This never gets nullptr, because the constructor has filled every panel.
    return panel(kTextPanel)->text();
}

void MainStatusBar::setText(const QString &text)
{
    panel(kTextPanel)->setText(text);
}

void MainStatusBar::showReady()
{
    setText(kReady);
}

void MainStatusBar::toggleKey(int virtualKey)
{
    // An unknown code toggles nothing, but the panels are still refreshed.
    if (const auto key = KeyboardState::fromVirtualKey(virtualKey))
        m_keyboard.toggle(*key);
    refreshKeyPanels();
}

void MainStatusBar::refreshKeyPanels()
{
    const struct {
        int panel;
        KeyboardState::Key key;
    } indicators[] = {{kCapsPanel, KeyboardState::Key::CapsLock},
                      {kNumPanel, KeyboardState::Key::NumLock},
                      {kInsertPanel, KeyboardState::Key::Insert}};
    const QColor text = palette().color(QPalette::WindowText);
    const QColor off = dimmed(text, palette().color(QPalette::Window));
    for (const auto &indicator : indicators) {
        QLabel *label = panel(indicator.panel);
        const bool on = m_keyboard.isOn(indicator.key);
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, on ? text : off);
        label->setPalette(colours);
        // The colour alone would not reach a screen reader.
        label->setAccessibleDescription(on ? QStringLiteral("on") : QStringLiteral("off"));
    }
}

void MainStatusBar::Timer1_Timer()
{
    panel(kTimePanel)->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    panel(kDatePanel)->setText(todayText());
    // Lock keys pressed in other programs show up within a second.
    refreshKeyPanels();
}

void MainStatusBar::noteKeyPress(int qtKey)
{
    // keyPressed changes only the states the program keeps itself. For the keyboard's own locks,
    // the refresh below just reads the new state.
    switch (qtKey) {
    case Qt::Key_CapsLock:
        m_keyboard.keyPressed(KeyboardState::Key::CapsLock);
        break;
    case Qt::Key_NumLock:
        m_keyboard.keyPressed(KeyboardState::Key::NumLock);
        break;
    case Qt::Key_Insert:
        m_keyboard.keyPressed(KeyboardState::Key::Insert);
        break;
    default:
        return;
    }
    refreshKeyPanels();
}

void MainStatusBar::panelDoubleClicked(int number)
{
    // A double-click goes through the same virtual-key path as outside calls to toggleKey.
    if (number == kCapsPanel)
        toggleKey(KeyboardState::kVirtualCapsLock);
    else if (number == kNumPanel)
        toggleKey(KeyboardState::kVirtualNumLock);
    else if (number == kInsertPanel)
        toggleKey(KeyboardState::kVirtualInsert);
    // Paints the changed indicators at once rather than waiting for the event loop.
    repaint();
}

bool MainStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    // Each key press once, as it reaches a window of the program, before the
    // key is handed to the widget with the focus.
    if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Auto-repeat is skipped, so holding Insert down flips it only once.
        if (!key->isAutoRepeat())
            noteKeyPress(key->key());
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        // Only double-clicks on one of the panels act; the rest pass by unchanged.
        for (int number = 1; number <= kPanelCount; ++number) {
            if (watched == panel(number))
                panelDoubleClicked(number);
        }
    }
    // Whether the event goes further is left to QStatusBar; this filter itself stops nothing.
    return QStatusBar::eventFilter(watched, event);
}

} // namespace zev

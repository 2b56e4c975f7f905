#pragma once

#include "KeyboardState.h"

#include <QStatusBar>
#include <QTimer>

#include <array>

class QLabel;

namespace zev {

/// The main window's status bar "StatusBar1" with its six panels, numbered
/// from 1 as the user sees them: the hint text ("Ready" or the tool-tip of
/// the toolbar button under the mouse), the CAPS, NUM and INS indicators,
/// the clock and the date.
///
/// It keeps the keyboard's toggle states: a double-click on CAPS, NUM or INS
/// flips that key, and it watches every key press that reaches a window of
/// the program, so the Insert indicator follows the Insert key wherever it
/// is pressed. Its timer "Timer1" sets the clock every second and catches
/// lock keys pressed in other programs.
class MainStatusBar : public QStatusBar {
    Q_OBJECT

public:
    static constexpr int kTextPanel = 1;
    static constexpr int kCapsPanel = 2;
    static constexpr int kNumPanel = 3;
    static constexpr int kInsertPanel = 4;
    static constexpr int kTimePanel = 5;
    static constexpr int kDatePanel = 6;
    static constexpr int kPanelCount = 6;

    /// Creates the panels and starts the clock. Needs a QApplication.
    explicit MainStatusBar(QWidget *parent = nullptr);

    /// Panel `number` (1..6); nullptr for any other number.
    QLabel *panel(int number) const;

    /// The text of the first panel.
    QString text() const;
    void setText(const QString &text);
    /// Puts "Ready" in the first panel.
    void showReady();

    const KeyboardState &keyboardState() const { return m_keyboard; }
    /// Flips a keyboard toggle by virtual-key code (20 Caps Lock, 144 Num
    /// Lock, 45 Insert; other codes are ignored) and shows the new states.
    void toggleKey(int virtualKey);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *addPanel(int number, const QString &text, const QString &toolTip, const QString &widestText);
    void Timer1_Timer();
    void refreshKeyPanels();
    void noteKeyPress(int qtKey);
    void panelDoubleClicked(int number);

    KeyboardState m_keyboard;
    std::array<QLabel *, kPanelCount> m_panels{};
    QTimer m_timer1;
};

} // namespace zev

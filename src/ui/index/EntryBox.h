#pragma once

#include <QColor>
#include <QLineEdit>

class QFocusEvent;
class QKeyEvent;

namespace zev {

/// A text box in which the breeder states the request: trait numbers,
/// degrees of restriction, desired gains.
///
/// Enter moves on to the next control, exactly as Tab would, and inserts
/// nothing (nor does it press the dialog's default button), so a list of
/// traits can be typed as "1 Enter 2 Enter 3". Getting the focus selects the
/// whole text, so a new entry replaces the old one.
///
/// focusEntered() and focusLeft() report focus moves inside the window only
/// (keyboard, mouse or a program moving the focus). The window becoming
/// inactive (a message box, another program) or one of its menus opening does
/// not count, so an open message box never sets off the window's colouring
/// and clearing rules.
class EntryBox : public QLineEdit {
    Q_OBJECT

public:
    explicit EntryBox(QWidget *parent = nullptr);

    /// The light cyan (192, 255, 255) background of a box that a construction
    /// will require to be filled.
    static QColor highlightColour();

    /// Gives the box the light cyan background (true) or the normal text-box
    /// background of the window (false). Enabled or not, the colour shows.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }

signals:
    void focusEntered();
    void focusLeft();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_highlighted = false;
};

} // namespace zev

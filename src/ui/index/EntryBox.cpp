#include "EntryBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QTimer>

namespace zev {

namespace {

// Focus that comes and goes with the whole window (a message box, a menu,
// another program) is not a move from one box to another.
bool isMoveInsideWindow(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

EntryBox::EntryBox(QWidget *parent) : QLineEdit(parent)
{}

QColor EntryBox::highlightColour()
{
    return QColor(192, 255, 255);
}

void EntryBox::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    if (highlighted) {
        QPalette palette;
        palette.setColor(QPalette::Base, highlightColour()); // every colour group
        setPalette(palette);
    } else {
        setPalette(QPalette()); // nothing resolved: back to the window's own palette
    }
}

void EntryBox::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (enter && plain) {
        event->accept();
        focusNextChild();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EntryBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (!isMoveInsideWindow(event->reason()))
        return;
    selectAll();
    // A mouse click places the caret after this event; select again once the
    // click has been handled.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    emit focusEntered();
}

void EntryBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (isMoveInsideWindow(event->reason()))
        emit focusLeft();
}

} // namespace zev

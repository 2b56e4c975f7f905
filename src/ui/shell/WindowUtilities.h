#pragma once

#include <QString>
#include <Qt>

class QLineEdit;
class QWidget;

namespace zev {

/// Takes the title-bar close command away from a window: the close button is
/// removed and close requests from the window manager (or Escape in a
/// dialog) are refused, so the window closes only through its own Close
/// button and menu (which hide it). Failures are not reported.
void RemoveCloseCommand(QWidget *window);

/// Takes a control that only holds state for the program (a hidden count
/// box, the label that records the option in force, a picture kept for a
/// slide show) out of its window's visible tree. It becomes a window of its
/// own that is never shown: it stays a child of `owner`, found by its name
/// and deleted with it, but assistive tools, which read a window's own
/// widgets, no longer announce it. Its text can be read and written as
/// before.
void hideHelperControl(QWidget *control, QWidget *owner);

/// A one-line entry box in `parent`, found by its object name and announced
/// to screen readers by what it is for.
QLineEdit *namedEntryBox(const QString &name, const QString &accessibleName, QWidget *parent);

/// True when the desktop names a program that opens files of this file's
/// type. On Linux desktops that is xdg-mime's answer (a fresh machine may
/// have none for PDF, although xdg-open is there and would fail later,
/// unseen); elsewhere the desktop is trusted. Takes a moment: it may start
/// a small program.
bool desktopHasViewerFor(const QString &file);

/// Opens a file with the desktop's associated program. Returns at once,
/// also when no such program is installed; the result is 0 on success and a
/// non-zero code otherwise, which callers need not examine.
int ShellOpenDocument(const QString &file, const QString &parameters);

/// Converts a length in twips (1/1440 inch), the unit the windows are laid
/// out in, to pixels at the logical resolution of the widget's screen:
/// across for Qt::Horizontal, down for Qt::Vertical, rounded to the nearest
/// pixel. A widget with no screen at all counts 96 dots per inch.
int twipsToPixels(const QWidget *widget, int twips, Qt::Orientation orientation);

/// Which part of a screen placeOnScreen measures.
enum class ScreenArea {
    Whole, ///< the whole screen
    Free,  ///< the part task bars and docks leave free
};

/// Moves a top-level window on the screen it is on: centred across, left =
/// (screen width − window width) / 2, and top = (screen height − window
/// height) × topFraction, so 0.5 centres it and 0.25 puts it a quarter of
/// the spare height down. The window's outer size counts (its frame, once
/// it has one). A window larger than the area gets a negative offset, as
/// the formula says. Does nothing when there is no screen.
void placeOnScreen(QWidget *window, double topFraction = 0.5, ScreenArea area = ScreenArea::Free);

} // namespace zev

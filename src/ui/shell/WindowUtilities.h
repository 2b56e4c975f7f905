#pragma once

#include <QString>

class QWidget;

namespace zev {

/// Takes the title-bar close command away from a window: the close button is
/// removed and close requests from the window manager (or Escape in a
/// dialog) are refused, so the window closes only through its own Close
/// button and menu (which hide it). Failures are not reported.
void RemoveCloseCommand(QWidget *window);

/// Opens a file with the desktop's associated program. Returns at once,
/// also when no such program is installed; the result is 0 on success and a
/// non-zero code otherwise, which callers need not examine.
int ShellOpenDocument(const QString &file, const QString &parameters);

} // namespace zev

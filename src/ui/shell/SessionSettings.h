#pragma once

#include <QString>

namespace zev {

/// ZEV keeps nothing between sessions but what the user saves to files. Qt's
/// own dialogs would: the file dialog, for one, records its folders, history
/// and view in the user's configuration when it closes. This points Qt's
/// per-user settings at a folder that exists only while the program runs,
/// so those records last for the session and nothing is written to the
/// user's configuration. Call it once, early, before any dialog opens;
/// further calls change nothing. Returns the session's folder.
QString keepSettingsForThisSessionOnly();

} // namespace zev

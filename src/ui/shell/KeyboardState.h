#pragma once

#include <optional>

namespace zev {

/// The keyboard's three toggle keys as the main window's status bar shows
/// and flips them. On X11 Caps Lock and Num Lock are the real lock states of
/// the keyboard, read and set through XKB. Insert has no lock state on X11,
/// so the program keeps its own, and where no X11 display is reachable
/// (offscreen, Wayland) all three are the program's own.
class KeyboardState {
public:
    enum class Key { CapsLock, NumLock, Insert };

    /// Virtual-key codes of the keys: 20 Caps Lock, 144 Num Lock, 45 Insert.
    static constexpr int kVirtualCapsLock = 20;
    static constexpr int kVirtualNumLock = 144;
    static constexpr int kVirtualInsert = 45;

    /// Looks for an X11 display once; needs a QGuiApplication for that and
    /// falls back to the program's own states without one.
    KeyboardState();

    /// The key of a virtual-key code; nothing for any other code.
    static std::optional<Key> fromVirtualKey(int virtualKey);

    /// True when the key's toggle is on.
    bool isOn(Key key) const;
    /// Flips the key's toggle. A lock the X server refuses to change keeps
    /// its state; nothing is reported.
    void toggle(Key key);
    /// The user pressed a toggle key: flips the key's state where the
    /// program keeps it itself (the keyboard keeps its own locks).
    void keyPressed(Key key);
    /// True when Caps Lock and Num Lock are the keyboard's own (X11).
    bool usesSystemLocks() const { return m_display != nullptr; }

private:
    unsigned systemLockMask(Key key) const;

    void *m_display = nullptr; ///< the X11 Display, not owned; null when none
    bool m_capsLock = false;
    bool m_numLock = false;
    bool m_insert = false;
};

} // namespace zev

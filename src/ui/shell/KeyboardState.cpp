#include "KeyboardState.h"

#include <QGuiApplication>

// XKB only where both the build and Qt know X11.
#if defined(ZEV_HAVE_X11) && QT_CONFIG(xcb)
#define ZEV_USE_XKB 1
#endif

// X11 headers define None, Bool and Status: they come after every Qt header.
#ifdef ZEV_USE_XKB
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#endif

namespace zev {

KeyboardState::KeyboardState()
{
#ifdef ZEV_USE_XKB
    if (qGuiApp) {
        if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            m_display = x11->display();
    }
#endif
}

std::optional<KeyboardState::Key> KeyboardState::fromVirtualKey(int virtualKey)
{
    switch (virtualKey) {
    case kVirtualCapsLock:
        return Key::CapsLock;
    case kVirtualNumLock:
        return Key::NumLock;
    case kVirtualInsert:
        return Key::Insert;
    default:
        return std::nullopt;
    }
}

bool KeyboardState::isOn(Key key) const
{
    const unsigned mask = systemLockMask(key);
#ifdef ZEV_USE_XKB
    if (mask != 0) {
        XkbStateRec state;
        if (XkbGetState(static_cast<Display *>(m_display), XkbUseCoreKbd, &state) == Success)
            return (state.locked_mods & mask) != 0;
    }
#endif
    (void)mask;
    switch (key) {
    case Key::CapsLock:
        return m_capsLock;
    case Key::NumLock:
        return m_numLock;
    case Key::Insert:
        return m_insert;
    }
    return false;
}

void KeyboardState::toggle(Key key)
{
    const unsigned mask = systemLockMask(key);
#ifdef ZEV_USE_XKB
    if (mask != 0) {
        auto *display = static_cast<Display *>(m_display);
        XkbLockModifiers(display, XkbUseCoreKbd, mask, isOn(key) ? 0 : mask);
        XSync(display, False);
        return;
    }
#endif
    (void)mask;
    switch (key) {
    case Key::CapsLock:
        m_capsLock = !m_capsLock;
        break;
    case Key::NumLock:
        m_numLock = !m_numLock;
        break;
    case Key::Insert:
        m_insert = !m_insert;
        break;
    }
}

void KeyboardState::keyPressed(Key key)
{
    if (systemLockMask(key) == 0)
        toggle(key);
}

// The XKB modifier bit of a lock key, or 0 when the key's state is the
// program's own (no display, Insert, or a keyboard map without the key).
unsigned KeyboardState::systemLockMask(Key key) const
{
#ifdef ZEV_USE_XKB
    if (!m_display)
        return 0;
    auto *display = static_cast<Display *>(m_display);
    switch (key) {
    case Key::CapsLock:
        return LockMask;
    case Key::NumLock:
        return XkbKeysymToModifiers(display, XK_Num_Lock);
    case Key::Insert:
        return 0;
    }
#endif
    (void)key;
    return 0;
}

} // namespace zev

/*
 * Checks that fromVirtualKey maps codes 20, 144 and 45 to Caps Lock, Num Lock and Insert and gives
 * no key for 65, and that a keyboard without system locks starts with every key off.
 */
#include "ui/shell/KeyboardState.h"

#include <gtest/gtest.h>

using namespace zev;

TEST(KeyboardState, KnowsTheThreeVirtualKeyCodes)
{
    EXPECT_EQ(KeyboardState::fromVirtualKey(20), KeyboardState::Key::CapsLock);
    EXPECT_EQ(KeyboardState::fromVirtualKey(144), KeyboardState::Key::NumLock);
    EXPECT_EQ(KeyboardState::fromVirtualKey(45), KeyboardState::Key::Insert);
    EXPECT_EQ(KeyboardState::fromVirtualKey(65), std::nullopt);
}

TEST(KeyboardState, OffscreenKeepsItsOwnStatesStartingOff)
{
    KeyboardState keyboard;
    ASSERT_FALSE(keyboard.usesSystemLocks()); // the tests run offscreen
    for (const auto key : {KeyboardState::Key::CapsLock, KeyboardState::Key::NumLock, KeyboardState::Key::Insert}) {
        EXPECT_FALSE(keyboard.isOn(key));
        keyboard.toggle(key);
        EXPECT_TRUE(keyboard.isOn(key));
        // keyPressed also flips the state, so the key that toggle turned on is off again and each
        // key ends as it began.
        keyboard.keyPressed(key);
        EXPECT_FALSE(keyboard.isOn(key));
    }
}

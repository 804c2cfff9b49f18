// The frame's input state: keys held, pressed and released, and several
// pointers with the lowest one down as the primary pointer.

#include <gtest/gtest.h>

#include "platform/core/Input.hpp"

namespace ef {
namespace {

// The held state lasts from press to release, while the pressed and released marks are cleared by
// endFrame. Code that reads keyDown or keyUp must do so before the frame ends.
TEST(Input, KeysArePressedAndReleasedForOneFrameAndHeldBetween) {
  Input in;
  in.pressKey(Key::Left);
  EXPECT_TRUE(in.key(Key::Left));
  EXPECT_TRUE(in.keyDown(Key::Left));
  in.endFrame();
  in.pressKey(Key::Left);  // a repeat while held is no new press
  EXPECT_TRUE(in.key(Key::Left));
  EXPECT_FALSE(in.keyDown(Key::Left));
  in.releaseKey(Key::Left);
  EXPECT_FALSE(in.key(Key::Left));
  EXPECT_TRUE(in.keyUp(Key::Left));
  in.endFrame();
  EXPECT_FALSE(in.keyUp(Key::Left));
}

// The two marks are kept apart from the held state. A quick tap leaves the key not held, yet both
// marks are set, so the tap is not lost.
TEST(Input, DownAndUpWithinOneFrameAreBothSeen) {
  Input in;
  in.pressKey(Key::Up);
  in.releaseKey(Key::Up);
  EXPECT_TRUE(in.keyDown(Key::Up));
  EXPECT_TRUE(in.keyUp(Key::Up));
  EXPECT_FALSE(in.key(Key::Up));
}

TEST(Input, ThePrimaryPointerIsTheLowestOneDown) {
  Input in;
  in.pointerDown(2, {10, 10});
  EXPECT_TRUE(in.pointerHeld());
  EXPECT_TRUE(in.pointerWentDown());
  in.pointerDown(1, {50, 60});
  // Finger 1 came down second but has the lower number, so it takes over as primary from finger 2.
  EXPECT_EQ(in.pointerPosition(), (Vec2{50, 60}));
  in.endFrame();
  in.pointerUp(1, {50, 60});
  EXPECT_TRUE(in.pointerHeld()) << "finger 2 is still down";
  EXPECT_FALSE(in.pointerWentUp());
  EXPECT_EQ(in.pointerPosition(), (Vec2{10, 10}));
  in.pointerUp(2, {12, 10});
  EXPECT_TRUE(in.pointerWentUp());
  // The count covers this frame's two releases. The two presses went with the endFrame call before
  // them.
  EXPECT_EQ(in.pointerEvents().size(), 2u);
  in.endFrame();
  EXPECT_TRUE(in.pointerEvents().empty());
  EXPECT_TRUE(in.pointers().empty()) << "fingers that came up are forgotten";
}

TEST(Input, KeyNamesRoundTrip) {
  // Runs up to Key::Count, so a key added before it is checked as well. Two keys sharing a name
  // would fail, since the name can lead back to only one of them.
  for (int k = 1; k < static_cast<int>(Key::Count); ++k)
    EXPECT_EQ(keyFromName(keyName(static_cast<Key>(k))), static_cast<Key>(k));
  EXPECT_FALSE(keyFromName("Banana"));
}

}  // namespace
}  // namespace ef

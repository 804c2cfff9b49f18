/*
 * Checks how presses and releases reported between frames become the button's per-frame state:
 * each test calls the button, then runs one engine frame and reads the state which that frame
 * left.
 */
#include <gtest/gtest.h>

#include "gameplay/touchButton.hpp"
#include "platform/core/Engine.hpp"

namespace game {
namespace {

using S = ButtonState;

struct TouchButtonTest : ::testing::Test {
  ef::Engine engine;
  // Declared after the engine because members initialise in order and this one is created inside
  // it.
  touchButton& button = engine.createObject("b").addComponent<touchButton>();
  S frame() {
    engine.frame(1.0 / 60);
    return button.CurrentState;
  }
};

TEST_F(TouchButtonTest, PressOfSeveralFramesGoesThroughEveryState) {
  frame();
  button.PressDown();
  EXPECT_EQ(frame(), S::PressedDown);
  EXPECT_EQ(frame(), S::Held);
  EXPECT_EQ(frame(), S::Held);
  button.Release();
  EXPECT_EQ(frame(), S::Released);
  EXPECT_EQ(frame(), S::None);
}

TEST_F(TouchButtonTest, OneFramePressNeverHolds) {
  frame();
  button.PressDown();
  EXPECT_EQ(frame(), S::PressedDown);
  button.Release();
  EXPECT_EQ(frame(), S::Released);
  EXPECT_EQ(frame(), S::None);
}

// The state follows what holds when the frame runs, so a press already released by then leaves
// None.
TEST_F(TouchButtonTest, DownAndUpBetweenFramesIsNotSeen) {
  frame();
  button.PressDown();
  button.Release();
  EXPECT_EQ(frame(), S::None);
}

TEST_F(TouchButtonTest, AppPauseForgetsTheFinger) {
  frame();
  button.PressDown();
  frame();
  frame();
  // No Release is called and no frame runs while paused, yet the next frame must leave Held
  // through Released, once, before None.
  engine.setAppPaused(true);
  engine.setAppPaused(false);
  EXPECT_EQ(frame(), S::Released);
  EXPECT_EQ(frame(), S::None);
  EXPECT_EQ(frame(), S::None);
}

}  // namespace
}  // namespace game

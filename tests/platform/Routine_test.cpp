// Routines and delayed calls: scaled and real waits under the time scale, and
// both ending with their owner.

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"

namespace ef {
namespace {

// One second of game time is 60 of these frames at time scale 1, so frame counts in the tests
// convert directly: 30 frames are 0.5 s.
constexpr double kFrame = 1.0 / 60.0;

class Waiter : public Component {
 public:
  std::vector<std::uint64_t> marks;  // frame numbers at which the routine went on
  int calls = 0;

  Routine waitScaled(double s) {
    co_await waitSeconds(s);
    marks.push_back(engine().time().frameCount());
  }
  Routine waitReal(double s) {
    co_await waitRealSeconds(s);
    marks.push_back(engine().time().frameCount());
  }
  Routine everyFrame() {
    for (;;) {
      marks.push_back(engine().time().frameCount());
      co_await nextFrame();
    }
  }
  void called() { ++calls; }
};

EF_REGISTER_COMPONENT(Waiter) { c.operation("called", &Waiter::called); }

struct RoutineTest : ::testing::Test {
  Engine engine;
  // Must stay below engine: members are initialised in declaration order, and this initialiser
  // already creates an object in it. It is only a reference, so nothing may be read through it
  // once the object is destroyed.
  Waiter& waiter = engine.createObject("w").addComponent<Waiter>();
  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine.frame(kFrame);
  }
};

TEST_F(RoutineTest, ScaledWaitEndsAfterItsSecondsOfGameTime) {
  waiter.startRoutine(waiter.waitScaled(1.0));
  // 59 frames make 59/60 s, just short of the wait. Frames count from 0, so the sixtieth, number
  // 59, reaches 1 s.
  run(59);
  EXPECT_TRUE(waiter.marks.empty());
  run(2);
  ASSERT_EQ(waiter.marks.size(), 1u);
  EXPECT_EQ(waiter.marks[0], 59u) << "frame 59 is the one that reaches 1 s";
}

TEST_F(RoutineTest, TimeScaleGovernsScaledWaitsAndDelayedCallsButNotRealWaits) {
  engine.time().setTimeScale(0);
  waiter.startRoutine(waiter.waitScaled(0.5));
  waiter.startRoutine(waiter.waitReal(0.5));
  waiter.callLater("called", 0.5f);
  run(120);
  // 120 frames are 2 s of real time, four times the wait, while game time has not moved at all.
  ASSERT_EQ(waiter.marks.size(), 1u) << "only the real-time wait ends while the game is stopped";
  EXPECT_EQ(waiter.calls, 0);
  EXPECT_TRUE(waiter.isCallPending("called"));
  engine.time().setTimeScale(2);
  // Fifteen such frames would land on 0.5 s, where rounding could decide the result; the sixteenth
  // clears it.
  run(16);  // 16 frames of 1/30 s of game time: 0.533 s
  EXPECT_EQ(waiter.marks.size(), 2u);
  EXPECT_EQ(waiter.calls, 1);
  EXPECT_FALSE(waiter.isCallPending("called"));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  waiter.startRoutine(waiter.everyFrame());
  ASSERT_EQ(waiter.marks.size(), 1u) << "a routine runs at once up to its first wait";
  run(3);  // frames 0, 1, 2: the routine started before frame 0 waits until frame 1
  EXPECT_EQ(waiter.marks, (std::vector<std::uint64_t>{0, 1, 2}));
}

TEST_F(RoutineTest, StoppedRoutineGoesNoFurther) {
  const RoutineHandle h = waiter.startRoutine(waiter.everyFrame());
  run(2);
  waiter.stopRoutine(h);
  run(3);
  // One mark comes from the start and one from frame 1; frame 0 adds none.
  EXPECT_EQ(waiter.marks.size(), 2u);
  EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, RoutinesAndCallsEndWithTheirOwner) {
  waiter.startRoutine(waiter.everyFrame());
  waiter.callLater("called", 0.1f);
  engine.destroy(waiter.object());
  // 30 frames are 0.5 s, so the call due at 0.1 s would have come up had it outlived its owner.
  run(30);
  EXPECT_EQ(engine.scheduler().routineCount(), 0u);
  // The component is gone; nothing ran it (the test would crash on a dangling call).
}

TEST_F(RoutineTest, HidingTheObjectEndsItsRoutinesButNotItsCalls) {
  waiter.startRoutine(waiter.everyFrame());
  waiter.callLater("called", 0.1f);
  waiter.object().setActive(false);
  run(30);
  // The single mark is the one made inside startRoutine, before the object was hidden.
  EXPECT_EQ(waiter.marks.size(), 1u);
  EXPECT_EQ(waiter.calls, 1);
}

TEST_F(RoutineTest, CancelledCallDoesNotRun) {
  waiter.callLater("called", 0.1f);
  waiter.callLater("called", 0.2f);
  // Two calls wait under the same name, and one cancel has to remove both: 30 frames would reach
  // the later one at 0.2 s too.
  waiter.cancelCalls("called");
  run(30);
  EXPECT_EQ(waiter.calls, 0);
}

}  // namespace
}  // namespace ef

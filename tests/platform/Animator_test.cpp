// Animators: events on the right frames (clip ends above all), transitions on
// parameters and at clip ends, play from the start, switching off, time scale,
// and controllers that are bad or missing.

#include "platform/animation/Animator.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/animation/AnimatorSystem.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

namespace ef {
namespace {

// Runs Animators in a small engine and checks on which frame each event comes, which state is
// current and how far into it the time has moved. A Rig parses a controller from JSON, puts it on
// an object next to a probe, and steps the engine; the events call the probe's operations, which
// note name and frame number in the Rig's list. The global pointer to that list belongs to the Rig
// made last, so an earlier Rig's events have to be checked before a new one is made. LogLines
// gathers the messages for the tests of bad names and bad files.
struct Fired {
  std::string operation;
  std::uint64_t frame;
  bool operator==(const Fired&) const = default;
};

// Points at the current Rig's list, as the engine creates the probes and no list can be passed to
// them; while it is null, events are dropped.
std::vector<Fired>* fired = nullptr;

// Receives animation events and notes the frame each came in.
class AnimatorTestProbe : public Component {
 public:
  // The frame count is 0 during the first frame, so an event in the n-th frame is noted as n - 1.
  void note(const char* op) {
    if (fired) fired->push_back({op, engine().time().frameCount()});
  }
  void onStart() { note("onStart"); }
  void onMid() { note("onMid"); }
  void onEnd() { note("onEnd"); }
  void onOpened() { note("onOpened"); }
  // Starts another state from inside an event, while the animator is still working through its
  // frame; the probe has to sit on the same object as the animator.
  void playOther() {
    note("playOther");
    object().getComponent<Animator>()->play("other");
  }
  void switchOff() {
    note("switchOff");
    object().getComponent<Animator>()->setEnabled(false);
  }
};

// These names are what "operation" in the controllers' events is matched with, so a new probe
// method also needs a line here before an event can reach it.
EF_REGISTER_COMPONENT(AnimatorTestProbe) {
  c.operation("onStart", &AnimatorTestProbe::onStart);
  c.operation("onMid", &AnimatorTestProbe::onMid);
  c.operation("onEnd", &AnimatorTestProbe::onEnd);
  c.operation("onOpened", &AnimatorTestProbe::onOpened);
  c.operation("playOther", &AnimatorTestProbe::playOther);
  c.operation("switchOff", &AnimatorTestProbe::switchOff);
}

/// Collects the lines of one kind written while it lives.
class LogLines {
 public:
  // Only messages written after this point are seen, so the tests create it after the setup whose
  // messages do not matter.
  explicit LogLines(LogType kind = LogType::Error) {
    id_ = Log::subscribe([this, kind](const std::string& text, const std::string&, LogType type) {
      if (type == kind) lines.push_back(text);
    });
  }
  ~LogLines() { Log::unsubscribe(id_); }
  // The subscription holds this object's address, and a copy would remove the same id a second
  // time, so copying is ruled out.
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  std::vector<std::string> lines;

 private:
  int id_;
};

// An engine with objects that carry a probe and an animator.
struct Rig {
  Rig() { fired = &events; }
  // Runs before the members are destroyed, so nothing the engine does while it shuts down is
  // noted.
  ~Rig() { fired = nullptr; }

  // A controller that does not parse fails the test but still gives back an animator, one without
  // a controller, so the reference is valid either way.
  Animator& make(const std::string& json, const std::string& name = "hero") {
    AnimationControllerLoad load = parseAnimationController(json, "test.json", "test");
    EXPECT_TRUE(load) << (load.errors.empty() ? "" : load.errors.front());
    SceneObject& o = engine.createObject(name);
    o.addComponent<AnimatorTestProbe>();
    Animator& a = o.addComponent<Animator>();
    if (load) a.useController(load.controller);
    return a;
  }
  void run(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) engine.frame(seconds);
  }
  std::vector<std::uint64_t> framesOf(const std::string& op) const {
    std::vector<std::uint64_t> out;
    for (const Fired& f : events)
      if (f.operation == op) out.push_back(f.frame);
    return out;
  }

  // Declared before the engine and therefore destroyed after it, so the list outlives the probes
  // that write to it.
  std::vector<Fired> events;
  Engine engine;
};

constexpr double kExact = 1.0 / 64;  // sums of these land exactly on quarter seconds
constexpr double k60 = 1.0 / 60;

// One state "clip" with the given events, e.g. R"([{"state":"clip","time":0,"operation":"onStart"}])".
std::string oneState(float length, bool loop, const std::string& events) {
  return R"({"version": 1, "states": [{"name": "clip", "length": )" + std::to_string(length) + R"(, "loop": )" +
         (loop ? "true" : "false") + R"(}], "events": )" + events + "}";
}

// The time is written by the same conversion as the length in oneState(), so the event lies
// exactly on the clip's end and not past it, which the parser would refuse.
std::string endEvent(float length) {
  return R"([{"state": "clip", "time": )" + std::to_string(length) + R"(, "operation": "onEnd"}])";
}

// The exact list of frames catches an event that is missed, late or fired twice. A looping clip of
// 0.25 s takes 16 frames of 1/64 s a pass, hence 15, 31, 47 and 63, or 15 frames of 1/60 s, hence
// 14, 29, 44 and 59. A clip of length 0 is at its end in the first frame and must not fire again
// in the nine that follow.
TEST(Animator, ClipEndEventFiresOncePerPassOnTheFrameThatReachesTheEnd) {
  struct Case {
    const char* what;
    double frame;
    float length;
    bool loop;
    int frames;
    std::vector<std::uint64_t> expected;
  };
  const Case cases[] = {
      // 32 frames of 1/64 s land exactly on 0.5 s: frame 31 (the first frame is 0).
      {"non-looping, frames land on the end", kExact, 0.5f, false, 200, {31}},
      // 30 float frames of 1/60 s sum to a hair over 0.5 s.
      {"non-looping, frames pass the end", k60, 0.5f, false, 200, {29}},
      {"looping, frames land on the end", kExact, 0.25f, true, 64, {15, 31, 47, 63}},
      {"looping, frames pass the end", k60, 0.25f, true, 60, {14, 29, 44, 59}},
      {"length 0", k60, 0.0f, false, 10, {0}},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.make(oneState(c.length, c.loop, endEvent(c.length)));
    rig.run(c.frames, c.frame);
    EXPECT_EQ(rig.framesOf("onEnd"), c.expected) << c.what;
  }
}

// 100 frames are about 1.56 s, three times the clip, yet the time is held at exactly 0.5.
TEST(Animator, NonLoopingStateStaysAtItsEnd) {
  Rig rig;
  Animator& a = rig.make(oneState(0.5f, false, endEvent(0.5f)));
  rig.run(100, kExact);
  EXPECT_EQ(a.currentState(), "clip");
  EXPECT_DOUBLE_EQ(a.stateTime(), 0.5);
  EXPECT_DOUBLE_EQ(a.normalizedTime(), 1.0);
}

TEST(Animator, EventsFireInTimeOrderOncePerLoop) {
  Rig rig;
  // The events are listed latest first, so the order in which they fire must come from their times
  // and not from the file.
  Animator& a = rig.make(oneState(0.25f, true, R"([
      {"state": "clip", "time": 0.25, "operation": "onEnd"},
      {"state": "clip", "time": 0.125, "operation": "onMid"},
      {"state": "clip", "time": 0, "operation": "onStart"}])"));
  rig.run(48, kExact);
  // A frame that lands on the end fires the end; the next pass starts in the next frame.
  const std::vector<Fired> expected = {{"onStart", 0}, {"onMid", 7},    {"onEnd", 15}, {"onStart", 16}, {"onMid", 23},
                                       {"onEnd", 31},  {"onStart", 32}, {"onMid", 39}, {"onEnd", 47}};
  EXPECT_EQ(rig.events, expected);
  // 48 frames end exactly on the third pass's end, but a loop is counted only when the next pass
  // begins, so it is 2 and not 3.
  EXPECT_EQ(a.loopCount(), 2);

  // One long step through several passes fires every event of every pass, in order.
  rig.events.clear();
  a.play("clip");
  // 0.6 s make two whole passes of 0.25 s and 0.1 s of a third, which is enough for its onStart
  // but not for onMid at 0.125.
  a.advance(0.6);
  std::vector<std::string> order;
  for (const Fired& f : rig.events) order.push_back(f.operation);
  // The extra parentheses keep the commas inside the braces from being taken as separators of the
  // macro's arguments.
  EXPECT_EQ(order, (std::vector<std::string>{"onStart", "onMid", "onEnd", "onStart", "onMid", "onEnd", "onStart"}));
  EXPECT_NEAR(a.stateTime(), 0.1, 1e-9);
}

// Without a "defaultState" the first state, idle, is where it starts, and a parameter without a
// "default" starts as false. The "*" transition applies from whichever state is current.
const char* const kMover = R"({
  "version": 1,
  "parameters": [{"name": "moving"}, {"name": "grounded", "default": true}],
  "states": [
    {"name": "idle", "length": 1, "loop": true},
    {"name": "walk", "length": 1, "loop": true},
    {"name": "fall", "length": 1, "loop": true}
  ],
  "transitions": [
    {"from": "*", "to": "fall", "conditions": {"grounded": false}},
    {"from": "idle", "to": "walk", "conditions": {"moving": true, "grounded": true}},
    {"from": "walk", "to": "idle", "conditions": {"moving": false}},
    {"from": "fall", "to": "idle", "conditions": {"grounded": true}}
  ]
})";

TEST(Animator, TransitionsTakeEffectWhenAllTheirConditionsHold) {
  struct Case {
    bool moving, grounded;
    const char* expected;
  };
  // With moving true but grounded false, idle -> walk fails on its second condition and the "*"
  // transition leads to fall. With both false it is fall again, since the way back to idle needs
  // grounded.
  const Case cases[] = {{false, true, "idle"}, {true, true, "walk"}, {true, false, "fall"}, {false, false, "fall"}};
  for (const Case& c : cases) {
    Rig rig;
    Animator& a = rig.make(kMover);
    EXPECT_EQ(a.currentState(), "idle");
    EXPECT_TRUE(a.getBool("grounded"));
    a.setBool("moving", c.moving);
    a.setBool("grounded", c.grounded);
    EXPECT_EQ(a.currentState(), "idle") << "parameters act at the next advance";
    rig.run(1, kExact);
    EXPECT_EQ(a.currentState(), c.expected) << "moving " << c.moving << ", grounded " << c.grounded;
  }
}

TEST(Animator, NewStatePlaysTheFrameAndAnyStateTransitionsDoNotRestartTheirTarget) {
  Rig rig;
  Animator& a = rig.make(kMover);
  rig.run(4, kExact);
  a.setBool("moving", true);
  rig.run(1, kExact);
  EXPECT_EQ(a.currentState(), "walk");
  // The transition is taken before the time moves on, so the whole frame counts for walk: 1/64 s,
  // not 0.
  EXPECT_DOUBLE_EQ(a.stateTime(), kExact);

  a.setBool("grounded", false);
  rig.run(3, kExact);
  EXPECT_EQ(a.currentState(), "fall");
  // grounded stays false for all three frames, so the "*" transition's condition keeps holding; if
  // it restarted fall, the time here would be one frame and not three.
  EXPECT_DOUBLE_EQ(a.stateTime(), 3 * kExact);

  // fall -> idle -> walk in one frame: each state entered is tried at once.
  a.setBool("grounded", true);
  // moving is still true from above, which is why idle passes straight on to walk.
  rig.run(1, kExact);
  EXPECT_EQ(a.currentState(), "walk");
}

TEST(Animator, ExitAtEndTransitionsAndNextStatesWaitForTheEndOfTheClip) {
  Rig rig;
  Animator& a = rig.make(R"({
    "version": 1,
    "parameters": [{"name": "done"}],
    "states": [
      {"name": "attack", "length": 0.5, "next": "idle"},
      {"name": "idle", "length": 1, "loop": true},
      {"name": "spin", "length": 0.25, "loop": true}
    ],
    "transitions": [{"from": "spin", "to": "idle", "conditions": {"done": true}, "exitAtEnd": true}]
  })");
  // 31 frames are 0.484 s, just short of attack's 0.5 s; the next one lands on the end and hands
  // over to "next" at time 0.
  rig.run(31, kExact);
  EXPECT_EQ(a.currentState(), "attack");
  rig.run(1, kExact);
  EXPECT_EQ(a.currentState(), "idle");
  EXPECT_DOUBLE_EQ(a.stateTime(), 0);

  a.play("spin");
  rig.run(4, kExact);
  a.setBool("done", true);
  // 4 and 11 frames make 15, one short of spin's 16 frames, so the condition has held for 11
  // frames without effect.
  rig.run(11, kExact);
  EXPECT_EQ(a.currentState(), "spin") << "held until the clip's end";
  rig.run(1, kExact);
  EXPECT_EQ(a.currentState(), "idle");

  // Without its condition an exitAtEnd transition lets the state loop on.
  a.setBool("done", false);
  a.play("spin");
  // 40 frames are two and a half passes of spin, so two ends go by without the transition being
  // taken.
  rig.run(40, kExact);
  EXPECT_EQ(a.currentState(), "spin");
}

TEST(Animator, PlayRestartsTheStateAndItsEvents) {
  Rig rig;
  Animator& a = rig.make(oneState(0.25f, false, R"([
      {"state": "clip", "time": 0, "operation": "onStart"},
      {"state": "clip", "time": 0.25, "operation": "onEnd"}])"));
  rig.run(30, kExact);
  EXPECT_EQ(rig.events, (std::vector<Fired>{{"onStart", 0}, {"onEnd", 15}}));

  a.play("clip");
  EXPECT_EQ(a.currentState(), "clip");
  // play() resets the time at once, before any frame has run; the events wait for the next frame.
  EXPECT_DOUBLE_EQ(a.stateTime(), 0);
  EXPECT_DOUBLE_EQ(a.normalizedTime(), 0);
  rig.events.clear();
  rig.run(30, kExact);
  // The second run covers frames 30 to 59, so the end comes 15 frames after the restart, at 45.
  // Playing the current state again therefore fires events that had already fired.
  EXPECT_EQ(rig.events, (std::vector<Fired>{{"onStart", 30}, {"onEnd", 45}}));
}

TEST(Animator, SwitchedOffItIsFrozenAndResumesWhereItWas) {
  Rig rig;
  Animator& a = rig.make(R"({"version": 1, "parameters": [{"name": "go"}],
    "states": [{"name": "a", "length": 0.5, "loop": true}, {"name": "b", "length": 1}],
    "transitions": [{"from": "a", "to": "b", "conditions": {"go": true}}],
    "events": [{"state": "a", "time": 0.5, "operation": "onEnd"}]})");
  rig.run(8, kExact);
  a.setEnabled(false);
  // The condition is raised while the animator is off and lowered again before it is switched on,
  // so a transition taken while frozen would show up as state "b".
  a.setBool("go", true);
  rig.run(100, kExact);
  EXPECT_EQ(a.currentState(), "a");
  EXPECT_DOUBLE_EQ(a.stateTime(), 0.125);
  EXPECT_TRUE(rig.events.empty());
  a.setBool("go", false);
  a.setEnabled(true);
  rig.run(24, kExact);
  // 8 frames put it at 0.125 s, frames 8 to 107 pass without effect, and the 24 frames from 108 on
  // add 0.375 s, so the end at 0.5 falls on frame 131.
  EXPECT_EQ(rig.framesOf("onEnd"), (std::vector<std::uint64_t>{131}));

  // A hidden object's animator is frozen too.
  a.object().setActive(false);
  rig.run(50, kExact);
  EXPECT_DOUBLE_EQ(a.stateTime(), 0.5);
  a.object().setActive(true);
  rig.run(1, kExact);
  // It was frozen exactly on the clip's end, so the first frame after showing it begins the next
  // pass.
  EXPECT_DOUBLE_EQ(a.stateTime(), kExact);
}

TEST(Animator, TimeScaleZeroStopsTimeTransitionsAndEvents) {
  Rig rig;
  Animator& a = rig.make(R"({"version": 1, "parameters": [{"name": "go"}],
    "states": [{"name": "a", "length": 0.25, "loop": true}, {"name": "b", "length": 1}],
    "transitions": [{"from": "a", "to": "b", "conditions": {"go": true}}],
    "events": [{"state": "a", "time": 0.25, "operation": "onEnd"}]})");
  rig.run(8, kExact);
  // Frames are still counted at scale 0, only their time is zero; transitions must wait as well,
  // though their condition holds.
  rig.engine.time().setTimeScale(0);
  a.setBool("go", true);
  rig.run(100, kExact);
  EXPECT_EQ(a.currentState(), "a");
  EXPECT_DOUBLE_EQ(a.stateTime(), 0.125);
  EXPECT_TRUE(rig.events.empty());

  a.setBool("go", false);
  rig.engine.time().setTimeScale(0.5f);
  rig.run(16, kExact);
  EXPECT_DOUBLE_EQ(a.stateTime(), 0.25) << "half speed: 16 frames are 0.125 s";
  // Frames 8 to 107 stood still, and 16 frames at half speed from 108 on reach the end at 123.
  EXPECT_EQ(rig.framesOf("onEnd"), (std::vector<std::uint64_t>{123}));
}

TEST(Animator, AnEventThatPlaysAnotherStateOrSwitchesOffEndsTheFrame) {
  Rig rig;
  Animator& a = rig.make(R"({"version": 1,
    "states": [{"name": "clip", "length": 0.25}, {"name": "other", "length": 1}],
    "events": [{"state": "clip", "time": 0.25, "operation": "playOther"},
               {"state": "clip", "time": 0.25, "operation": "onEnd"},
               {"state": "other", "time": 0, "operation": "onStart"}]})");
  // The third frame goes from 0.2 to 0.3 s and passes the end at 0.25, so playOther comes in frame
  // 2. What is left of that frame is not passed on: "other" gets the seven frames 3 to 9, which
  // make 0.7 s.
  rig.run(10, 0.1);
  EXPECT_EQ(rig.events, (std::vector<Fired>{{"playOther", 2}, {"onStart", 3}}))
      << "the events after the play are not fired; 'other' begins in the next frame";
  EXPECT_EQ(a.currentState(), "other");
  EXPECT_NEAR(a.stateTime(), 0.7, 1e-6);

  // Takes the recording over from the first Rig, whose events have been checked by now.
  Rig off;
  Animator& b = off.make(R"({"version": 1, "states": [{"name": "clip", "length": 0.25, "loop": true}],
    "events": [{"state": "clip", "time": 0.25, "operation": "switchOff"},
               {"state": "clip", "time": 0.25, "operation": "onEnd"}]})");
  off.run(10, 0.1);
  EXPECT_EQ(off.events, (std::vector<Fired>{{"switchOff", 2}}));
  EXPECT_FALSE(b.enabled());
  // The time stops at the event that switched it off, 0.25 s, and not at the 0.3 s the frame would
  // have reached.
  EXPECT_DOUBLE_EQ(b.stateTime(), 0.25);
}

// Each wrong name gives one error that names object, controller and the unknown name. getBool()
// then answers false, and play() leaves both the state and its time as they were.
TEST(Animator, UnknownNamesAreLoggedAndChangeNothing) {
  Rig rig;
  Animator& a = rig.make(kMover);
  rig.run(3, kExact);
  LogLines errors;
  a.setBool("movin", true);
  a.play("run");
  EXPECT_FALSE(a.getBool("fly"));
  ASSERT_EQ(errors.lines.size(), 3u);
  EXPECT_EQ(errors.lines[0], "Animator on 'hero': controller 'test' has no parameter 'movin'");
  EXPECT_EQ(errors.lines[1], "Animator on 'hero': controller 'test' has no state 'run'");
  EXPECT_EQ(errors.lines[2], "Animator on 'hero': controller 'test' has no parameter 'fly'");
  EXPECT_EQ(a.currentState(), "idle");
  EXPECT_DOUBLE_EQ(a.stateTime(), 3 * kExact);
  EXPECT_FALSE(a.getBool("moving"));
}

TEST(Animator, AnEventWithoutReceiverIsReportedOnce) {
  Rig rig;
  rig.make(oneState(0.25f, true, R"([{"state": "clip", "time": 0.25, "operation": "onNothing"}])"));
  LogLines errors;
  // 64 frames are four passes, so the event comes due four times but may be reported only once.
  rig.run(64, kExact);
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("'onNothing'"), std::string::npos) << errors.lines[0];
}

TEST(Animator, TransitionsInACircleAreCutAfterAWarning) {
  Rig rig;
  // Transitions without conditions hold at once, so a and b would hand over to each other without
  // end within a single frame.
  Animator& a = rig.make(R"({"version": 1, "states": [{"name": "a", "length": 1}, {"name": "b", "length": 1}],
    "transitions": [{"from": "a", "to": "b"}, {"from": "b", "to": "a"}]})");
  LogLines warnings(LogType::Warning);
  rig.run(1, kExact);
  EXPECT_EQ(warnings.lines.size(), 1u);
  // Where the circle is cut is left open; what counts is that the frame returns, with one warning
  // and a current state.
  EXPECT_FALSE(a.currentState().empty());
}

// The copy shares the controller's definition but has its own state, time and parameters, so it
// begins in idle with moving false while the animator it was copied from walks on.
TEST(Animator, CopyStartsFromTheDefaultState) {
  Rig rig;
  Animator& a = rig.make(kMover);
  a.setBool("moving", true);
  rig.run(5, kExact);
  ASSERT_EQ(a.currentState(), "walk");
  SceneObject& copy = rig.engine.copy(a.object());
  Animator* b = copy.getComponent<Animator>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->definition(), a.definition());
  EXPECT_EQ(b->currentState(), "idle");
  EXPECT_FALSE(b->getBool("moving"));
  rig.run(2, kExact);
  EXPECT_EQ(a.currentState(), "walk");
  EXPECT_DOUBLE_EQ(b->stateTime(), 2 * kExact);
}

// Built from the source directory given at compile time, so the tests find their files whatever
// directory they are run from.
const std::filesystem::path kAnimations =
    std::filesystem::path(EMBERFROST_SOURCE_DIR) / "tests" / "data" / "animations";

TEST(Animator, ControllerFilesAreLoadedOncePerName) {
  Rig rig;
  rig.engine.system<AnimatorSystem>()->setDirectory(kAnimations);
  SceneObject& door = rig.engine.createObject("door");
  door.addComponent<AnimatorTestProbe>();
  Animator& a = door.addComponent<Animator>();
  a.setController("door");
  Animator& b = rig.engine.createObject("other door").addComponent<Animator>();
  // Here the name is only put in the field and is looked up by the first frame; setController()
  // above is the other way in. Both must end with the same definition.
  b.controller = "door";
  rig.run(1, kExact);
  ASSERT_NE(a.definition(), nullptr);
  EXPECT_EQ(a.definition(), b.definition());
  EXPECT_EQ(a.currentState(), "closed");
  EXPECT_EQ(a.currentSprite(), "door_closed");

  a.setBool("open", true);
  rig.run(20, kExact);  // the first of them takes the transition: 0.3125 s into "opening"
  EXPECT_EQ(a.currentState(), "opening");
  // Has to stop the test on null, since the frame is dereferenced below.
  ASSERT_NE(a.currentFrame(), nullptr);
  EXPECT_EQ(a.currentSprite(), "door_1");
  EXPECT_EQ(a.currentFrame()->parts.at("leaf"), (Vec2{0, 0.5f}));
  rig.run(13, kExact);
  // Frame 0 was spent closed and frame 1 was the first in "opening", so frame 32 is its 32nd, 0.5
  // s in.
  EXPECT_EQ(rig.framesOf("onOpened"), (std::vector<std::uint64_t>{32}));
  EXPECT_EQ(a.currentState(), "open");
}

TEST(Animator, BadControllerFilesAreReportedAndLeaveTheAnimatorIdle) {
  struct Case {
    const char* controller;
    const char* problem;
  };
  const Case cases[] = {
      {"no_such", "no_such.json: no such file"},
      {"door_broken", "door_broken.json: not valid JSON"},
      {"door_misspelt", "door_misspelt.json: transitions[0]: unknown state 'opne' in 'to'"},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.engine.system<AnimatorSystem>()->setDirectory(kAnimations);
    LogLines errors;
    Animator& a = rig.engine.createObject("gate").addComponent<Animator>();
    a.setController(c.controller);
    // The frames, setBool() and play() each come upon the missing controller again, and none of
    // them may add a second error.
    rig.run(3, kExact);
    a.setBool("open", true);
    a.play("closed");
    ASSERT_EQ(errors.lines.size(), 1u) << c.controller << ": reported once, then quiet";
    // rfind() with position 0 finds the text only at the very start, so this checks the beginning
    // of the message, while the problem itself may stand anywhere after it.
    EXPECT_EQ(
        errors.lines[0].rfind("Animator on 'gate': cannot load controller '" + std::string(c.controller) + "': ", 0),
        0u)
        << errors.lines[0];
    EXPECT_NE(errors.lines[0].find(c.problem), std::string::npos) << errors.lines[0];
    EXPECT_EQ(a.definition(), nullptr);
    EXPECT_EQ(a.currentState(), "");
  }
}

// The failed lookup must not be remembered for good: once the name has been defined in the system,
// a second setController() finds it, and no file is needed.
TEST(Animator, SetControllerLooksTheNameUpAgainAfterAFailure) {
  Rig rig;
  AnimatorSystem& system = *rig.engine.system<AnimatorSystem>();
  system.setDirectory(kAnimations);
  LogLines errors;
  Animator& a = rig.engine.createObject("gate").addComponent<Animator>();
  a.setController("gate");
  EXPECT_EQ(errors.lines.size(), 1u);
  AnimationControllerLoad load = parseAnimationController(kMover, "gate.json", "gate");
  ASSERT_TRUE(load);
  system.define("gate", load.controller);
  a.setController("gate");
  // The same pointer shows that the defined controller is used as it is and not a copy of it.
  EXPECT_EQ(a.definition(), load.controller.get());
  EXPECT_EQ(a.currentState(), "idle");
}

// Each text has one mistake, and the message has to name the place or the value that is wrong.
// Misspelt keys such as "exitAtend" are refused too, or the transition would quietly lose its
// setting. A length of 0 is an error only for a looping state; the clip-end test above uses it
// without looping.
TEST(AnimationController, ParseReportsWhatIsWrong) {
  struct Case {
    const char* json;
    const char* problem;
  };
  const Case cases[] = {
      {R"({"states": [{"name": "a", "length": 1}]})", "'version' is missing"},
      {R"({"version": 2, "states": [{"name": "a", "length": 1}]})", "version 2 is not supported"},
      {R"({"version": 1, "states": []})", "at least one state"},
      {R"({"version": 1, "states": [{"name": "a", "length": 0, "loop": true}]})", "a looping state needs a length > 0"},
      {R"({"version": 1, "states": [{"name": "a"}]})", "states[0] 'a': 'length' is missing"},
      {R"({"version": 1, "states": [{"name": "a", "length": -1}]})", "'length' must be a number of seconds >= 0"},
      {R"({"version": 1, "states": [{"name": "a", "length": 1}, {"name": "a", "length": 2}]})",
       "a second state named 'a'"},
      {R"({"version": 1, "states": [{"name": "a", "length": 1, "next": "zz"}]})", "unknown state 'zz' in 'next'"},
      {R"({"version": 1, "defaultState": "b", "states": [{"name": "a", "length": 1}]})", "unknown default state 'b'"},
      {R"({"version": 1, "states": [{"name": "a", "length": 1}],
          "transitions": [{"from": "a", "to": "a", "conditions": {"x": true}}]})",
       "transitions[0]: unknown parameter 'x'"},
      {R"({"version": 1, "states": [{"name": "a", "length": 1}],
          "transitions": [{"from": "a", "to": "a", "exitAtend": true}]})",
       "transitions[0]: unknown key 'exitAtend'"},
      {R"({"version": 1, "parameters": [{"name": "s", "type": "float"}], "states": [{"name": "a", "length": 1}]})",
       "type 'float' is not supported"},
      {R"({"version": 1, "states": [{"name": "a", "length": 1}],
          "events": [{"state": "a", "time": 1.5, "operation": "x"}]})",
       "past the length of 'a'"},
      {R"({"version": 1, "states": [{"name": "a", "length": 1}], "events": [{"state": "b", "time": 0, "operation": "x"}]})",
       "events[0]: unknown state 'b'"},
      {R"({"version": 1, "states": [{"name": "a", "length": 1,
          "frames": [{"time": 0.5}, {"time": 0.25}]}]})",
       "rising time order"},
      {R"({"version": 1, "states": [{"name": "a", "length": 1, "frames": [{"time": 0, "parts": {"arm": [1]}}]}]})",
       "part 'arm' must be [x, y]"},
      {R"({"version": 1, "states": [)", "not valid JSON"},
  };
  for (const Case& c : cases) {
    AnimationControllerLoad load = parseAnimationController(c.json, "test.json", "test");
    EXPECT_FALSE(load) << c.json;
    ASSERT_FALSE(load.errors.empty()) << c.json;
    bool found = false;
    // Each error must begin with the file name given to the parser, but the expected problem may
    // be in any one of them, as one mistake can lead to several messages.
    for (const std::string& e : load.errors) {
      EXPECT_EQ(e.rfind("test.json: ", 0), 0u) << e;
      found = found || e.find(c.problem) != std::string::npos;
    }
    EXPECT_TRUE(found) << c.json << "\nfirst error: " << load.errors.front();
  }
}

}  // namespace
}  // namespace ef

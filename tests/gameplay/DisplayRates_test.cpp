// Walking speeds do not depend on the display: the fire character, the ice
// character and the keyboard test figure walk at the same speed in world
// units per second at 30 to 240 frames per second and with uneven frame
// times, on plain ground and on ice ("snow", "freeze"); and a real level, run headless
// through the binary at 120 Hz, walks at the 60 Hz speed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "CharacterScene.hpp"
#include "gameplay/moveTestObj.hpp"
#include "platform/core/ReferenceFrame.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "support/RunBinary.hpp"

namespace game::test {
namespace {

using ef::Key;

/// A display: its frame time, and how much each frame's length may stray from it.
struct Display {
  const char* what;
  double frameTime;
  double jitter = 0;  // each frame lasts frameTime x (1 +- up to jitter), seeded
};

const Display kDisplays[] = {
    {"30 Hz", 1.0 / 30},
    {"60 Hz", 1.0 / 60},
    {"100 Hz", 1.0 / 100},
    {"120 Hz", 1.0 / 120},
    {"144 Hz", 1.0 / 144},
    {"165 Hz", 1.0 / 165},
    {"240 Hz", 1.0 / 240},
    {"60 Hz, uneven frames", 1.0 / 60, 0.4},
    {"144 Hz, uneven frames", 1.0 / 144, 0.4},
};

/// Frames of one display, one after another.
class Frames {
 public:
  explicit Frames(const Display& d) : d_(d), spread_(-d.jitter, d.jitter) {}
  double next() { return d_.frameTime * (1 + spread_(random_)); }

 private:
  Display d_;
  std::mt19937 random_{12345};
  std::uniform_real_distribution<double> spread_;
};

/// Speeds in world units per second of game time (the walking factor x 50 / 60).
constexpr float kFireSpeed = 2.5f, kIceSpeed = 2.5f, kFireOnIce = 5 * 2.5f / 3, kIceOnIce = 1 * 2.5f / 3;
constexpr float kFigureSpeed = 2 * 2.5f / 3;

struct DisplayRates : CharacterScene {
  /// Runs frames of `frames` for `seconds`; returns the time that passed.
  double run(Frames& frames, double seconds) {
    double t = 0;
    while (t < seconds - 1e-9) {
      const double dt = frames.next();
      engine.frame(dt);
      t += dt;
    }
    return t;
  }

  /// Holds Right on a display and gives the walking speed of `self`, world
  /// units per second: the start of the walk (the controls act from the next
  /// frame) is left out, then 2 seconds are measured.
  float walkSpeed(const ef::SceneObject& self, const Display& d) {
    Frames frames(d);
    run(frames, 0.5);  // come to rest on the ground at this display's rate
    hold(Key::Right);
    run(frames, 0.1);
    const float x0 = self.transform().position().x;
    const double t = run(frames, 2.0);
    letGo(Key::Right);
    return static_cast<float>((self.transform().position().x - x0) / t);
  }

  ef::SceneObject& figure(ef::Vec2 feet) {
    ef::SceneObject& f = engine.createObject("figure");
    f.transform().setPosition({feet.x, feet.y + Place::halfHeight + 0.01f, 0});
    ef::Body& rb = f.addComponent<ef::Body>();
    rb.setFixedRotation(true);
    rb.setCanSleep(false);
    f.addComponent<ef::Collider>().setBox({0.8f, 1.8f});
    f.addComponent<moveTestObj>();
    return f;
  }
};

enum class Walker { Fire, Ice, Figure };

struct WalkCase {
  const char* what;
  Walker walker;
  float startX;  // feet on the ground there, 2 seconds of ground to the right
  float speed;
};

const WalkCase kWalks[] = {
    {"fire on plain ground", Walker::Fire, -8, kFireSpeed},
    {"ice on plain ground", Walker::Ice, -8, kIceSpeed},
    {"fire on snow", Walker::Fire, Place::snowSlab - 4.5f, kFireOnIce},
    {"ice on snow", Walker::Ice, Place::snowSlab - 4.5f, kIceOnIce},
    {"fire on freeze", Walker::Fire, Place::freezeSlab - 4.5f, kFireOnIce},
    {"ice on freeze", Walker::Ice, Place::freezeSlab - 4.5f, kIceOnIce},
    {"test figure on plain ground", Walker::Figure, -8, kFigureSpeed},
};

struct EveryDisplay : DisplayRates, ::testing::WithParamInterface<std::tuple<WalkCase, Display>> {};

TEST_P(EveryDisplay, TheWalkerKeepsItsSpeed) {
  const auto& [w, d] = GetParam();
  InputManager::fire = w.walker != Walker::Ice;
  const ef::Vec2 feet{w.startX, 0};
  ef::SceneObject* self = nullptr;
  switch (w.walker) {
    case Walker::Fire: self = spawn<FireController>(feet).self; break;
    case Walker::Ice: self = spawn<IceController>(feet).self; break;
    case Walker::Figure: self = &figure(feet); break;
  }
  EXPECT_NEAR(walkSpeed(*self, d), w.speed, 0.02f * w.speed);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<WalkCase, Display>>& info) {
  std::string name = std::string(std::get<0>(info.param).what) + " at " + std::get<1>(info.param).what;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Walkers, EveryDisplay,
                         ::testing::Combine(::testing::ValuesIn(kWalks), ::testing::ValuesIn(kDisplays)), caseName);

// At 60 frames per second a walk is what the per-frame rule gives: playerSpeed
// x 1/60 per physics step, exactly.
TEST_F(DisplayRates, At60HzAStepIsThePlayerSpeedTimesTheFrameTime) {
  EXPECT_EQ(ef::referenceFrames(static_cast<float>(1.0 / 60)), 1.0f);
  EXPECT_EQ(ef::stepFrameTime(ef::Time::fixedStep), static_cast<float>(1.0 / 60));
  InputManager::fire = true;
  auto fire = spawnResting<FireController>({-8, 0});
  hold(Key::Right);
  engine.frame(1.0 / 60);
  engine.frame(1.0 / 60);
  const float x0 = fire.pos().x;
  ef::PhysicsWorld& physics = *engine.system<ef::PhysicsWorld>();
  const auto steps0 = physics.stepCount();
  for (int i = 0; i < 30; ++i) engine.frame(1.0 / 60);
  const auto steps = static_cast<float>(physics.stepCount() - steps0);
  EXPECT_NEAR(fire.pos().x - x0, steps * 3 * static_cast<float>(1.0 / 60), 1e-4f);
}

// ---- A real level through the binary ---------------------------------------

struct Trace {
  std::vector<float> x, y;  // per frame
};

/// Runs scene "1" headless with Right held from `from` to `until` and `steps`
/// as every frame's time, and reads the traced positions of `who`.
Trace runLevel(const std::string& who, double step, int frames, int from, int until) {
  const ef::testutil::TempDir dir("display-rate");
  const auto script = dir / "walk.json";
  {
    std::ofstream s(script);
    s << "{\"version\": 1, \"scene\": \"1\", \"frames\": " << frames << ", \"events\": [";
    s << "{\"frame\": " << from << ", \"key\": \"Right\", \"action\": \"down\"},";
    s << "{\"frame\": " << until << ", \"key\": \"Right\", \"action\": \"up\"}], \"steps\": [";
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", step);
    for (int i = 0; i < frames; ++i) s << (i ? ", " : "") << text;
    s << "]}";
  }
  const std::string out =
      ef::testutil::runGame("--headless --scene 1 --frames " + std::to_string(frames) + " --input " + script.string() +
                                " --data-dir " + dir.string() + " --trace " + who,
                            ef::testutil::Output::Stdout)
          .out;
  Trace t;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    int frame = 0;
    float x = 0, y = 0;
    char name[64];
    if (std::sscanf(line.c_str(), "trace frame=%d object=%63s x=%f y=%f", &frame, name, &x, &y) == 4) {
      t.x.push_back(x);
      t.y.push_back(y);
    }
  }
  return t;
}

/// The walking speed over the longest stretch of frames in [from, until) in
/// which the character keeps its height (flat ground) and does not stand
/// still for longer than `stall` frames; world units per second.
float flatSpeed(const Trace& t, double step, int from, int until, int stall, int& stretchFrames) {
  int bestStart = from, bestEnd = from;
  for (int start = from; start < until;) {
    int end = start, still = 0;
    while (end + 1 < until && std::fabs(t.y[end + 1] - t.y[start]) < 0.005f && still <= stall) {
      ++end;
      still = t.x[end] == t.x[end - 1] ? still + 1 : 0;
    }
    end -= still;  // a stall at the end is not walking
    if (end - start > bestEnd - bestStart) bestStart = start, bestEnd = end;
    start = std::max(end, start) + 1;
  }
  stretchFrames = bestEnd - bestStart;
  if (stretchFrames == 0) return 0;
  return static_cast<float>((t.x[bestEnd] - t.x[bestStart]) / (stretchFrames * step));
}

// Whichever character has control at the start walks; the level's own
// coordinates do not matter, only a stretch of flat ground.
TEST(DisplayRatesInALevel, Level1IsWalkedAt120HzAsFastAsAt60Hz) {
  struct Rate {
    int hz;
    int stall;  // frames without a physics step at that rate, at most
  };
  for (const Rate r : {Rate{60, 1}, Rate{120, 2}}) {
    SCOPED_TRACE(std::to_string(r.hz) + " Hz");
    const double step = 1.0 / r.hz;
    // Rest for half a second, then hold Right for 0.6 s.
    const int from = r.hz / 2, until = from + r.hz * 6 / 10, frames = until + 2;
    std::vector<Trace> traces;
    for (const char* who : {"Fire", "Ice"}) traces.push_back(runLevel(who, step, frames, from, until));
    for (const Trace& t : traces) ASSERT_EQ(static_cast<int>(t.x.size()), frames);
    const Trace& walker =
        std::fabs(traces[0].x.back() - traces[0].x.front()) > std::fabs(traces[1].x.back() - traces[1].x.front())
            ? traces[0]
            : traces[1];
    int stretch = 0;
    const float speed = flatSpeed(walker, step, from + 2, until, r.stall, stretch);
    EXPECT_GE(stretch * step, 0.4) << "the walk should cross flat ground for at least 0.4 s";
    EXPECT_NEAR(speed, 2.5f, 0.02f * 2.5f);
  }
}

}  // namespace
}  // namespace game::test

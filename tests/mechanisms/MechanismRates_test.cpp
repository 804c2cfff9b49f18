// The per-frame mechanisms run at the same rate per second of frames on every
// display: freezing and thawing widen by 1.2 of x scale per second, chains
// grow by 0.3 (sprite) and 0.6 (collider) per second, at 30 to 240 frames per
// second, with uneven frame times, and while the time scale is 0.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>

#include "mechanisms/dongBang.hpp"
#include "mechanisms/tanBang.hpp"
#include "mechanisms/xich.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Sprite.hpp"
#include "platform/physics/Collider.hpp"

namespace game {
namespace {

struct Display {
  const char* what;
  double frameTime;
  double jitter = 0;  // each frame lasts frameTime x (1 +- up to jitter), seeded
};

const Display kDisplays[] = {
    {"30Hz", 1.0 / 30},
    {"60Hz", 1.0 / 60},
    {"120Hz", 1.0 / 120},
    {"144Hz", 1.0 / 144},
    {"240Hz", 1.0 / 240},
    {"60HzUneven", 1.0 / 60, 0.4},
    {"144HzUneven", 1.0 / 144, 0.4},
};

struct MechanismRates : ::testing::TestWithParam<std::tuple<Display, float>> {
  ef::Engine engine;
  std::mt19937 random{777};

  void SetUp() override { xich::len = false; }
  void TearDown() override { xich::len = false; }

  const Display& display() const { return std::get<0>(GetParam()); }
  float timeScale() const { return std::get<1>(GetParam()); }

  /// Runs one frame of the display; returns its length.
  double frame() {
    std::uniform_real_distribution<double> spread(-display().jitter, display().jitter);
    const double dt = display().frameTime * (1 + spread(random));
    engine.frame(dt);
    return dt;
  }

  /// Frames until `done` holds (at most 10 s); returns the seconds they took.
  template <class Done>
  double secondsUntil(Done done) {
    double t = 0;
    while (!done() && t < 10) t += frame();
    return t;
  }

  /// A pool of x scale 1 whose replacement grows from `from` to `to`.
  std::pair<ef::SceneObject*, ef::SceneObject*> pair(float from, float to) {
    ef::SceneObject& pool = engine.createObject("water");
    ef::SceneObject& slab = engine.createObject("ice");
    slab.transform().setLocalScale({from, 1});
    slab.setActive(false);
    auto& freezer = pool.addComponent<dongBang>();
    freezer.snow = slab.ref();
    freezer.snowScaleMax = to;
    auto& thawer = slab.addComponent<tanBang>();
    thawer.water = pool.ref();
    thawer.snowScaleMax = to;
    return {&pool, &slab};
  }
};

TEST_P(MechanismRates, FreezingWidensTheIceByOnePointTwoPerSecond) {
  auto [pool, slab] = pair(1, 3);
  frame();  // the components start
  engine.time().setTimeScale(timeScale());
  pool->getComponent<dongBang>()->Freeze(true);
  const double t = secondsUntil([&] { return !pool->activeSelf(); });
  // 2 of x scale at 1.2 per second; the last frame may overshoot by its length.
  EXPECT_NEAR(t, 2 / 1.2, display().frameTime * (1 + display().jitter) + 1e-3);
  EXPECT_EQ(slab->transform().localScale().x, 3);
}

TEST_P(MechanismRates, ThawingWidensTheWaterByOnePointTwoPerSecond) {
  auto [pool, slab] = pair(1, 3);
  pool->setActive(false);
  slab->setActive(true);
  pool->transform().setLocalScale({0.4f, 1});
  frame();
  engine.time().setTimeScale(timeScale());
  slab->getComponent<tanBang>()->tan(true);
  const double t = secondsUntil([&] { return !slab->activeSelf(); });
  EXPECT_NEAR(t, (3 - 0.4) / 1.2, display().frameTime * (1 + display().jitter) + 1e-3);
  EXPECT_EQ(pool->transform().localScale().x, 3);
}

TEST_P(MechanismRates, ChainsGrowByASteadyAmountPerSecond) {
  ef::SceneObject& lengthens = engine.createObject("long");
  lengthens.addComponent<ef::Sprite>().size = {0.2f, 1};
  lengthens.addComponent<ef::Collider>().setCapsule({0.2f, 1.5f});
  lengthens.addComponent<xich>().xichlen = false;
  ef::SceneObject& shortens = engine.createObject("short");
  shortens.transform().setPosition({10, 0, 0});
  shortens.addComponent<ef::Sprite>().size = {0.2f, 4};
  shortens.addComponent<ef::Collider>().setCapsule({0.2f, 6});
  shortens.addComponent<xich>().xichlen = true;
  frame();  // the chains start (and clear the motion flag)
  engine.time().setTimeScale(timeScale());
  xich::len = true;
  double t = 0;
  while (t < 2 - 1e-9) t += frame();
  const float seconds = static_cast<float>(t);
  EXPECT_NEAR(lengthens.getComponent<ef::Sprite>()->size.y, 1 + 0.3f * seconds, 1e-3f);
  EXPECT_NEAR(lengthens.getComponent<ef::Collider>()->size.y, 1.5f * (1 + 0.3f * seconds), 2e-3f);
  EXPECT_NEAR(shortens.getComponent<ef::Sprite>()->size.y, 4 - 0.3f * seconds, 1e-3f);
  EXPECT_NEAR(shortens.getComponent<ef::Collider>()->size.y, 1.5f * (4 - 0.3f * seconds), 2e-3f);
  EXPECT_TRUE(xich::len);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Display, float>>& info) {
  return std::string(std::get<0>(info.param).what) + (std::get<1>(info.param) == 0 ? "Stopped" : "Running");
}

INSTANTIATE_TEST_SUITE_P(Displays, MechanismRates,
                         ::testing::Combine(::testing::ValuesIn(kDisplays), ::testing::Values(1.0f, 0.0f)), caseName);

}  // namespace
}  // namespace game

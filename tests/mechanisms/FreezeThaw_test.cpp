#include <gtest/gtest.h>

#include <string>

#include "mechanisms/dongBang.hpp"
#include "mechanisms/tanBang.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"

namespace game {
namespace {

// A linked water pool and ice slab, built the way a scene load builds them:
// the pool (tag "watter", shown) carries a dongBang whose snow is the slab, the
// slab (tag "snow", hidden) carries a tanBang whose water is the pool.
struct FreezeThawTest : ::testing::Test {
  ef::Engine engine;
  ef::SceneObject* pool = nullptr;
  ef::SceneObject* slab = nullptr;
  dongBang* freezer = nullptr;
  tanBang* thawer = nullptr;
  int levels = 0;

  // Starting x scales and full widths of the two objects; y scales differ so a
  // change of y shows.
  void build(float slabScale = 1, float slabMax = 3, float poolScale = 2, float poolMax = 2) {
    const std::string name = "pool" + std::to_string(++levels);
    engine.scenes().addScene(name, [=, this](ef::Engine& e) {
      pool = &e.createObject("water");
      pool->setTag("watter");
      pool->transform().setLocalScale({poolScale, 0.5f});
      slab = &e.createObject("ice");
      slab->setTag("snow");
      slab->transform().setLocalScale({slabScale, 0.75f});
      slab->setActive(false);
      freezer = &pool->addComponent<dongBang>();
      freezer->snow = slab->ref();
      freezer->snowScaleMax = slabMax;
      thawer = &slab->addComponent<tanBang>();
      thawer->water = pool->ref();
      thawer->snowScaleMax = poolMax;
      return true;
    });
    ASSERT_TRUE(engine.start(name));
    frame();
  }

  void frame() { engine.frame(1.0 / 60); }
  float slabX() const { return slab->transform().localScale().x; }
  float poolX() const { return pool->transform().localScale().x; }

  // Runs frames until the pool is hidden (at most `limit`); returns how many ran.
  int framesUntilPoolGone(int limit, bool orderEveryFrame = false) {
    int n = 0;
    while (pool->activeSelf() && n < limit) {
      if (orderEveryFrame) freezer->Freeze(true);
      frame();
      ++n;
    }
    return n;
  }
};

TEST_F(FreezeThawTest, OneOrderFreezesThePoolCompletely) {
  build();
  EXPECT_FALSE(slab->activeSelf());
  freezer->Freeze(true);
  frame();
  // The ice is shown and has grown by one step; y is untouched; the water stays meanwhile.
  EXPECT_TRUE(slab->activeSelf());
  EXPECT_FLOAT_EQ(slabX(), 1.02f);
  EXPECT_FLOAT_EQ(slab->transform().localScale().y, 0.75f);
  EXPECT_TRUE(pool->activeSelf());
  EXPECT_TRUE(freezer->freezing());

  float previous = slabX();
  int frames = 1;
  while (pool->activeSelf() && frames < 200) {
    frame();
    ++frames;
    if (pool->activeSelf()) {
      EXPECT_NEAR(slabX() - previous, 0.02f, 1e-4f) << "frame " << frames;
      EXPECT_LT(slabX(), 3.0f);
    }
    previous = slabX();
  }
  // From x scale 1 to 3 in steps of 0.02: 100 steps, one more when rounding lands just short.
  EXPECT_GE(frames, 100);
  EXPECT_LE(frames, 101);
  EXPECT_EQ(slabX(), 3.0f);  // clamped exactly
  EXPECT_FLOAT_EQ(slab->transform().localScale().y, 0.75f);
  EXPECT_FALSE(pool->activeSelf());
  EXPECT_TRUE(slab->activeSelf());

  // Later frames change nothing.
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(slabX(), 3.0f);
  EXPECT_FALSE(pool->activeSelf());
}

TEST_F(FreezeThawTest, AnOrderEveryFrameTakesAsLongAsOne) {
  build();
  freezer->Freeze(true);
  const int once = framesUntilPoolGone(200);
  build();  // the same level loaded afresh
  const int everyFrame = framesUntilPoolGone(200, true);
  EXPECT_EQ(once, everyFrame);
  EXPECT_EQ(slabX(), 3.0f);
}

TEST_F(FreezeThawTest, FreezesWhileTheClockIsStopped) {
  build();
  engine.time().setTimeScale(0);
  freezer->Freeze(true);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_NEAR(slabX(), 1.2f, 1e-4f);  // per-frame growth, not per second
  EXPECT_LE(framesUntilPoolGone(200), 91);
  EXPECT_EQ(slabX(), 3.0f);
}

TEST_F(FreezeThawTest, IceAlreadyAtFullWidthReplacesTheWaterInOneFrame) {
  build(/*slabScale=*/3, /*slabMax=*/3);
  freezer->Freeze(true);
  frame();
  EXPECT_FALSE(pool->activeSelf());
  EXPECT_TRUE(slab->activeSelf());
  EXPECT_EQ(slabX(), 3.0f);
  EXPECT_FALSE(freezer->freezing());
}

TEST_F(FreezeThawTest, CancellingStopsTheGrowthWhereItIs) {
  build();
  freezer->Freeze(true);
  for (int i = 0; i < 5; ++i) frame();
  freezer->Freeze(false);
  const float reached = slabX();
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(slabX(), reached);
  EXPECT_TRUE(pool->activeSelf());
  EXPECT_TRUE(slab->activeSelf());
}

TEST_F(FreezeThawTest, PairWorksBothWaysAndComesBackAtFullWidth) {
  build();
  freezer->Freeze(true);
  framesUntilPoolGone(200);
  ASSERT_FALSE(pool->activeSelf());

  // The slab starts (it began hidden) and its thaw order works: the pool kept
  // its full width, so the slab goes in the first frame.
  thawer->tan(true);
  frame();
  EXPECT_TRUE(pool->activeSelf());
  EXPECT_FALSE(slab->activeSelf());
  EXPECT_EQ(poolX(), 2.0f);
  EXPECT_FALSE(thawer->thawing());

  // Freezing again: the ice kept its width too.
  freezer->Freeze(true);
  frame();
  EXPECT_FALSE(pool->activeSelf());
  EXPECT_TRUE(slab->activeSelf());
  EXPECT_EQ(slabX(), 3.0f);
}

TEST_F(FreezeThawTest, ThawGrowsTheWaterStepByStep) {
  // A slab shown at the start over a narrow hidden pool.
  build(/*slabScale=*/3, /*slabMax=*/3, /*poolScale=*/0.5f, /*poolMax=*/1);
  pool->setActive(false);
  slab->setActive(true);
  frame();
  thawer->tan(true);
  int frames = 0;
  while (slab->activeSelf() && frames < 100) {
    frame();
    ++frames;
  }
  EXPECT_GE(frames, 25);
  EXPECT_LE(frames, 26);
  EXPECT_EQ(poolX(), 1.0f);
  EXPECT_FLOAT_EQ(pool->transform().localScale().y, 0.5f);
  EXPECT_TRUE(pool->activeSelf());
  EXPECT_FALSE(slab->activeSelf());
}

TEST_F(FreezeThawTest, StartingClearsAnEarlierOrder) {
  // An order given before the level starts is dropped by the start.
  engine.scenes().addScene("early", [this](ef::Engine& e) {
    pool = &e.createObject("water");
    slab = &e.createObject("ice");
    slab->setActive(false);
    freezer = &pool->addComponent<dongBang>();
    freezer->snow = slab->ref();
    freezer->snowScaleMax = 3;
    freezer->Freeze(true);
    thawer = &slab->addComponent<tanBang>();
    thawer->water = pool->ref();
    thawer->snowScaleMax = 3;
    thawer->tan(true);  // the slab is hidden: its start comes when it is first shown
    return true;
  });
  ASSERT_TRUE(engine.start("early"));
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_FALSE(freezer->freezing());
  EXPECT_FALSE(slab->activeSelf());
  EXPECT_EQ(slabX(), 1.0f);

  // Shown for the first time, the slab starts and drops its old order.
  slab->setActive(true);
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_FALSE(thawer->thawing());
  EXPECT_TRUE(slab->activeSelf());
  EXPECT_EQ(poolX(), 1.0f);
}

TEST_F(FreezeThawTest, GoneIceObjectLeavesTheWaterAlone) {
  build();
  engine.destroy(*slab);
  frame();
  freezer->Freeze(true);
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_TRUE(pool->activeSelf());
}

}  // namespace
}  // namespace game

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mechanisms/dauxich.hpp"
#include "mechanisms/dongBang.hpp"
#include "mechanisms/movexich.hpp"
#include "mechanisms/tanBang.hpp"
#include "mechanisms/xich.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Sprite.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"

namespace game {
namespace {

constexpr float chainWidth = 0.2f;

struct ChainSetup {
  bool shortens;
  float height;          // sprite height at the start
  float colliderHeight;  // capsule height at the start
};

// A chain head (a dynamic box with dauxich) resting on a static support tagged
// "pos", a catcher 3 units below it, chains far to the side (static capsules
// that touch nothing) and a scrolling texture. Frames of 0.02 s run one
// physics step each.
// The chains' pictures step 0.005 per frame of 1/60 s; a frame of 0.02 s is
// 1.2 of those. A collider keeps the proportion to its picture that it started with.
constexpr float kSpriteStep = 0.005f * 1.2f;

struct ChainsTest : ::testing::Test {
  ef::Engine engine;
  ef::SceneObject* support = nullptr;
  ef::SceneObject* head = nullptr;
  ef::SceneObject* catcher = nullptr;
  std::vector<ef::SceneObject*> chains;
  ef::Sprite* texture = nullptr;

  void SetUp() override { xich::len = false; }
  void TearDown() override { xich::len = false; }

  void build(std::vector<ChainSetup> setups, std::string catcherTag = "pos", bool catcherTrigger = false) {
    chains.clear();
    engine.scenes().addScene("chains", [=, this](ef::Engine& e) {
      support = &box(e, "support", {0, 0}, {2, 1}, "pos");
      catcher = &box(e, "catcher", {0, -3}, {2, 1}, catcherTag);
      catcher->getComponent<ef::Collider>()->trigger = catcherTrigger;
      head = &box(e, "head", {0, 0.75f}, {0.5f, 0.5f}, "Untagged");
      ef::Body& body = head->addComponent<ef::Body>();
      body.setType(ef::Body::Type::Dynamic);
      body.setCanSleep(false);
      head->addComponent<dauxich>();
      float x = 50;
      for (const ChainSetup& s : setups) {
        ef::SceneObject& chain = e.createObject("chain" + std::to_string(chains.size()));
        chain.setTag("xich");
        chain.transform().setPosition({x, 0, 0});
        x += 10;
        chain.addComponent<ef::Sprite>().size = {chainWidth, s.height};
        chain.addComponent<ef::Collider>().setCapsule({chainWidth, s.colliderHeight});
        chain.addComponent<xich>().xichlen = s.shortens;
        chains.push_back(&chain);
      }
      ef::SceneObject& links = e.createObject("links");
      links.transform().setPosition({-50, 0, 0});
      texture = &links.addComponent<ef::Sprite>();
      links.addComponent<movexich>().scrollSpeed = 0.5f;
      return true;
    });
    ASSERT_TRUE(engine.start("chains"));
    frame();
  }

  static ef::SceneObject& box(ef::Engine& e, const std::string& name, ef::Vec2 at, ef::Vec2 size,
                              const std::string& tag) {
    ef::SceneObject& o = e.createObject(name);
    o.setTag(tag);
    o.transform().setPosition(ef::Vec3(at));
    o.addComponent<ef::Collider>().setBox(size);
    return o;
  }

  void frame() { engine.frame(ef::Time::fixedStep); }
  float height(int i) const { return chains[i]->getComponent<ef::Sprite>()->size.y; }
  ef::Vec2 colliderSize(int i) const { return chains[i]->getComponent<ef::Collider>()->size; }
};

TEST_F(ChainsTest, HeadOnItsSupportKeepsTheChainsStill) {
  build({{true, 2, 3}, {false, 2, 3}});
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_FALSE(xich::len);
  EXPECT_EQ(height(0), 2.0f);
  EXPECT_EQ(height(1), 2.0f);
  EXPECT_EQ(colliderSize(0).y, 3.0f);
}

TEST_F(ChainsTest, StartingClearsMotionLeftFromEarlier) {
  xich::len = true;  // left over from another level
  engine.scenes().addScene("hanging", [](ef::Engine& e) {
    ef::SceneObject& chain = e.createObject("chain");
    chain.addComponent<ef::Sprite>().size = {chainWidth, 2};
    chain.addComponent<ef::Collider>().setCapsule({chainWidth, 3});
    chain.addComponent<xich>().xichlen = true;
    return true;
  });
  ASSERT_TRUE(engine.start("hanging"));
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_FALSE(xich::len);
  EXPECT_EQ(engine.find("chain")->getComponent<ef::Sprite>()->size.y, 2.0f);
}

// Which objects stop a falling head: solid contacts with "pos" objects only.
struct CatchCase {
  const char* tag;
  bool trigger;
  bool stops;
};

TEST_F(ChainsTest, LosingTheSupportMovesTheChainsUntilTheHeadLandsOnAnother) {
  const CatchCase cases[] = {
      {"pos", false, true},
      {"Untagged", false, false},
      {"Finish", false, false},
      {"pos", true, false},
  };
  for (const CatchCase& k : cases) {
    SCOPED_TRACE(std::string(k.tag) + (k.trigger ? " trigger" : " solid"));
    build({{true, 4, 6}, {false, 1, 1.5f}}, k.tag, k.trigger);
    ASSERT_FALSE(xich::len);

    support->setActive(false);  // the contact ends at once
    EXPECT_TRUE(xich::len);

    int moving = 0;
    for (int i = 0; i < 150; ++i) {
      frame();
      moving += xich::len;
    }
    // Each frame with motion moves each chain by one step; widths stay.
    EXPECT_NEAR(height(0), 4 - kSpriteStep * moving, 1e-3f);
    EXPECT_NEAR(colliderSize(0).y, height(0) * 6 / 4, 1e-4f);
    EXPECT_NEAR(height(1), 1 + kSpriteStep * moving, 1e-3f);
    EXPECT_NEAR(colliderSize(1).y, height(1) * 1.5f, 1e-4f);
    EXPECT_EQ(chains[0]->getComponent<ef::Sprite>()->size.x, chainWidth);
    EXPECT_EQ(colliderSize(0).x, chainWidth);
    EXPECT_EQ(chains[0]->getComponent<ef::Collider>()->shape(), ef::Collider::Shape::Capsule);
    if (k.stops) {
      // A fall of 3 units under gravity takes about 0.8 s: some 40 frames.
      EXPECT_FALSE(xich::len);
      EXPECT_GT(moving, 20);
      EXPECT_LT(moving, 60);
    } else {
      EXPECT_TRUE(xich::len);
      EXPECT_EQ(moving, 150);
    }
  }
}

TEST_F(ChainsTest, LeavingAnotherObjectDoesNotStartTheChains) {
  build({{false, 1, 1.5f}});
  // A plain box beside the head: the head touches it, then it goes.
  ef::SceneObject& wall = box(engine, "wall", {0.5f, 0.75f}, {0.5f, 0.5f}, "Untagged");
  for (int i = 0; i < 3; ++i) frame();
  wall.setActive(false);
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_FALSE(xich::len);
  EXPECT_EQ(height(0), 1.0f);
}

struct LimitCase {
  ChainSetup chain;
  float stopHeight;
  float stopCollider;
  int frames;  // frames until the stop, give or take one for rounding
};

TEST_F(ChainsTest, ChainsStopExactlyAtTheirLimits) {
  const LimitCase cases[] = {
      {{true, 0.5f, 0.5f}, 0.35f, 0.35f, 25},
      {{false, 4.8f, 4.8f}, 5.0f, 5.0f, 34},
      {{true, 0.5f, 1.0f}, 0.35f, 0.7f, 25},
  };
  for (const LimitCase& k : cases) {
    SCOPED_TRACE(k.chain.shortens ? "shortens" : "lengthens");
    build({k.chain});
    xich::len = true;
    frame();
    const float sign = k.chain.shortens ? -1 : 1;
    EXPECT_NEAR(height(0), k.chain.height + sign * kSpriteStep, 1e-5f);
    const float perPicture = k.chain.colliderHeight / k.chain.height;
    EXPECT_NEAR(colliderSize(0).y, (k.chain.height + sign * kSpriteStep) * perPicture, 1e-5f);
    int frames = 1;
    while (xich::len && frames < 1000) {
      frame();
      ++frames;
    }
    EXPECT_NEAR(frames, k.frames, 1);
    EXPECT_EQ(height(0), k.stopHeight);
    EXPECT_NEAR(colliderSize(0).y, k.stopCollider, 1e-5f);
    EXPECT_EQ(colliderSize(0).x, chainWidth);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(height(0), k.stopHeight);
  }
}

TEST_F(ChainsTest, OneChainAtItsLimitStopsEveryChain) {
  build({{false, 4.95f, 8.0f}, {true, 3, 4}});
  xich::len = true;
  int frames = 0;
  while (xich::len && frames < 1000) {
    frame();
    ++frames;
  }
  EXPECT_EQ(height(0), 5.0f);
  // The other chain moved in those frames, or one fewer (it may run after the one that stopped).
  const float other = height(1);
  EXPECT_NEAR(other, 3 - kSpriteStep * frames, kSpriteStep + 1e-4f);
  EXPECT_GT(other, 2.9f);
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(height(1), other);
}

TEST_F(ChainsTest, TheColliderCoversThePictureAllTheWay) {
  // A chain as tall as its collider (as the levels make them) shortens from
  // the long limit to the short one: at every frame the collider is as tall
  // as the picture, never running out ahead of it, and nothing is refused.
  build({{true, 5, 5}});
  int errors = 0;
  const int listener = ef::Log::subscribe(
      [&](const std::string&, const std::string&, ef::LogType type) { errors += type == ef::LogType::Error; });
  xich::len = true;
  int frames = 0;
  float worst = 0;
  while (xich::len && frames < 2000) {
    frame();
    ++frames;
    worst = std::max(worst, std::fabs(colliderSize(0).y - height(0)));
  }
  ef::Log::unsubscribe(listener);
  EXPECT_LT(worst, 1e-4f) << "the collider and the picture part";
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(height(0), 0.35f);
  EXPECT_NEAR(colliderSize(0).y, 0.35f, 1e-5f);
}

TEST_F(ChainsTest, TextureScrollsWithGameTimeOnlyWhileTheChainsMove) {
  build({{false, 1, 1.5f}});
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(texture->textureOffset, ef::Vec2(0, 0));

  xich::len = true;
  for (int i = 0; i < 10; ++i) frame();
  const float t = static_cast<float>(engine.time().time() * 0.5);
  EXPECT_GT(t, 0.0f);
  EXPECT_EQ(texture->textureOffset, ef::Vec2(0, t));

  // At rest the offset stays where it was.
  xich::len = false;
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(texture->textureOffset, ef::Vec2(0, t));

  // Moving again, it follows the game time, not the time spent moving.
  xich::len = true;
  frame();
  EXPECT_EQ(texture->textureOffset, ef::Vec2(0, static_cast<float>(engine.time().time() * 0.5)));
}

TEST_F(ChainsTest, StoppedClockMovesChainsButNotTheTexture) {
  build({{false, 1, 1.5f}});
  xich::len = true;
  frame();
  const ef::Vec2 offset = texture->textureOffset;
  const float h = height(0);
  engine.time().setTimeScale(0);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_NEAR(height(0), h + 10 * kSpriteStep, 1e-4f);
  EXPECT_EQ(texture->textureOffset, offset);
}

TEST(FreezeAndChainsRegistry, LevelDataNamesTheComponentsAndSettings) {
  struct Entry {
    const char* component;
    std::vector<const char*> settings;
  };
  const Entry entries[] = {
      {"dongBang", {"snow", "snowScaleMax"}},
      {"tanBang", {"water", "snowScaleMax"}},
      {"xich", {"xichlen"}},
      {"dauxich", {}},
      {"movexich", {"scrollSpeed"}},
  };
  for (const Entry& e : entries) {
    const ef::ComponentClass* cls = ef::ComponentRegistry::instance().find(e.component);
    ASSERT_NE(cls, nullptr) << e.component;
    EXPECT_EQ(cls->settings.size(), e.settings.size()) << e.component;
    for (const char* s : e.settings) {
      const ef::SettingDecl* d = cls->findSetting(s);
      ASSERT_NE(d, nullptr) << e.component << "." << s;
      EXPECT_EQ(d->need, ef::Need::Required) << e.component << "." << s;
    }
  }
}

}  // namespace
}  // namespace game

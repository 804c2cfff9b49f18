// The mirror handle and the mirror turn it shares with the lever: targets from
// the handle's local x, the fraction of the remaining turn covered per frame,
// the shorter way round, and the second mirror set loose at start.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mechanisms/MirrorTurn.hpp"
#include "mechanisms/TiaController.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"

namespace game {
namespace {

constexpr float kFrame = 0.02f;

TEST(MirrorTurn, ShortestTurnGoesTheShorterWayRound) {
  struct Case {
    float from, to, turn;
  };
  const Case cases[] = {
      {0, 30, 30},   {30, 0, -30},    {350, 10, 20},  {10, 350, -20}, {170, -170, 20}, {0, 720, 0},
      {-400, 0, 40}, {90, -90, -180}, {-90, 90, 180}, {0, 179, 179},  {0, 181, -179},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    EXPECT_FLOAT_EQ(shortestTurn(c.from, c.to), c.turn);
  }
}

TEST(MirrorTurn, CoversTheFactorOfTheRemainingTurnInWorldRotation) {
  ef::Engine engine;
  ef::SceneObject& stand = engine.createObject("stand");
  stand.transform().setRotation(30);
  ef::SceneObject& m = engine.createObject("mirror", &stand);
  m.transform().setLocalRotation(-20);  // 10 in the world

  turnMirrorTowards(m.transform(), 90, 0.25f);
  EXPECT_FLOAT_EQ(m.transform().rotation(), 30);  // a quarter of 80
  EXPECT_FLOAT_EQ(m.transform().localRotation(), 0);

  turnMirrorTowards(m.transform(), -170, 0.5f);  // 200 clockwise is 160 counter-clockwise
  EXPECT_FLOAT_EQ(m.transform().rotation(), 110);

  turnMirrorTowards(m.transform(), 45, 7);  // the factor stops at 1: exactly on the target
  EXPECT_FLOAT_EQ(m.transform().rotation(), 45);

  const auto changes = m.transform().changeCount();
  turnMirrorTowards(m.transform(), 0, 0);      // time stopped
  turnMirrorTowards(m.transform(), 45, 0.5f);  // already there
  turnMirrorTowards(m.transform(), 0, std::nanf(""));
  EXPECT_EQ(m.transform().changeCount(), changes);  // nothing written, so physics sees no move
}

// A handle on a rail (its parent), with two mirrors elsewhere in the level.
struct TiaControllerTest : ::testing::Test {
  ef::Engine engine;
  ef::SceneObject* rail = nullptr;
  ef::SceneObject* handle = nullptr;
  ef::SceneObject* mirror = nullptr;
  ef::SceneObject* mirror2 = nullptr;
  TiaController* tia = nullptr;

  void SetUp() override {
    rail = &engine.createObject("rail");
    rail->transform().setPosition({5, 2, 0});
    handle = &engine.createObject("handle", rail);
    mirror = &engine.createObject("guong");
    mirror->setTag("guong");
    mirror->transform().setPosition({-3, 4, 0});
    mirror2 = &engine.createObject("guong2");
    mirror2->setTag("guong");
    mirror2->transform().setPosition({-6, 4, 0});
  }
  TiaController& makeTia(float angle, bool second = true) {
    tia = &handle->addComponent<TiaController>();
    tia->angle = angle;
    tia->guong = mirror->ref();
    if (second) tia->guong2 = mirror2->ref();
    return *tia;
  }
  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
  }
  float turn1() const { return mirror->transform().rotation(); }
  float turn2() const { return mirror2->transform().rotation(); }
};

TEST(TiaControllerTargets, LocalXTimesAngleAndTheSecondMirrorTwiceAsFar) {
  struct Case {
    float localX, angle, target;
  };
  // The rail stands at x 5 and is turned: only the handle's own local x counts.
  const Case cases[] = {{0, 30, 0}, {1, 30, 30}, {-1, 30, -30}, {2.5f, -12, -30}, {0.5f, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("x " + std::to_string(c.localX) + ", angle " + std::to_string(c.angle));
    ef::Engine e;
    ef::SceneObject& r = e.createObject("rail");
    r.transform().setPosition({5, 2, 0});
    r.transform().setRotation(40);
    ef::SceneObject& h = e.createObject("handle", &r);
    h.transform().setLocalPosition({c.localX, 0.7f, 0});
    ef::SceneObject& m1 = e.createObject("guong");
    ef::SceneObject& m2 = e.createObject("guong2");
    m1.transform().setRotation(7);
    m2.transform().setRotation(7);
    auto& t = h.addComponent<TiaController>();
    t.angle = c.angle;
    t.guong = m1.ref();
    t.guong2 = m2.ref();
    e.frame(kFrame);
    EXPECT_FLOAT_EQ(t.target(), c.target);
    EXPECT_FLOAT_EQ(m1.transform().rotation(), 7 + (c.target - 7) * kFrame);
    EXPECT_FLOAT_EQ(m2.transform().rotation(), 7 + (2 * c.target - 7) * kFrame);
  }
}

TEST_F(TiaControllerTest, MirrorsApproachTheirTargetsSmoothlyAndFollowTheHandle) {
  makeTia(30);
  handle->transform().setLocalPosition({1, 0, 0});
  frames(1);
  EXPECT_FLOAT_EQ(turn1(), 30 * kFrame);  // 0.6: a fiftieth of the way in one frame of 0.02 s
  EXPECT_FLOAT_EQ(turn2(), 60 * kFrame);
  frames(299);
  // After 6 s the remaining turn is 0.98^300 of the whole, about 0.2 %.
  EXPECT_NEAR(turn1(), 30 * (1 - std::pow(0.98, 300)), 1e-3);
  EXPECT_NEAR(turn2(), 60 * (1 - std::pow(0.98, 300)), 2e-3);
  EXPECT_LT(turn1(), 30);

  handle->transform().setLocalPosition({-1, 0, 0});  // the other way
  frames(400);
  EXPECT_NEAR(turn1(), -30, 0.02f);
  EXPECT_NEAR(turn2(), -60, 0.04f);
}

TEST_F(TiaControllerTest, AFrameOfHalfASecondCoversHalfTheTurn) {
  makeTia(45, false);
  handle->transform().setLocalPosition({2, 0, 0});
  frames(1, 0.25f);
  EXPECT_FLOAT_EQ(turn1(), 22.5f);
}

TEST_F(TiaControllerTest, StoppedTimeTurnsNothing) {
  makeTia(30);
  handle->transform().setLocalPosition({1, 0, 0});
  engine.time().setTimeScale(0);
  frames(50);
  EXPECT_EQ(turn1(), 0);
  EXPECT_EQ(turn2(), 0);
  EXPECT_FLOAT_EQ(tia->target(), 30);  // the target still follows the handle
  engine.time().setTimeScale(1);
  frames(1);
  EXPECT_FLOAT_EQ(turn1(), 0.6f);
}

TEST_F(TiaControllerTest, TheSecondMirrorIsSetLooseAtStartKeepingItsWorldPlacement) {
  mirror2->transform().setParent(&handle->transform(), false);
  mirror2->transform().setLocalPosition({0, 1, 0});
  mirror2->transform().setLocalRotation(15);
  rail->transform().setRotation(90);  // the handle's up is the world's -x
  const ef::Vec3 placed = mirror2->transform().position();
  makeTia(0);  // no turning, to see the placement alone
  frames(1);
  EXPECT_EQ(mirror2->transform().parent(), nullptr);
  EXPECT_NEAR(mirror2->transform().position().x, placed.x, 1e-5f);
  EXPECT_NEAR(mirror2->transform().position().y, placed.y, 1e-5f);
  EXPECT_NEAR(mirror2->transform().rotation(), 90 + 15 - 105 * kFrame, 1e-4f);  // then turned towards 0
  handle->transform().setLocalPosition({3, 0, 0});
  frames(1);
  EXPECT_NEAR(mirror2->transform().position().x, placed.x, 1e-5f);  // the handle no longer carries it
  EXPECT_NEAR(mirror2->transform().position().y, placed.y, 1e-5f);
}

TEST_F(TiaControllerTest, TheFirstMirrorKeepsItsParent) {
  mirror->transform().setParent(&rail->transform(), true);
  makeTia(10, false);
  frames(1);
  EXPECT_EQ(mirror->transform().parent(), &rail->transform());
}

TEST_F(TiaControllerTest, AMissingMirrorIsReportedOnceAndTurnsNothing) {
  int errors = 0;
  const int id = ef::Log::subscribe(
      [&](const std::string&, const std::string&, ef::LogType t) { errors += t == ef::LogType::Error; });
  makeTia(30);
  handle->transform().setLocalPosition({1, 0, 0});
  engine.destroy(*mirror);
  frames(5);
  ef::Log::unsubscribe(id);
  EXPECT_EQ(errors, 1);
  EXPECT_GT(turn2(), 0);  // the second mirror still turns
}

TEST(MirrorControlSettings, NamesAndNeedsAsLevelsWriteThem) {
  struct Case {
    const char* cls;
    const char* setting;
    ef::SettingType type;
    ef::Need need;
  };
  using ef::Need;
  using ef::SettingType;
  const Case cases[] = {
      {"TiaController", "angle", SettingType::Float, Need::Required},
      {"TiaController", "guong", SettingType::Object, Need::Required},
      {"TiaController", "guong2", SettingType::Object, Need::Optional},
      {"gatCan", "Rope", SettingType::Object, Need::Optional},
      {"gatCan", "pos1", SettingType::Object, Need::Optional},
      {"gatCan", "pos2", SettingType::Object, Need::Optional},
      {"gatCan", "guong", SettingType::Object, Need::Optional},
      {"gatCan", "guong2", SettingType::Object, Need::Optional},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + "." + c.setting);
    const ef::ComponentClass* cls = ef::ComponentRegistry::instance().find(c.cls);
    ASSERT_NE(cls, nullptr);
    const ef::SettingDecl* s = cls->findSetting(c.setting);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->type, c.type);
    EXPECT_EQ(s->need, c.need);
  }
  EXPECT_EQ(ef::ComponentRegistry::instance().find("TiaController")->findSetting("x"), nullptr);  // private
}

}  // namespace
}  // namespace game

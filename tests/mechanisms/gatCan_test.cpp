// The lever: its position from the tilt of its world rotation, the gate it
// moves between two places, and the two mirrors it turns when it has no gate.

#include <gtest/gtest.h>

#include <string>

#include "mechanisms/gatCan.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"

namespace game {
namespace {

constexpr float kFrame = 0.02f;

TEST(gatCanTilt, OnExactlyWhileLeaningCounterClockwise) {
  struct Case {
    float degrees;
    bool on;
  };
  const Case cases[] = {
      {0, false},   {-0.0f, false}, {1e-3f, true}, {-1e-3f, false}, {30, true},   {-30, false},
      {179, true},  {180, true},    {-180, true},  {-179, false},   {190, false}, {350, false},
      {-350, true}, {360, false},   {370, true},   {-720, false},   {540, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.degrees));
    EXPECT_EQ(gatCan::isOn(c.degrees), c.on);
  }
}

// A lever on a stand, a gate with its two places, and two mirrors.
struct gatCanTest : ::testing::Test {
  ef::Engine engine;
  ef::SceneObject* stand = nullptr;
  ef::SceneObject* lever = nullptr;
  ef::SceneObject* gate = nullptr;
  ef::SceneObject* pos1 = nullptr;
  ef::SceneObject* pos2 = nullptr;
  ef::SceneObject* mirror = nullptr;
  ef::SceneObject* mirror2 = nullptr;
  gatCan* can = nullptr;

  void SetUp() override {
    stand = &engine.createObject("stand");
    lever = &engine.createObject("lever", stand);
    gate = &engine.createObject("Rope");
    gate->transform().setPosition({10, 5, 0});
    // The gate's places hang below the gate in the level, as a gate's own markers often do.
    pos1 = &engine.createObject("pos1", gate);
    pos1->transform().setLocalPosition({0, 0, 0});
    pos2 = &engine.createObject("pos2", gate);
    pos2->transform().setLocalPosition({0, 3, 0});
    mirror = &engine.createObject("guong");
    mirror->setTag("guong");
    mirror2 = &engine.createObject("guong2");
    mirror2->setTag("guong");
  }
  gatCan& makeLever(bool withGate, bool withMirrors) {
    can = &lever->addComponent<gatCan>();
    if (withGate) {
      can->Rope = gate->ref();
      can->pos1 = pos1->ref();
      can->pos2 = pos2->ref();
    }
    if (withMirrors) {
      can->guong = mirror->ref();
      can->guong2 = mirror2->ref();
    }
    return *can;
  }
  void tilt(float degrees) { lever->transform().setLocalRotation(degrees); }
  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
  }
  ef::Vec3 gateAt() const { return gate->transform().position(); }
  float turn1() const { return mirror->transform().rotation(); }
  float turn2() const { return mirror2->transform().rotation(); }
};

TEST_F(gatCanTest, TheWorldTiltDecidesThroughTheParent) {
  makeLever(false, true);
  stand->transform().setRotation(20);
  tilt(-10);  // 10 in the world: on
  EXPECT_TRUE(can->on());
  tilt(-25);  // -5 in the world: off
  EXPECT_FALSE(can->on());
}

TEST_F(gatCanTest, UprightOrClockwiseTurnsTheMirrorsTowards90And90) {
  for (float t : {0.0f, -30.0f}) {
    SCOPED_TRACE(t);
    mirror->transform().setRotation(0);
    mirror2->transform().setRotation(0);
    if (!can) makeLever(false, true);
    tilt(t);
    frames(1);
    EXPECT_FLOAT_EQ(turn1(), 90 * kFrame);
    EXPECT_FLOAT_EQ(turn2(), 90 * kFrame);
  }
}

TEST_F(gatCanTest, OnTurnsTheFirstMirrorAQuarterAndTheSecondAHalfTurnThroughZero) {
  mirror->transform().setRotation(90);
  mirror2->transform().setRotation(90);
  makeLever(false, true);
  tilt(25);
  frames(1);
  EXPECT_FLOAT_EQ(turn1(), 90 - 90 * kFrame);
  EXPECT_FLOAT_EQ(turn2(), 90 - 180 * kFrame);  // clockwise: down through 0, not up through 180
  float lowest = turn2();
  for (int i = 0; i < 400; ++i) {
    frames(1);
    ASSERT_LE(turn2(), lowest);  // always the same way
    lowest = turn2();
  }
  EXPECT_NEAR(turn1(), 0, 0.05f);
  EXPECT_NEAR(turn2(), -90, 0.1f);  // 180 × 0.98^401 short of it
  EXPECT_GT(turn2(), -90);

  tilt(-25);  // and back the same way it came, counter-clockwise through 0
  frames(1);
  EXPECT_GT(turn2(), lowest);
  frames(400);
  EXPECT_NEAR(turn1(), 90, 0.1f);
  EXPECT_NEAR(turn2(), 90, 0.1f);
}

TEST_F(gatCanTest, TheGateMovesOneUnitPerSecondAndLandsExactlyOnItsPlace) {
  makeLever(true, false);
  tilt(30);  // on: towards pos2, 3 units above
  frames(1);
  EXPECT_EQ(pos1->transform().parent(), nullptr);  // set loose at start, where they were
  EXPECT_EQ(pos2->transform().parent(), nullptr);
  EXPECT_EQ(pos2->transform().position(), ef::Vec3(10, 8, 0));
  EXPECT_FLOAT_EQ(gateAt().y, 5 + kFrame);
  frames(99);
  EXPECT_NEAR(gateAt().y, 7, 1e-3f);  // 2 s later: 2 units, the places did not ride along
  frames(60);
  EXPECT_EQ(gateAt(), ef::Vec3(10, 8, 0));  // exactly, not overshooting
  frames(10);
  EXPECT_EQ(gateAt(), ef::Vec3(10, 8, 0));

  tilt(0);  // upright is off: back down to pos1
  frames(50);
  EXPECT_NEAR(gateAt().y, 7, 1e-3f);
  tilt(5);  // turned again mid-way: up again
  frames(25);
  EXPECT_NEAR(gateAt().y, 7.5f, 1e-3f);
}

TEST_F(gatCanTest, TheGateMovesStraightTowardsAPlaceOffItsLine) {
  pos1->transform().setParent(nullptr, true);
  pos1->transform().setPosition({13, 9, 0});  // 5 away, along (0.6, 0.8)
  makeLever(true, false);
  frames(100);  // off: 2 units in 2 s
  EXPECT_NEAR(gateAt().x, 10 + 1.2f, 1e-3f);
  EXPECT_NEAR(gateAt().y, 5 + 1.6f, 1e-3f);
}

TEST_F(gatCanTest, StoppedTimeHoldsTheGate) {
  makeLever(true, false);
  tilt(30);
  engine.time().setTimeScale(0);
  const auto changes = gate->transform().changeCount();
  frames(20);
  EXPECT_EQ(gateAt(), ef::Vec3(10, 5, 0));
  EXPECT_EQ(gate->transform().changeCount(), changes);  // not even rewritten in place
}

TEST_F(gatCanTest, ALeverWithAGateNeverTurnsItsMirrors) {
  makeLever(true, true);
  tilt(30);
  frames(20);
  EXPECT_FLOAT_EQ(gateAt().y, 5.4f);
  tilt(-30);
  frames(10);
  EXPECT_FLOAT_EQ(gateAt().y, 5.2f);
  EXPECT_EQ(turn1(), 0);
  EXPECT_EQ(turn2(), 0);
}

TEST_F(gatCanTest, WithoutAGateThePlacesKeepTheirParents) {
  makeLever(false, true);
  can->pos1 = pos1->ref();
  frames(1);
  EXPECT_EQ(pos1->transform().parent(), &gate->transform());
}

TEST_F(gatCanTest, MissingReferencesAreReportedOnceAndBreakNothing) {
  struct Case {
    const char* name;
    bool gate, first, second, place1, place2;
  };
  const Case cases[] = {
      {"gate without places", true, false, false, false, false},
      {"gate without pos2", true, false, false, true, false},
      {"no gate, one mirror", false, true, false, false, false},
      {"nothing at all", false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ef::Engine e;
    ef::SceneObject& g = e.createObject("Rope");
    ef::SceneObject& p1 = e.createObject("pos1");
    p1.transform().setPosition({0, -4, 0});
    ef::SceneObject& m = e.createObject("guong");
    m.transform().setRotation(40);
    ef::SceneObject& l = e.createObject("lever");
    l.transform().setRotation(20);  // on
    auto& lc = l.addComponent<gatCan>();
    if (c.gate) lc.Rope = g.ref();
    if (c.place1) lc.pos1 = p1.ref();
    if (c.first) lc.guong = m.ref();
    int errors = 0;
    const int id = ef::Log::subscribe(
        [&](const std::string&, const std::string&, ef::LogType t) { errors += t == ef::LogType::Error; });
    for (int i = 0; i < 5; ++i) e.frame(kFrame);
    ef::Log::unsubscribe(id);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(g.transform().position(), ef::Vec3());  // a gate without its place stays
    if (c.first) {
      EXPECT_LT(m.transform().rotation(), 40);  // the mirror that is there still turns towards 0
    }
  }
}

}  // namespace
}  // namespace game

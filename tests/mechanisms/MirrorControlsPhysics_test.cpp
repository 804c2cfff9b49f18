// The mirror handle and the lever as level pieces in a real physics world. The
// fire character (the game's own controller) walks into a lever stick hinged
// between two limits and tips it over, which moves a gate or turns two
// mirrors; it pushes a handle knob along its rail, which turns a mirror whose
// collider and aim point turn with it, as the light beams' ray casts see them.
// A gate that is a body pushes what stands in its way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "../gameplay/CharacterScene.hpp"
#include "mechanisms/TiaController.hpp"
#include "mechanisms/gatCan.hpp"
#include "platform/physics/JointHinge.hpp"
#include "platform/physics/JointSlider.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace game::test {
namespace {

using ef::Key;
using ef::Vec2;
using ef::Vec3;

// The lever stands on the flat ground of the character level: a stick 0.2 x 2
// turning about its lower end 0.5 above the ground at x = 0, leaning 30° to
// one side (resting on that limit) and free to tip to 30° on the other side.
constexpr float kLean = 30;
constexpr Vec2 kPivot{0, 0.5f};

// Mirrors and gates hang high above the level, clear of everything else.
constexpr Vec2 kMirror{-30, 10};

struct MirrorControlsPhysics : CharacterScene {
  ef::SceneObject* stick = nullptr;
  ef::JointHinge* hinge = nullptr;

  void SetUp() override { InputManager::fire = true; }

  /// The lever stick, leaning by `lean` degrees (positive: its top to the left).
  gatCan& lever(float lean) {
    stick = &solid("lever", "Untagged", {}, {0.2f, 2});
    const float a = lean * std::numbers::pi_v<float> / 180;
    stick->transform().setPosition({kPivot.x - std::sin(a), kPivot.y + std::cos(a), 0});
    stick->transform().setRotation(lean);
    stick->addComponent<ef::Body>().setCanSleep(false);
    hinge = &stick->addComponent<ef::JointHinge>();
    hinge->anchor = {0, -1};
    hinge->useLimits = true;
    // Limits count from the angle at creation: upright ± kLean.
    hinge->lowerAngle = -kLean - lean;
    hinge->upperAngle = kLean - lean;
    return stick->addComponent<gatCan>();
  }

  /// A mirror: a thin static plate tagged "guong" at `at`, turned by `degrees`.
  ef::SceneObject& mirror(const char* name, Vec2 at, float degrees) {
    ef::SceneObject& m = solid(name, "guong", at, {2, 0.1f});
    m.transform().setRotation(degrees);
    return m;
  }

  /// Walks `frames` frames with `key` held; returns the stick's lowest and highest rotation meanwhile.
  std::pair<float, float> walk(Key key, int frames) {
    hold(key);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < frames; ++i) {
      step();
      if (stick) {
        lo = std::min(lo, stick->transform().rotation());
        hi = std::max(hi, stick->transform().rotation());
      }
    }
    letGo(key);
    return {lo, hi};
  }
};

TEST_F(MirrorControlsPhysics, WalkingIntoALeverTipsItOffAndItsGateCloses) {
  // The gate: a kinematic post, open 3 above its closed place.
  ef::SceneObject& gate = solid("Rope", "Untagged", {kMirror.x, kMirror.y + 3}, {0.4f, 3});
  gate.addComponent<ef::Body>().setType(ef::Body::Type::Kinematic);
  ef::SceneObject& pos1 = engine.createObject("pos1", &gate);  // closed, 3 below the gate
  pos1.transform().setLocalPosition({0, -3, 0});
  ef::SceneObject& pos2 = engine.createObject("pos2", &gate);  // open, where the gate is
  gatCan& can = lever(kLean);
  can.Rope = gate.ref();
  can.pos1 = pos1.ref();
  can.pos2 = pos2.ref();

  auto fire = spawnResting<FireController>({-3, 0});
  EXPECT_TRUE(can.on());
  EXPECT_NEAR(gate.transform().position().y, kMirror.y + 3, 1e-3f);  // held open meanwhile

  const auto [lo, hi] = walk(Key::Right, 150);
  EXPECT_FALSE(can.on());
  EXPECT_GT(lo, -kLean - 1.5f);  // within its limits (and the joint's give)
  EXPECT_LT(hi, kLean + 1.5f);
  EXPECT_NEAR(stick->transform().rotation(), -kLean, 1);
  EXPECT_LT(fire.pos().x + 0.4f, kPivot.x);  // the tipped stick leans over its path: no walking through

  step(200);  // 3 units at 1 unit per second, the tip took about a second of that
  EXPECT_NEAR(gate.transform().position().x, kMirror.x, 1e-4f);
  EXPECT_NEAR(gate.transform().position().y, kMirror.y, 1e-4f);
  EXPECT_EQ(pos1.transform().parent(), nullptr);  // the places did not ride down with the gate
}

TEST_F(MirrorControlsPhysics, WalkingIntoALeverFromTheRightTipsItOnAndTurnsItsMirrors) {
  ef::SceneObject& m1 = mirror("guong", kMirror, 90);
  ef::SceneObject& m2 = mirror("guong2", {kMirror.x - 5, kMirror.y}, 90);
  gatCan& can = lever(-kLean);
  can.guong = m1.ref();
  can.guong2 = m2.ref();

  spawnResting<FireController>({3, 0});
  EXPECT_FALSE(can.on());
  EXPECT_NEAR(m1.transform().rotation(), 90, 1e-3f);  // already where an off lever wants them

  const auto [lo, hi] = walk(Key::Left, 150);
  EXPECT_TRUE(can.on());
  EXPECT_GT(lo, -kLean - 1.5f);
  EXPECT_LT(hi, kLean + 1.5f);
  step(400);
  EXPECT_NEAR(m1.transform().rotation(), 0, 0.1f);
  EXPECT_NEAR(m2.transform().rotation(), -90, 0.1f);
}

TEST_F(MirrorControlsPhysics, PushingAHandleAlongItsRailTurnsAMirrorThatBeamsSeeTurned) {
  // The rail is a bare object at chest height; the knob (a ball, so the
  // character meets it in one point above its middle and is never held up by
  // it) slides 2 along it.
  ef::SceneObject& rail = engine.createObject("rail");
  rail.transform().setPosition({0, 1.3f, 0});
  ef::SceneObject& knob = engine.createObject("handle", &rail);
  ef::Body& kb = knob.addComponent<ef::Body>();
  kb.setGravityScale(0);
  kb.setCanSleep(false);
  knob.addComponent<ef::Collider>().setCircle(0.3f);
  ef::JointSlider& slider = knob.addComponent<ef::JointSlider>();
  slider.useLimits = true;
  slider.lowerTranslation = 0;
  slider.upperTranslation = 2;

  ef::SceneObject& m = mirror("guong", kMirror, 0);
  ef::SceneObject& aim = engine.createObject("aim", &m);  // where a beam goes on to from the mirror
  aim.transform().setLocalPosition({3, 0, 0});
  TiaController& tia = knob.addComponent<TiaController>();
  tia.angle = 45;  // 90° at the end of the rail
  tia.guong = m.ref();

  // A beam's ray passing 0.8 above the mirror's middle misses the flat mirror.
  const ef::PhysicsWorld& physics = *engine.system<ef::PhysicsWorld>();
  const Vec2 from{kMirror.x - 5, kMirror.y + 0.8f};
  auto hitsMirror = [&] {
    const auto hit = physics.rayCast(from, {1, 0});
    return hit && hit->tag == "guong";
  };
  step(5);
  EXPECT_FALSE(hitsMirror());

  spawnResting<FireController>({-3, 0});
  walk(Key::Right, 150);
  EXPECT_NEAR(knob.transform().localPosition().x, 2, 0.05f);  // at the end of its rail, not past it
  EXPECT_NEAR(knob.transform().localPosition().y, 0, 0.01f);
  EXPECT_NEAR(tia.target(), 90, 2.5f);
  step(400);
  EXPECT_NEAR(m.transform().rotation(), 90, 2.5f);
  EXPECT_TRUE(hitsMirror());                                    // upright now: the ray meets its face
  EXPECT_NEAR(aim.transform().position().x, kMirror.x, 0.15f);  // the aim point swung up with it
  EXPECT_NEAR(aim.transform().position().y, kMirror.y + 3, 0.01f);
}

TEST_F(MirrorControlsPhysics, AGateThatIsABodyPushesABoxOutOfItsWay) {
  // A lever set off by hand; its gate slides 4 to the left along the box floor.
  constexpr float floorTop = 0;
  ef::SceneObject& gate = solid("Rope", "Untagged", {Place::boxX + 3, floorTop + 0.6f}, {0.4f, 1.2f});
  gate.addComponent<ef::Body>().setType(ef::Body::Type::Kinematic);
  ef::SceneObject& pos1 = engine.createObject("pos1");
  pos1.transform().setPosition({Place::boxX - 1, floorTop + 0.6f, 0});
  ef::SceneObject& pos2 = engine.createObject("pos2");
  pos2.transform().setPosition(gate.transform().position());
  ef::SceneObject& l = engine.createObject("lever");
  l.transform().setRotation(-20);
  gatCan& can = l.addComponent<gatCan>();
  can.Rope = gate.ref();
  can.pos1 = pos1.ref();
  can.pos2 = pos2.ref();

  float worstOverlap = 0;
  for (int i = 0; i < 300; ++i) {
    step();
    const float gateLeft = gate.transform().position().x - 0.2f;
    const float boxRight = box->transform().position().x + 0.5f;
    worstOverlap = std::max(worstOverlap, boxRight - gateLeft);
  }
  EXPECT_NEAR(gate.transform().position().x, Place::boxX - 1, 1e-4f);
  EXPECT_LT(box->transform().position().x + 0.5f, Place::boxX - 1 - 0.2f + 0.02f);  // pushed ahead of it
  EXPECT_LT(worstOverlap, 0.05f);                                                   // never driven through it
}

}  // namespace
}  // namespace game::test

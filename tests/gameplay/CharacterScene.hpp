#pragma once
// A small level built in code for the character tests, with the pieces the
// characters' rules are about, each in its own stretch of x so that they do
// not meet: flat ground with a wall and a ledge, a 25° slope, a moving
// platform, a pushable box, the three pools as triggers, ice slabs, and solid
// water and fire. Every ground top is at y = 0 unless said otherwise.
//
// A character is spawned with everything a level gives it: parts with their
// controllers (the game's own controller files), sounds, the three touch
// buttons, a dynamic body with fixed rotation that never sleeps, and a box
// collider of 0.8 x 1.8. One frame is one physics step (0.02 s).

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "app/GameSession.hpp"
#include "gameplay/FireController.hpp"
#include "gameplay/IceController.hpp"
#include "gameplay/InputManager.hpp"
#include "gameplay/touchButton.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"

namespace game::test {

/// The places of the test level, world units.
namespace Place {
inline constexpr float halfHeight = 0.9f;               // the character's centre above its feet
inline constexpr float flatLeft = -10, flatRight = 10;  // flat ground; its left end is the ledge
inline constexpr float wallFace = 5;                    // left face of the wall on the flat ground
inline constexpr float slopeFoot = 20, slopeEnd = 40;   // the 25° slope rises from its foot to its end
inline constexpr float slopeDegrees = 25;
inline constexpr float platformX = 60;  // centre of the moving platform at the start
inline constexpr float platformTop = 0.25f;
inline constexpr float platformSpeed = 1;  // world units per second, to the right
inline constexpr float boxGround = 70;     // ground from here to boxGround + 20
inline constexpr float boxX = 80;          // centre of the 1 x 1 box, resting on the ground
inline constexpr float poolGround = 100;   // ground from here to poolGround + 30
inline constexpr float watterPool = 105, firePool = 115, blackPool = 125;     // trigger centres
inline constexpr float snowSlab = 145, freezeSlab = 165;                      // centres of 10-wide slabs
inline constexpr float solidWatter = 185, solidFire = 205, solidBlack = 225;  // centres of 10-wide solid pools
inline constexpr float finish = 245;                                          // centre of a 10-wide "Finish" floor
}  // namespace Place

/// Height of the slope's surface at x.
inline float slopeY(float x) {
  return (x - Place::slopeFoot) * std::tan(Place::slopeDegrees * std::numbers::pi_v<float> / 180);
}

/// Moves its object by writing its position each physics step, the way the
/// level's moving ground does.
class Shuttle : public ef::Component {
 public:
  ef::Vec2 velocity;  ///< world units per second
  void fixedUpdate() override {
    const float dt = engine().time().deltaTime();
    transform().setPosition(transform().position() + ef::Vec3(velocity.x * dt, velocity.y * dt, 0));
  }
};

/// Keeps the contacts the character is told about, by the other object's name.
class ContactProbe : public ef::Component {
 public:
  std::map<std::string, ef::Collision> begins, stays;
  void onContactBegin(const ef::Collision& c) override { begins[c.other->name()] = c; }
  void onContactStay(const ef::Collision& c) override { stays[c.other->name()] = c; }
};

/// A spawned character and the level objects wired to it.
template <class C>
struct Character {
  C* ctl = nullptr;
  ef::SceneObject* self = nullptr;
  ef::Body* rb = nullptr;
  ef::Collider* col = nullptr;
  ef::Animator* anim = nullptr;  // whole body, on the character's own object
  ef::Animator* headAnim = nullptr;
  ef::Animator* bodyAnim = nullptr;  // the fire character's only
  ef::SceneObject* head = nullptr;
  ef::SceneObject* body = nullptr;  // the fire character's only
  ef::SceneObject* sang = nullptr;
  ef::SceneObject* go = nullptr;
  touchButton* left = nullptr;
  touchButton* right = nullptr;
  touchButton* jump = nullptr;
  ContactProbe* probe = nullptr;

  C* operator->() const { return ctl; }
  ef::Vec3 pos() const { return self->transform().position(); }
  ef::Transform* parent() const { return self->transform().parent(); }
};

class CharacterScene : public ::testing::Test {
 public:
  ef::Engine engine;

 protected:
  ef::SceneObject* flat = nullptr;
  ef::SceneObject* wall = nullptr;
  ef::SceneObject* slope = nullptr;
  ef::SceneObject* platform = nullptr;
  ef::SceneObject* box = nullptr;
  ef::SceneObject* boxFloor = nullptr;
  ef::SceneObject* popVic = nullptr;

  CharacterScene() {
    ef::GameSession::resetClassWide();
    engine.time().setTimeScale(1);
    using namespace Place;
    flat = &solid("flat", "Untagged", {0, -0.5f}, {flatRight - flatLeft, 1});
    wall = &solid("wall", "Untagged", {wallFace + 0.5f, 2}, {1, 4});

    slope = &engine.createObject("slope");
    slope->addComponent<ef::Collider>().setPolygon({{slopeFoot, 0}, {slopeEnd, slopeY(slopeEnd)}, {slopeEnd, 0}});

    platform = &solid("platform", "Untagged", {platformX, platformTop - 0.25f}, {4, 0.5f});
    platform->addComponent<ef::Body>().setType(ef::Body::Type::Kinematic);
    platform->addComponent<Shuttle>().velocity = {platformSpeed, 0};

    boxFloor = &solid("boxFloor", "Untagged", {boxGround + 10, -0.5f}, {20, 1});
    box = &solid("box", "box", {boxX, 0.5f}, {1, 1});
    box->addComponent<ef::Body>().setCanSleep(false);

    solid("poolFloor", "Untagged", {poolGround + 15, -0.5f}, {30, 1});
    trigger("watterPool", "watter", {watterPool, 0.5f});
    trigger("firePool", "Fire", {firePool, 0.5f});
    trigger("blackPool", "black", {blackPool, 0.5f});

    solid("snowSlab", "snow", {snowSlab, -0.5f}, {10, 1});
    solid("freezeSlab", "freeze", {freezeSlab, -0.5f}, {10, 1});
    solid("solidWatter", "watter", {solidWatter, -0.5f}, {10, 1});
    solid("solidFire", "Fire", {solidFire, -0.5f}, {10, 1});
    solid("solidBlack", "black", {solidBlack, -0.5f}, {10, 1});
    solid("finish", "Finish", {finish, -0.5f}, {10, 1});

    popVic = &engine.createObject("popVic");
    popVic->setActive(false);
  }

  /// A static solid box of `size` centred on `centre`.
  ef::SceneObject& solid(const char* name, const char* tag, ef::Vec2 centre, ef::Vec2 size) {
    ef::SceneObject& o = engine.createObject(name);
    o.setTag(tag);
    o.transform().setPosition({centre.x, centre.y, 0});
    o.addComponent<ef::Collider>().setBox(size);
    return o;
  }

  /// A static 2 x 1 trigger centred on `centre`.
  ef::SceneObject& trigger(const char* name, const char* tag, ef::Vec2 centre) {
    ef::SceneObject& o = solid(name, tag, centre, {2, 1});
    o.getComponent<ef::Collider>()->setTrigger(true);
    return o;
  }

  /// Spawns a character with its feet at `feet`. The buttons come before it in
  /// the scene, so it sees their state of the same frame.
  template <class C>
  Character<C> spawn(ef::Vec2 feet) {
    constexpr bool isFire = std::is_same_v<C, FireController>;
    const std::string who = isFire ? "fire" : "ice";
    Character<C> ch;
    ch.left = &engine.createObject(who + ".btnA").addComponent<touchButton>();
    ch.right = &engine.createObject(who + ".btnD").addComponent<touchButton>();
    ch.jump = &engine.createObject(who + ".btnW").addComponent<touchButton>();
    ef::AudioSource& jumpSound = sound(who + ".jump");
    ef::AudioSource& dieSound = sound(who + ".die");

    ef::SceneObject& self = engine.createObject(who);
    self.setTag(isFire ? "Player" : "PlayerIce");
    self.transform().setPosition({feet.x, feet.y + Place::halfHeight + 0.01f, 0});
    ef::Body& rb = self.addComponent<ef::Body>();
    rb.setFixedRotation(true);
    rb.setCanSleep(false);
    self.addComponent<ef::Collider>().setBox({0.8f, 1.8f});
    ch.anim = &self.addComponent<ef::Animator>();
    ch.anim->setController(isFire ? "FireCharacter" : "IceCharacter");
    ch.probe = &self.addComponent<ContactProbe>();

    ef::SceneObject& headPart = engine.createObject(who + ".head", &self);
    ch.head = &headPart;
    ch.headAnim = &headPart.addComponent<ef::Animator>();
    ch.headAnim->setController(isFire ? "FireHead" : "IceHead");
    ch.sang = &engine.createObject(who + ".sang", &self);
    ch.go = &engine.createObject(who + ".Go");

    C& c = self.addComponent<C>();
    c.audioJump = ef::Ref<ef::AudioSource>(&jumpSound);
    c.audioDie = ef::Ref<ef::AudioSource>(&dieSound);
    c.animHead = ef::Ref<ef::Animator>(ch.headAnim);
    c.head = ch.head->ref();
    c.sang = ch.sang->ref();
    c.Go = ch.go->ref();
    c.btnA = ef::Ref<touchButton>(ch.left);
    c.btnD = ef::Ref<touchButton>(ch.right);
    c.btnW = ef::Ref<touchButton>(ch.jump);
    if constexpr (isFire) {
      ef::SceneObject& bodyPart = engine.createObject(who + ".body", &self);
      ch.body = &bodyPart;
      ch.bodyAnim = &bodyPart.addComponent<ef::Animator>();
      ch.bodyAnim->setController("FireBody");
      c.animBody = ef::Ref<ef::Animator>(ch.bodyAnim);
      c.body = ch.body->ref();
      c.popVic = popVic->ref();
    }
    ch.ctl = &c;
    ch.self = &self;
    ch.rb = &rb;
    ch.col = self.getComponent<ef::Collider>();
    return ch;
  }

  /// Spawns a character and lets it come to rest on what is under it.
  template <class C>
  Character<C> spawnResting(ef::Vec2 feet, int frames = 30) {
    Character<C> ch = spawn<C>(feet);
    step(frames);
    return ch;
  }

  ef::AudioSource& sound(const std::string& clip) {
    auto& a = engine.createObject(clip).addComponent<ef::AudioSource>();
    a.clip = clip;
    return a;
  }

  /// Runs `frames` frames of one physics step each.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.frame(ef::Time::fixedStep);
  }

  /// How many times `clip` has been asked to play.
  int plays(const std::string& clip) const {
    int n = 0;
    for (const auto& r : engine.system<ef::Audio>()->requests())
      if (r.kind == ef::AudioRequestKind::Play && r.clip == clip) ++n;
    return n;
  }

  void hold(ef::Key k) { engine.input().pressKey(k); }
  void letGo(ef::Key k) { engine.input().releaseKey(k); }
};

/// A contact made by hand, for the contact rules on their own.
inline ef::Collision contact(ef::SceneObject& other, std::vector<ef::ContactPoint> points, bool enabled = true) {
  ef::Collision c;
  c.other = &other;
  c.enabled = enabled;
  c.points = std::move(points);
  return c;
}

/// A hand-made contact point: where it lies from the character's centre, and its normal.
struct PointAt {
  float dy;
  ef::Vec2 normal;
  float dx = 0;
};

/// Points of hand-made contacts: under the feet, and at the top of the character.
inline constexpr float feet = -Place::halfHeight, top = 0.5f;

enum class Phase { Begin, Stay };

/// What a contact rule did to the character.
struct Outcome {
  bool ground = false;       ///< grounded
  bool blocked = false;      ///< ObjCan is the other object
  bool parented = false;     ///< made a child of the other object
  bool revivePoint = false;  ///< hs recorded
  bool operator==(const Outcome&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << "{ground " << o.ground << ", blocked " << o.blocked << ", parented " << o.parented << ", revivePoint "
            << o.revivePoint << "}";
}

/// Gives the character a hand-made contact with `other` from a clean state
/// (in the air, unblocked, no parent, no revive point, vertical velocity `vy`)
/// and tells what the rule did. A revive point must be 1 above the first point.
template <class C>
Outcome applyContact(Character<C>& ch, Phase phase, ef::SceneObject& other, const std::vector<PointAt>& at,
                     bool enabled = true, float vy = 0) {
  ch->ground = false;
  ch->ObjCan = {};
  ch->hs = {};
  ch->MoveDirection = {0, 1};
  ch.self->transform().setParent(nullptr, true);
  ch.rb->setVelocity({0, vy});
  const ef::Vec3 p = ch.pos();
  std::vector<ef::ContactPoint> points;
  for (const PointAt& a : at) points.push_back({{p.x + a.dx, p.y + a.dy}, a.normal, 0});
  const ef::Collision c = contact(other, points, enabled);
  if (phase == Phase::Begin)
    ch->onContactBegin(c);
  else
    ch->onContactStay(c);
  const Outcome o{ch->ground, ch->ObjCan.get() == &other, ch.parent() == &other.transform(), !(ch->hs == ef::Vec3{})};
  if (o.revivePoint && !points.empty()) {
    EXPECT_EQ(ch->hs, ef::Vec3(points[0].point.x, points[0].point.y + 1, 0));
  }
  ch.self->transform().setParent(nullptr, true);
  return o;
}

/// A rule for the contacts with a tagged object of the test level (by name),
/// made of two level points under the feet while resting.
struct TagRule {
  const char* object;
  Phase phase;
  Outcome expect;
};

/// Checks every rule on a character spawned high in the air.
template <class C>
void checkTagRules(CharacterScene& scene, Character<C>& ch, std::span<const TagRule> rules) {
  for (const TagRule& r : rules) {
    SCOPED_TRACE(std::string(r.object) + (r.phase == Phase::Begin ? " begin" : " stay"));
    ef::SceneObject* other = scene.engine.find(r.object);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(applyContact(ch, r.phase, *other, {{feet, {0, 1}, -0.4f}, {feet, {0, 1}, 0.4f}}), r.expect);
  }
}

}  // namespace game::test

/*
 * Runs a playable character, with the differences between characters read from rules() and
 * flags(). update() turns buttons and keys into move and jumps, fixedUpdate() walks by that move,
 * and the contact callbacks supply what both need: ground, the surface normal, the blocker, the
 * speed and the revive point. die() switches the character off and hoisinh() brings it back at the
 * last recorded point. InputManager writes the same flags, so it can stop a character without a
 * call here.
 */
#include "gameplay/PlayerCharacter.hpp"

#include <algorithm>
#include <cmath>

#include "gameplay/Controls.hpp"
#include "gameplay/GroundRules.hpp"
#include "gameplay/InputManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Input.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"

namespace game {

namespace {

bool tagIn(const ef::SceneObject& o, std::span<const std::string_view> tags) {
  return std::any_of(tags.begin(), tags.end(), [&](std::string_view t) { return o.compareTag(t); });
}

bool isIce(const ef::SceneObject& o) { return o.compareTag("snow") || o.compareTag("freeze"); }

void setParam(const ef::Ref<ef::Animator>& a, std::string_view name, bool value) {
  if (ef::Animator* animator = a.get()) animator->setBool(name, value);
}

void playSound(const ef::Ref<ef::AudioSource>& source) {
  if (ef::AudioSource* s = source.get()) s->play();
}

void setShown(const ef::ObjectRef& ref, bool shown) {
  if (ef::SceneObject* o = ref.get()) o->setActive(shown);
}

// Held this frame: PressedDown or Held.
bool buttonDown(const ef::Ref<touchButton>& b) { return b && isDown(b->CurrentState); }

ButtonState stateOf(const ef::Ref<touchButton>& b) { return b ? b->CurrentState : ButtonState::None; }

}  // namespace

bool PlayerCharacter::inControl() const {
  // Two players steer both characters at once; one player steers the one in control.
  return Controls::twoPlayers || InputManager::fire == rules().controlledWhenFire;
}

void PlayerCharacter::start() {
  faceRight = true;
  anim = object().getComponent<ef::Animator>();
  rb = object().getComponent<ef::Body>();
  col = object().getComponent<ef::Collider>();
  flags().canMove = true;
  flags().canJump = true;
}

void PlayerCharacter::update() {
  const ef::Input& input = engine().input();
  const bool control = flags().canMove && inControl();
  const Seat seat = Controls::seatOf(rules().controlledWhenFire);
  // Left is tested first, so it wins when both directions are held.
  if (control && (buttonDown(btnA) || Controls::held(input, seat, Action::Left))) {
    move = {-1, 0};
    setRunning(true);
    if (faceRight) flip();
  } else if (control && (buttonDown(btnD) || Controls::held(input, seat, Action::Right))) {
    move = {1, 0};
    setRunning(true);
    if (!faceRight) flip();
  } else {
    move = {0, 0};
    setRunning(false);
  }

  if (flags().canJump && inControl()) {
    const ButtonState w = stateOf(btnW);
    // jumped means ready to jump: Jump() clears it, and a frame with btnW up sets it again below.
    // A missing btnW counts as up, through stateOf().
    if ((w == ButtonState::Held || Controls::held(input, seat, Action::Jump)) && jumped) Jump();
    if (w == ButtonState::None || w == ButtonState::Released) jumped = true;
    if (rb && rb->velocity().y < fallingSpeed) setParam(animHead, "isJumpDown", true);
  }
}

void PlayerCharacter::flip() {
  faceRight = !faceRight;
  ef::Vec2 s = transform().localScale();
  s.x = -s.x;
  transform().setLocalScale(s);
}

void PlayerCharacter::Jump() {
  if (!ground) return;
  playSound(audioJump);
  jumped = false;
  ground = false;
  // Leaves the ground's transform, or the character would keep moving with a lift during the jump.
  transform().setParent(nullptr, true);
  if (rb) rb->setVelocity(jumpVelocity);
  setRunning(false);
  setParam(animHead, "isJumpUp", true);
}

void PlayerCharacter::fixedUpdate() { Movement(move.x); }

void PlayerCharacter::Movement(float direction) {
  walkStep(transform(), ObjCan, direction, playerSpeed, ground, MoveDirection, engine().time().deltaTime());
}

void PlayerCharacter::landed() {
  setParam(animHead, "isJumpUp", false);
  setParam(animHead, "isJumpDown", false);
}

// Called as the touch begins and again while it lasts, so when a revive on ice allows jumping, the
// next contact callback forbids it again.
void PlayerCharacter::onIce() {
  playerSpeed = rules().slowSpeed;
  flags().canJump = false;
  landed();
}

// Needs a non-null other and at least one point, which both contact handlers check first.
// MoveDirection keeps the surface normal, not a heading; walkStep() derives the heading from it.
void PlayerCharacter::groundStep(const ef::Collision& c) {
  ground = true;
  landed();
  MoveDirection = c.points.front().normal;
  if (!tagIn(*c.other, rules().neverParent)) transform().setParent(&c.other->transform(), true);
}

void PlayerCharacter::onContactBegin(const ef::Collision& c) {
  if (!c.other || c.points.empty()) return;
  const ef::SceneObject& other = *c.other;
  const float y = transform().position().y;
  const ef::ContactPoint& first = c.points.front();

  // Boxes skip these rules and are handled below, where they ground the character without becoming
  // its parent.
  if (c.enabled && !other.compareTag("box")) {
    switch (touchAtBegin(c.points, y)) {
      case Touch::Ground: groundStep(c); break;
      case Touch::Block: ObjCan = ef::ObjectRef(&other); break;
      case Touch::None: break;
    }
  }
  if (isIce(other)) onIce();
  if (rules().boxGroundsAtBegin && other.compareTag("box") && first.point.y < y) {
    ground = true;
    landed();
  }
}

void PlayerCharacter::onContactStay(const ef::Collision& c) {
  if (!c.other || c.points.empty()) return;
  const ef::SceneObject& other = *c.other;
  const float y = transform().position().y;
  const ef::ContactPoint& first = c.points.front();
  const float vy = rb ? rb->velocity().y : 0;

  if (c.enabled && !tagIn(other, rules().stayIgnores)) {
    if (c.points.size() == 1 && first.point.y < y) {
      // Recorded before the speed test, so a rising character also updates it.
      recordRevivePoint(other, first.point);
      if (vy <= restingSpeed) {
        if (std::fabs(first.normal.x) == 1)
          ObjCan = ef::ObjectRef(&other);
        else
          groundStep(c);
      }
    } else if (c.points.size() == 2 && c.points[0].point.y == c.points[1].point.y) {
      if (vy <= restingSpeed && first.point.y < y) {
        recordRevivePoint(other, first.point);
        groundStep(c);
      } else if (vy > restingSpeed) {
        // With two level points, fast upward motion makes the other object a blocker, whether the
        // points lie above or below.
        ObjCan = ef::ObjectRef(&other);
      }
    }
  }
  if (isIce(other)) onIce();
  if (rules().boxGroundsWhileTouching && other.compareTag("box") && first.point.y < y) {
    ground = true;
    landed();
  }
}

// The point is kept in world space as hs and, when the ground moves, also in the ground's own
// space as hsOnGround. lastGround spares the body lookup while the contact stays on one object.
void PlayerCharacter::recordRevivePoint(const ef::SceneObject& ground, ef::Vec2 point) {
  hs = {point.x, point.y + reviveHeight, 0};
  // On ground that moves (a lift, a gate) the point rides with it: a revive
  // later must find the ground where it has gone, not the place it left.
  if (lastGround.get() != &ground) {  // a new ground: does it move?
    lastGround = ef::ObjectRef(&ground);
    const ef::Body* body = ground.getComponent<ef::Body>();
    lastGroundMoves = body && body->type() != ef::Body::Type::Static;
  }
  if (lastGroundMoves) {
    hsGround = ef::ObjectRef(&ground);
    hsOnGround = ground.transform().inverseTransformPoint(hs);
  } else {
    // Forgets the moving ground, or revivePoint() would return a point on it instead of hs.
    hsGround = {};
  }
}

// Follows the ground: if a lift rose 3 units since the point was recorded, the result is 3 higher.
// If that ground is gone, hs is used as last recorded. z comes from hs in both cases.
ef::Vec3 PlayerCharacter::revivePoint() const {
  if (const ef::SceneObject* ground = hsGround.get()) {
    const ef::Vec3 p = ground->transform().transformPoint(hsOnGround);
    return {p.x, p.y, hs.z};
  }
  return hs;
}

void PlayerCharacter::onContactEnd(const ef::Collision& c) {
  if (!c.other) return;
  const ef::SceneObject& other = *c.other;
  // After Jump() the parent is already null, so this serves a character that leaves its ground
  // without jumping.
  if (transform().parent() == &other.transform() && (c.enabled || other.compareTag("box"))) {
    transform().setParent(nullptr, true);
    setRunning(false);
  }
  if (ObjCan.get() == &other) ObjCan = {};
  if (isIce(other)) {
    // Leaving ice undoes onIce() even if another ice object is still touched; the next stay
    // contact with that one applies it again.
    playerSpeed = normalSpeed;
    flags().canJump = true;
  }
}

void PlayerCharacter::onTriggerEnter(const ef::TriggerHit& t) {
  if (t.other && tagIn(*t.other, rules().deadly)) die();
}

// One count for the characters together, left running; LevelStats takes a level's deaths as a
// difference.
int PlayerCharacter::deaths = 0;

void PlayerCharacter::die() {
  ++deaths;
  showParts(false);
  if (anim) {
    anim->setEnabled(true);
    anim->setBool("isDie", true);
  }
  Flags& f = flags();
  // InputManager::reviveDead() picks whom to revive by this flag.
  f.Die = true;
  f.canJump = false;
  f.canMove = false;
  if (col) col->setEnabled(false);
  playSound(audioDie);
  if (rb) {
    rb->setVelocity(deathDrift);
    rb->setKinematic(true);
  }
}

void PlayerCharacter::hoisinh() {
  engine().time().setTimeScale(1);
  setShown(Go, false);
  // Placed, not walked there: the body must not sweep back through the hazard.
  hs = revivePoint();
  // Ends exactly at hs when it lies within reviveReach; a farther point is only approached.
  const ef::Vec3 to = ef::moveTowards(transform().position(), hs, reviveReach);
  if (rb)
    rb->place(to);
  else
    transform().setPosition(to);
  showParts(true);
  if (anim) {
    anim->setBool("isDie", false);
    anim->play(rules().idleState);
  }
  Flags& f = flags();
  f.canJump = true;
  f.canMove = true;
  f.Die = false;
  if (col) col->setEnabled(true);
  if (rb) {
    // Drops deathDrift before the body stops being kinematic.
    rb->setVelocity({0, 0});
    rb->setKinematic(false);
  }
}

void PlayerCharacter::setRunning(bool running) { setParam(animHead, "isRun", running); }

void PlayerCharacter::showParts(bool shown) {
  if (ef::Animator* a = animHead.get()) a->setEnabled(shown);
  setShown(head, shown);
  setShown(sang, shown);
}

}  // namespace game

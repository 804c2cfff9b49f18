/*
 * Turns the solo controls into walking and jumping. Each frame records the wanted direction and
 * may start a jump, while each physics step walks with it. Contacts supply what the walking step
 * reads: isGround, directionMove and the blocker ObjCan.
 */
#include "gameplay/moveTestObj.hpp"

#include "gameplay/Controls.hpp"
#include "gameplay/GroundRules.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Input.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/Body.hpp"

namespace game {

void moveTestObj::onCreate() { rb2d = object().getComponent<ef::Body>(); }

void moveTestObj::update() {
  const ef::Input& input = engine().input();
  // Left is tested first, so holding both directions walks left.
  if (Controls::held(input, Seat::Solo, Action::Left))
    move = {-1, 0};
  else if (Controls::held(input, Seat::Solo, Action::Right))
    move = {1, 0};
  else
    move = {0, 0};
  if (input.keyDown(ef::Key::Space)) Jump();
}

void moveTestObj::Jump() {
  // Cleared on the jump, so another press does nothing until a contact grounds it again.
  if (!isGround) return;
  isGround = false;
  if (rb2d) rb2d->setVelocity(jumpVelocity);
}

void moveTestObj::fixedUpdate() { Movement(move.x); }

void moveTestObj::Movement(float direction) {
  walkStep(transform(), ObjCan, direction, walkFactor, isGround, directionMove, engine().time().deltaTime());
}

// Needs at least one contact point; with two, the first one's normal sets the walking direction.
void moveTestObj::groundStep(const ef::Collision& c) {
  isGround = true;
  transform().setParent(&c.other->transform(), true);
  directionMove = c.points.front().normal;
}

void moveTestObj::onContactBegin(const ef::Collision& c) {
  if (!c.enabled || !c.other) return;
  switch (touchAtBegin(c.points, transform().position().y)) {
    case Touch::Ground: groundStep(c); break;
    case Touch::Block: ObjCan = ef::ObjectRef(c.other); break;
    case Touch::None: break;
  }
}

void moveTestObj::onContactStay(const ef::Collision& c) {
  if (!c.enabled || !c.other) return;
  const float y = transform().position().y;
  // A contact can linger just after a jump; without this test it would set isGround again on the
  // way up.
  const bool rising = rb2d && rb2d->velocity().y > risingSpeed;
  if (c.points.size() == 1) {
    const ef::ContactPoint& p = c.points.front();
    if (rising || !isBelow(p, y)) return;
    if (isWall(p))
      ObjCan = ef::ObjectRef(c.other);
    else
      groundStep(c);
  } else if (c.points.size() == 2) {
    // Two points at different heights, say 1.0 and 2.0, count as a blocker even while rising;
    // equal heights ground it if below. Three or more points change nothing.
    if (c.points[0].point.y != c.points[1].point.y)
      ObjCan = ef::ObjectRef(c.other);
    else if (!rising && isBelow(c.points[0], y))
      groundStep(c);
  }
}

void moveTestObj::onContactEnd(const ef::Collision& c) {
  // Another object's contact ending leaves the blocker in place; isGround and the parent stay as
  // they are.
  if (c.other && ObjCan.get() == c.other) ObjCan = {};
}

EF_REGISTER_COMPONENT(moveTestObj) {}

}  // namespace game

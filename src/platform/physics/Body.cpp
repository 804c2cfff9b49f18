/*
 * Passes settings, velocities and placement from the game to the Box2D body that PhysicsWorld
 * keeps for this component. onEnable and onDisable enter and leave the world. Nothing here assigns
 * body_, so methods test it before use: without it, setters only store their value and getters
 * give a stored or neutral one.
 */
#include "platform/physics/Body.hpp"

#include <box2d/box2d.h>

#include <numbers>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace ef {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

// Registered by a member of its own, as the settings are private: their setters
// tell the physics world. A scene writes them before the body enters the world.
const bool Body::registered_ = registerComponent<Body>("Body", &Body::describe);

// The range 0 to 2 matches the values of the enum Type.
void Body::describe(ClassBuilder<Body>& c) {
  c.setting("type", &Body::type_, Need::Optional, SettingRange::between(0, 2));
  c.setting("fixedRotation", &Body::fixedRotation_, Need::Optional);
  c.setting("gravityScale", &Body::gravityScale_, Need::Optional);
  c.setting("canSleep", &Body::canSleep_, Need::Optional);
}

// World, physics body, colliders and pending velocities are left at their defaults, so a copy
// never shares a b2Body and enters the world by its own onEnable.
Body::Body(const Body& other)
    : Component(other),
      type_(other.type_),
      fixedRotation_(other.fixedRotation_),
      gravityScale_(other.gravityScale_),
      canSleep_(other.canSleep_) {}

Body::~Body() {
  if (world_ && body_) world_->removeBody(*this);
}

void Body::onEnable() {
  world_ = engine().system<PhysicsWorld>();
  if (world_ && !body_) world_->addBody(*this);
}

void Body::onDisable() {
  if (world_ && body_) world_->removeBody(*this);
}

Vec2 Body::velocity() const {
  if (!body_) return pendingVelocity_;
  const b2Vec2& v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Body::setVelocity(Vec2 v) {
  // Stored even while simulated, but velocity() then reads the physics body, whose value changes
  // with each step.
  pendingVelocity_ = v;
  if (body_) body_->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Body::angularVelocity() const { return body_ ? body_->GetAngularVelocity() / kDegToRad : pendingAngular_; }

void Body::setAngularVelocity(float degreesPerSecond) {
  pendingAngular_ = degreesPerSecond;
  // Box2D works in radians: 180 degrees per second is handed over as about 3.14.
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Body::setKinematic(bool on) { setType(on ? Type::Kinematic : Type::Dynamic); }

void Body::setFixedRotation(bool on) {
  fixedRotation_ = on;
  settingsChanged();
}

void Body::setGravityScale(float scale) {
  gravityScale_ = scale;
  settingsChanged();
}

void Body::setCanSleep(bool on) {
  canSleep_ = on;
  settingsChanged();
}

void Body::settingsChanged() {
  if (world_ && body_) world_->bodySettingsChanged(*this);
}

void Body::setType(Type t) {
  type_ = t;
  // Compared with appliedType_, as type_ has just been overwritten. Setting the type already in
  // force therefore ends no contacts.
  if (!body_ || t == appliedType_) return;
  world_->applySettings(*this);
  world_->flushEvents();  // the body's contacts ended
}

void Body::place(Vec3 position) {
  // The transform is written first, because placeNow is given only the body and no position.
  transform().setPosition(position);
  if (world_ && body_) world_->placeNow(*this);
}

void Body::addImpulse(Vec2 impulse) {
  // Dropped when there is no physics body, unlike a velocity, which is stored. The `true` wakes a
  // sleeping body, which would otherwise ignore the impulse.
  if (body_) body_->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
}

float Body::mass() const { return body_ ? body_->GetMass() : 0.0f; }

bool Body::isAwake() const { return body_ && body_->IsAwake(); }

void Body::wakeUp() {
  if (body_) body_->SetAwake(true);
}

}  // namespace ef

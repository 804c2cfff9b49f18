/*
 * Turns the hinge settings into a Box2D revolute joint, converting degrees to radians on the way
 * in and back on the way out. create() builds the joint and leaves limits and motor to apply(),
 * which refresh() runs again after a change.
 */
#include "platform/physics/JointHinge.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <numbers>

#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"

namespace ef {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

EF_REGISTER_COMPONENT(JointHinge) {
  describeJoint(c);
  c.setting("useLimits", &JointHinge::useLimits, Need::Optional);
  c.setting("lowerAngle", &JointHinge::lowerAngle, Need::Optional);
  c.setting("upperAngle", &JointHinge::upperAngle, Need::Optional);
  c.setting("useMotor", &JointHinge::useMotor, Need::Optional);
  c.setting("motorSpeed", &JointHinge::motorSpeed, Need::Optional);
  c.setting("maxMotorTorque", &JointHinge::maxMotorTorque, Need::Optional, SettingRange::atLeast(0));
}

b2Joint* JointHinge::create(b2World& world, b2Body& a, b2Body& b, const b2Vec2& worldAnchor) {
  b2RevoluteJointDef def;
  def.Initialize(&a, &b, worldAnchor);
  def.collideConnected = collideConnected;
  b2Joint* j = world.CreateJoint(&def);
  // Set before apply(), which reads joint_ and would return early, leaving the new joint without
  // its limits and motor.
  joint_ = j;
  apply();
  return j;
}

void JointHinge::apply() {
  auto* j = static_cast<b2RevoluteJoint*>(joint_);
  if (!j) return;
  // Box2D requires lower <= upper. The swap changes the settings themselves, so 30 and -10 become
  // -10 and 30 and the next apply() logs nothing.
  if (lowerAngle > upperAngle) {
    Log::error("JointHinge on '" + object().name() + "': lowerAngle is above upperAngle; the two are swapped");
    std::swap(lowerAngle, upperAngle);
  }
  j->EnableLimit(useLimits);
  j->SetLimits(lowerAngle * kDegToRad, upperAngle * kDegToRad);
  j->EnableMotor(useMotor);
  j->SetMotorSpeed(motorSpeed * kDegToRad);
  j->SetMaxMotorTorque(maxMotorTorque);
}

float JointHinge::angle() const {
  return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() / kDegToRad : 0.0f;
}

float JointHinge::angularSpeed() const {
  return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointSpeed() / kDegToRad : 0.0f;
}

}  // namespace ef

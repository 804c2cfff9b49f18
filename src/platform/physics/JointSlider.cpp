/*
 * Builds a Box2D prismatic joint from the slider settings. create() turns the local axis into a
 * world direction, makes the joint and calls apply() for limits and motor; refresh() repeats only
 * that last part, so a changed axis has no effect on an existing joint.
 */
#include "platform/physics/JointSlider.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <numbers>

#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"

namespace ef {

EF_REGISTER_COMPONENT(JointSlider) {
  describeJoint(c);
  c.setting("axis", &JointSlider::axis, Need::Optional);
  c.setting("useLimits", &JointSlider::useLimits, Need::Optional);
  c.setting("lowerTranslation", &JointSlider::lowerTranslation, Need::Optional);
  c.setting("upperTranslation", &JointSlider::upperTranslation, Need::Optional);
  c.setting("useMotor", &JointSlider::useMotor, Need::Optional);
  c.setting("motorSpeed", &JointSlider::motorSpeed, Need::Optional);
  c.setting("maxMotorForce", &JointSlider::maxMotorForce, Need::Optional, SettingRange::atLeast(0));
}

b2Joint* JointSlider::create(b2World& world, b2Body& a, b2Body& b, const b2Vec2& worldAnchor) {
  Vec2 dir = axis.normalized();
  if (dir == Vec2{}) {
    Log::error("JointSlider on '" + object().name() + "': the axis is zero; sliding along x");
    dir = {1, 0};
  }
  const float turn = transform().rotation() * std::numbers::pi_v<float> / 180.0f;
  // Initialize takes a world axis, so the local one is turned by the object's rotation: at 90
  // degrees, (1, 0) becomes (0, 1). Scale plays no part.
  const b2Vec2 worldAxis = b2Mul(b2Rot(turn), b2Vec2(dir.x, dir.y));
  b2PrismaticJointDef def;
  def.Initialize(&a, &b, worldAnchor, worldAxis);
  def.collideConnected = collideConnected;
  b2Joint* j = world.CreateJoint(&def);
  // apply() finds the joint through joint_, so this comes first.
  joint_ = j;
  apply();
  return j;
}

void JointSlider::apply() {
  auto* j = static_cast<b2PrismaticJoint*>(joint_);
  if (!j) return;
  // Box2D needs the limits in order. The swap stays in the settings: 5 and -2 become -2 and 5,
  // reported once.
  if (lowerTranslation > upperTranslation) {
    Log::error("JointSlider on '" + object().name() +
               "': lowerTranslation is above upperTranslation; the two are swapped");
    std::swap(lowerTranslation, upperTranslation);
  }
  j->EnableLimit(useLimits);
  j->SetLimits(lowerTranslation, upperTranslation);
  j->EnableMotor(useMotor);
  j->SetMotorSpeed(motorSpeed);
  j->SetMaxMotorForce(maxMotorForce);
}

float JointSlider::translation() const {
  return joint_ ? static_cast<b2PrismaticJoint*>(joint_)->GetJointTranslation() : 0.0f;
}

float JointSlider::speed() const { return joint_ ? static_cast<b2PrismaticJoint*>(joint_)->GetJointSpeed() : 0.0f; }

}  // namespace ef

#pragma once
// A hinge: this object's Body turns about the anchor relative to the connected
// body (or the world), optionally between two angles and driven by a motor.
// Levers are hinged sticks with limits.

#include "platform/physics/Joint.hpp"

namespace ef {

class JointHinge : public Joint {
 public:
  /// Setting "useLimits": keep the angle between lowerAngle and upperAngle.
  bool useLimits = false;
  /// Settings "lowerAngle", "upperAngle": limits, degrees counter-clockwise from the angle at creation.
  float lowerAngle = 0;
  float upperAngle = 0;
  /// Setting "useMotor": drive the hinge at motorSpeed with at most maxMotorTorque.
  bool useMotor = false;
  /// Setting "motorSpeed", degrees per second counter-clockwise.
  float motorSpeed = 0;
  /// Setting "maxMotorTorque", newton-metres in world units.
  float maxMotorTorque = 0;

  /// The angle of this body relative to the connected one, degrees from the angle at creation (0 while not connected).
  float angle() const;
  /// Angular speed of the hinge, degrees per second.
  float angularSpeed() const;
  /// Applies changes to the limit and motor settings at once.
  void refresh() { apply(); }

 protected:
  b2Joint* create(b2World& world, b2Body& a, b2Body& b, const b2Vec2& worldAnchor) override;
  void apply() override;
};

}  // namespace ef

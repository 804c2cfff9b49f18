#pragma once
// A slider: this object's Body slides along an axis relative to the connected
// body (or the world) without turning, optionally between two translations and
// driven by a motor. Mirror handles slide on rails.

#include "platform/physics/Joint.hpp"

namespace ef {

class JointSlider : public Joint {
 public:
  /// Setting "axis": the direction of sliding, local to this object at creation (default its x axis).
  Vec2 axis{1, 0};
  /// Setting "useLimits": keep the translation between lowerTranslation and upperTranslation.
  bool useLimits = false;
  /// Settings "lowerTranslation", "upperTranslation": limits, world units along the axis from the place at creation.
  float lowerTranslation = 0;
  float upperTranslation = 0;
  /// Setting "useMotor": drive the slider at motorSpeed with at most maxMotorForce.
  bool useMotor = false;
  /// Setting "motorSpeed", world units per second along the axis.
  float motorSpeed = 0;
  /// Setting "maxMotorForce", newtons in world units.
  float maxMotorForce = 0;

  /// How far this body has slid along the axis from its place at creation, world units (0 while not connected).
  float translation() const;
  /// Speed along the axis, world units per second.
  float speed() const;
  /// Applies changes to the limit and motor settings at once.
  void refresh() { apply(); }

 protected:
  b2Joint* create(b2World& world, b2Body& a, b2Body& b, const b2Vec2& worldAnchor) override;
  void apply() override;
};

}  // namespace ef

#pragma once
// A joint connects the Body on its own object to the Body of another object
// (or to a fixed point of the world) so that the two move together in a
// limited way. JointHinge (JointHinge.hpp) lets them turn about an anchor,
// JointSlider (JointSlider.hpp) lets them slide along an axis.
//
// The joint is made when both bodies are simulated, from where they are at
// that moment: angles and translations count from there. It is remade when a
// body it connects is switched off and on again. A joint whose own object has
// no Body, or whose connected object has none, logs an error and does nothing.

#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/Vec.hpp"

class b2Body;
class b2Joint;
class b2World;
struct b2Vec2;

namespace ef {

class PhysicsWorld;

class Joint : public Component {
 public:
  Joint() = default;
  Joint(const Joint& other);  // copies the settings
  ~Joint() override;

  /// Setting "connected": the object whose Body this one is joined to; empty joins it to the world.
  ObjectRef connected;
  /// Setting "anchor": the joint's point, world units local to this object.
  Vec2 anchor{};
  /// Setting "collideConnected": whether the two joined bodies still collide with each other.
  bool collideConnected = false;

  /// True while the physics joint exists.
  bool isConnected() const { return joint_ != nullptr; }

  void onEnable() override;
  void onDisable() override;

 protected:
  /// Makes the physics joint between `a` (the connected body or the world's
  /// fixed body) and `b` (this object's body) at the world point `worldAnchor`.
  virtual b2Joint* create(b2World& world, b2Body& a, b2Body& b, const b2Vec2& worldAnchor) = 0;
  /// Applies changed limits and motor settings to the physics joint.
  virtual void apply() {}

  b2Joint* joint_ = nullptr;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  bool pending_ = false;   // waiting in the world's list for both bodies
  bool reported_ = false;  // an error about this joint was logged
};

/// Declares the settings that every joint has, for EF_REGISTER_COMPONENT blocks.
template <class T>
void describeJoint(ClassBuilder<T>& c) {
  c.template setting<ObjectRef>("connected", &T::connected, Need::Optional);
  c.template setting<Vec2>("anchor", &T::anchor, Need::Optional);
  c.template setting<bool>("collideConnected", &T::collideConnected, Need::Optional);
}

}  // namespace ef

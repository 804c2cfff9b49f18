#pragma once
// A rigid body on its object. The colliders on the same object, and those on
// objects below it that have no Body of their own, make up its shape; see
// Collider.hpp. The physics world (PhysicsWorld.hpp) simulates it while the
// component is enabled and its object active.
//
// Placement. The body is where its transform is. A dynamic or kinematic body
// is placed by the physics world: after every step its world position and
// rotation are written into its transform. Moves that the game makes — writing
// the body's position or rotation, moving or re-parenting an object above it —
// are carried into the physics world before the next step:
//   - a change of position alone, by at most PhysicsWorld::maxSweep, is made by
//     the solver during the step (the body gets the velocity that covers the
//     distance for that step, with no friction on its contacts), so the body
//     collides on the way: it pushes boxes, turns levers and stops at walls
//     instead of passing into them. The move leaves the body's velocity as
//     physics has it: afterwards the added velocity is taken off again, with the
//     push-back of whatever stopped the move, and the ground's friction is
//     applied as it would have been (see PhysicsBodies.cpp); a walking body keeps
//     no speed of its walk, and one that falls while it is moved falls as before;
//   - a longer move, any change of rotation, and every move before the body's
//     first step put the body there at once;
//   - place() puts the body there at once, whatever the distance.
// A dynamic or kinematic body below a moving object therefore rides along with
// the moves that the game makes to that object (a character made a child of a
// moving platform follows it); motion that physics gives to an object above it
// does not carry it: where physics puts a body in a step is where it is.
// A static body simply follows its transform.
//
// Settings. The type, fixedRotation, gravityScale and canSleep are level
// settings. A new type takes effect at once; the other three at the next
// physics step (the setter tells the physics world, which checks no body's
// settings otherwise).

#include <cstdint>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Vec.hpp"

class b2Body;

namespace ef {

class Collider;
class PhysicsWorld;
template <class T>
class ClassBuilder;

class Body : public Component {
 public:
  enum class Type { Static = 0, Kinematic = 1, Dynamic = 2 };

  Body() = default;
  Body(const Body& other);  // copies the settings
  ~Body() override;

  /// Setting "type" (0 static, 1 kinematic, 2 dynamic).
  Type type() const { return type_; }
  /// Changes the type at once.
  void setType(Type t);
  /// Setting "fixedRotation": the body never turns.
  bool fixedRotation() const { return fixedRotation_; }
  void setFixedRotation(bool on);
  /// Setting "gravityScale": factor on the world's gravity.
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  /// Setting "canSleep": false keeps the body awake always (bodies that the game
  /// moves by position should not sleep: the physics engine does not wake them).
  bool canSleep() const { return canSleep_; }
  void setCanSleep(bool on);

  /// Linear velocity, world units per second.
  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  /// Angular velocity, degrees per second counter-clockwise.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  /// Makes the body kinematic (true) or dynamic (false), keeping its velocity.
  /// A kinematic body ignores gravity and forces and collides only with dynamic bodies.
  void setKinematic(bool on);
  bool isKinematic() const { return type_ == Type::Kinematic; }
  /// Puts the object and the body at `position` (world units; z is only the
  /// drawing depth) at once: the body does not travel there, so nothing between
  /// the old place and the new one is touched or entered on the way. Velocity is
  /// kept. Contacts of the old place end at the next step if they no longer touch.
  void place(Vec3 position);
  /// Adds an impulse at the centre of mass, mass × world units per second.
  void addImpulse(Vec2 impulse);
  /// Mass from the colliders' densities and areas; 0 while not simulated.
  float mass() const;
  /// False while the body sleeps (or is not simulated).
  bool isAwake() const;
  /// Wakes the body up.
  void wakeUp();
  /// True while the physics world simulates the body.
  bool isSimulated() const { return body_ != nullptr; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  static void describe(ClassBuilder<Body>& c);
  static const bool registered_;
  void settingsChanged();

  Type type_ = Type::Dynamic;
  bool fixedRotation_ = false;
  float gravityScale_ = 1;
  bool canSleep_ = true;
  // The settings as last applied to the physics body.
  Type appliedType_ = Type::Dynamic;
  bool appliedFixedRotation_ = false;
  float appliedGravityScale_ = 1;
  bool appliedCanSleep_ = true;
  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider*> colliders_;  // colliders whose fixtures are on this body
  std::size_t slot_ = 0;              // index in the world's body list
  Vec2 scale_{1, 1};                  // lossy scale the fixtures were made for
  Vec2 pendingVelocity_;              // set before the body exists
  float pendingAngular_ = 0;
};

}  // namespace ef

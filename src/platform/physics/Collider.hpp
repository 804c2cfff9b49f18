#pragma once
// A shape on its object, for contacts, triggers and ray casts. It belongs to
// the nearest simulated Body on its object or above it; without one it is
// static and follows its object's transform.
//
// Sizes are world units in the object's own space: the object's scale (and its
// parents') scales the shape, so flipping an object mirrors its shape. An edge
// chain is solid from both sides. A capsule is a box with a circle at each end
// (one shape for events: its pieces give one contact per pair of objects).
//
// The shape is read when the collider enters the physics world and by the
// set calls below, which may be made at any time: a change of size keeps the
// contacts that are going on (a resized capsule does not end and begin again).
// Changing the members directly takes effect at refresh(). The component's
// enabled flag switches the collider on and off; switching it off ends its
// contacts and triggers at once.
//
// Static ground is one surface. Solid box and polygon colliders that stay put
// (no Body, or a static one) are welded: where they abut or overlap, the sides
// they share are not there, so a body sliding or walking over the joint
// between two of them (a floor beside a pool, a floor on bedrock, a slope on a
// floor) meets no edge. Each keeps its own stretch of the outline: contacts,
// triggers and ray casts still name the collider that was touched, with its
// tag. The outline is made again when one of them is switched on or off,
// destroyed, or changes shape. One that the game moves or scales after its
// first physics step leaves the weld for good and keeps its own outline (it
// would otherwise be welded anew at every step of its motion).

#include <cstdint>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Vec.hpp"

class b2Body;
class b2Fixture;

namespace ef {

class Body;
class PhysicsWorld;

class Collider : public Component {
 public:
  enum class Shape { Box, Circle, Capsule, Polygon, Chain };

  Collider() = default;
  Collider(const Collider& other);  // copies shape and settings
  ~Collider() override;

  /// A box of `size` centred on `offset`, world units local to the object.
  void setBox(Vec2 size, Vec2 offset = {});
  /// A circle of `radius` centred on `offset`, world units local to the object.
  void setCircle(float radius, Vec2 offset = {});
  /// A capsule filling `size` around `offset`: vertical if size.y >= size.x, else horizontal.
  void setCapsule(Vec2 size, Vec2 offset = {});
  /// A polygon through `points` (local, world units, either winding). A concave
  /// polygon is split into convex pieces; a self-crossing or flat one is refused
  /// with an error and the old shape stays.
  void setPolygon(std::vector<Vec2> points);
  /// An edge chain through `points` (local, world units), closed when `loop`.
  /// Fewer than 2 distinct points (3 for a loop) are refused with an error.
  void setChain(std::vector<Vec2> points, bool loop);
  /// Switches the trigger flag: a trigger reports overlaps and stops nothing.
  /// Contacts going on end, and begin again of the new kind at the next step.
  void setTrigger(bool on);
  /// Applies changes made directly to the members below.
  void refresh();
  /// Static geometry that the game moved or scaled has come to rest where it
  /// is now (a slab of ice grown to its full width): it is welded to its
  /// neighbours again, so that walking over the joint meets no edge. A later
  /// move takes it out of the weld again.
  void settle();

  /// The shape in use: the last set call, or without one a circle when radius > 0, else a box.
  Shape shape() const;
  /// Points of a polygon or chain, local, world units.
  const std::vector<Vec2>& points() const { return points_; }
  /// True for a closed chain.
  bool loop() const { return loop_; }
  /// The Body this collider belongs to, or null while it is static or not in the world.
  Body* body() const { return owner_; }

  /// Setting "trigger": overlaps are reported as triggers and stop nothing.
  bool trigger = false;
  /// Setting "friction", 0 and up.
  float friction = 0.6f;
  /// Setting "density", mass per square world unit.
  float density = 1;
  /// Setting "bounciness" (restitution), 0 none to 1 full.
  float bounciness = 0;
  /// Setting "size": box or capsule size, world units.
  Vec2 size{1, 1};
  /// Setting "offset": centre of a box, circle or capsule, and shift of a polygon or chain.
  Vec2 offset{};
  /// Setting "radius": circle radius, world units (a collider without a set call and with a radius is a circle).
  float radius = 0;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  friend struct PhysicsShapes;

  enum class State : std::uint8_t { Off, Pending, Attached };

  void changed(bool keepContacts);

  // The shape description.
  bool shapeSet_ = false;
  Shape shape_ = Shape::Box;
  std::vector<Vec2> points_;
  std::vector<std::vector<Vec2>> pieces_;  // convex pieces of a polygon, counter-clockwise
  bool loop_ = false;
  bool reportedBadShape_ = false;

  // The collider in the physics world.
  PhysicsWorld* world_ = nullptr;
  State state_ = State::Off;
  Body* owner_ = nullptr;      // the Body whose physics body holds the fixtures
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a Body
  std::vector<b2Fixture*> fixtures_;
  bool watched_ = false;            // in the world's list of colliders checked every step
  std::size_t slot_ = 0;            // index in that list
  Vec2 placedScale_{1, 1};          // the scale the static body's fixtures were made for
  std::uint64_t attachedStep_ = 0;  // the world's step count when it entered
  // Welded static geometry (see PhysicsWeld.hpp).
  bool weldMember_ = false;      // its outline is part of the welded static geometry
  bool welded_ = false;          // its fixtures are welded edges
  bool mobile_ = false;          // static, but moved about by the game: kept out of the weld
  bool settled_ = false;         // came to rest by settle() at the placement settledAt_
  std::uint32_t settledAt_ = 0;  // its transform's change count at settle()
  std::size_t weldSlot_ = 0;     // index in the world's list of welded colliders
};

}  // namespace ef

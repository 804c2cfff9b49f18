#pragma once
// Internal to the physics layer: Box2D's contact callbacks turned into the
// engine's contact and trigger events. Box2D reports touching per pair of
// fixtures and forbids changing the world inside its callbacks, so the
// callbacks only keep a record per pair of objects (the fixture contacts of
// the pair that touch) and queue its begins and ends; deliver() hands them to
// the components afterwards, then the stays. See PhysicsWorld.hpp for what the
// components are told.

#include <box2d/box2d.h>

#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/ObjectRef.hpp"
#include "platform/physics/Collision.hpp"

namespace ef {

class Collider;
class SceneObject;

class PhysicsContacts : public b2ContactListener {
 public:
  PhysicsContacts();

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  /// Takes friction and bounciness off the contacts of bodies that the solver
  /// moves to a written position in this step (see Body.hpp).
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

  /// The step being simulated (pairs begun in it get no stay in it).
  std::uint64_t step = 0;
  /// The bodies moved to a written position in this step (see PhysicsWorld::placeBody), sorted.
  std::vector<const b2Body*> sweepers;

  /// Delivers queued begins and ends; with `stays`, then the stays of the current
  /// step and the ends those cause. Does nothing when called from inside a delivery
  /// (the delivery under way picks up what was queued). `structure` is the engine's
  /// structure version: while it stays the same, no object gained a hook, so
  /// whether a pair's stays are heard is known from the last delivery.
  void deliver(bool stays, std::uint64_t structure = 0);
  /// Pairs touching now.
  std::size_t touchingPairs() const { return active_.size(); }

 private:
  struct Key {
    const SceneObject* lo;
    const SceneObject* hi;
    bool sensor;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Pair {
    Key key{};
    std::uint32_t serial = 0;          // changes each time the record is reused
    std::size_t activeIndex = 0;       // position in active_
    std::vector<b2Contact*> touching;  // fixture contacts of the pair that touch, in the order they began
  };
  /// A touching pair, kept compact for the walk over all of them after each step.
  struct Active {
    std::uint32_t pair;
    std::uint32_t serial;
    std::uint64_t began;      // the step in which the pair began
    const b2Body* bodies[2];  // the pair's two bodies (fixed while it touches)
    bool heard;               // one of its objects has a component that hears its stays
  };
  struct Event {
    bool begin;
    bool sensor;
    std::uint32_t pair;
    std::uint32_t serial;
    ObjectRef objects[2];  // the two objects, checked before use
    Collider* colliders[2];
  };

  /// What a contact's points are worked out from, copied when its event is made
  /// (a handler may move the bodies or switch the colliders off before a later
  /// listener reads the points).
  struct Shot {
    b2Manifold manifold;
    b2Transform xfA, xfB;
    float radiusA, radiusB;
    bool oneSidedEdge;  // fixture A is a one-sided edge (of welded ground) ...
    b2Vec2 edge[4];     // ... with these vertices (ghost, start, end, ghost)
  };
  friend class ContactPoints;
  static void fillPoints(const Shot& shot, bool flip, std::vector<ContactPoint>& out);

  static Key keyOf(b2Contact* c, SceneObject*& a, SceneObject*& b, Collider*& ca, Collider*& cb);
  static bool staysHeard(const Key& k);
  void drain();
  void handle(const Event& e);
  b2Contact* representative(const Pair& p) const;
  template <int kind>
  void sendContact(b2Contact* rep);
  template <int kind>
  void sendTrigger(b2Contact* rep);
  void sendEnd(const Event& e);

  std::pmr::unsynchronized_pool_resource pool_;
  std::pmr::unordered_map<Key, std::uint32_t, KeyHash> index_{&pool_};
  std::vector<Pair> pairs_;
  std::vector<std::uint32_t> free_;
  std::vector<Active> active_;
  std::vector<std::uint32_t> heardActive_;  // positions in active_ of the pairs whose stays are heard, in order
  bool heardStale_ = true;                  // active_ changed order or membership since heardActive_ was made
  std::vector<Event> events_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> stays_;    // (pair, serial) of this step's stays
  std::vector<std::pair<std::uint32_t, std::uint32_t>> skipped_;  // (pair, serial) whose begin was not told
  Collision collision_;                                           // reused for every delivery
  Shot shot_;                                                     // the points of collision_
  std::uint64_t structure_ = 0;                                   // the structure version `heard` was found for
  bool delivering_ = false;
};

}  // namespace ef

#pragma once
// The physics world of an engine: the engine system that simulates Bodies,
// Colliders and Joints with Box2D, in world units (metres) with y up. Get it
// with engine.system<PhysicsWorld>().
//
// Each fixed step (after the fixedUpdate hooks):
//   1. colliders switched on since the last step enter the world;
//   2. transforms changed by the game since the last step move their bodies
//      (see Body.hpp for how a written position is reached), and joints
//      waiting for their bodies are made;
//   3. the world steps by the fixed step;
//   4. dynamic and kinematic bodies write their placement into their transforms;
//   5. contact and trigger events are delivered.
//
// Events. Contacts are counted per pair of objects: an object with several
// colliders, or a capsule made of several pieces, touching another object gives
// one begin, a stay in every later step while they touch, and one end. Only
// touching contacts count. Every active, enabled component of both objects is
// told: onContactBegin/Stay/End for solid colliders, onTriggerEnter/Stay/Exit
// when either collider is a trigger. A Collision lists the points of the
// pair's contact in Box2D's order (the piece pair with the most points when
// several touch), each with its world position and a normal pointing from the
// other collider towards the receiver; ends carry no points. A normal within
// 1e-6 of an axis is that axis exactly (level ground is (0, 1), a vertical wall
// has |x| = 1), and so is a ray hit's. Of a two-point contact with welded
// ground (see Collider.hpp), a point where the outline turns inward (the foot
// of a slope) is left to the surface that goes on from there, and two points
// closer together than 0.005 are told as one. Begins and ends
// come in the order the physics engine found them, then the stays. A pair
// whose bodies are all asleep or static gets no stays until one of them wakes
// (nothing about it can change meanwhile). Switching off or destroying a
// collider, its body or its object ends its pairs at once: the ends are
// delivered right away (or, when that happens inside an event handler, right
// after it); an object being destroyed or hidden hears nothing more. A
// Collision or TriggerHit lives only during the call.
//
// Static and kinematic bodies do not collide with each other, so a trigger
// without a Body never sees a kinematic body.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/System.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/Vec.hpp"

class b2Body;
class b2World;

namespace ef {

class Body;
class Collider;
class Engine;
class Joint;
class SceneObject;
class PhysicsContacts;
struct PhysicsShapes;
struct WeldEdge;

/// What a ray cast met first.
struct RayHit {
  SceneObject* object = nullptr;  ///< the object of the collider that was hit
  Collider* collider = nullptr;   ///< the collider that was hit
  std::string tag;                ///< that object's tag
  Vec2 point;                     ///< where the ray met it, world units
  Vec2 normal;                    ///< the surface normal there, unit length, against the ray
  float distance = 0;             ///< from the origin to the point, world units
};

class PhysicsWorld : public System {
 public:
  /// The longest change of position per step that is made by the solver rather
  /// than by putting the body in its new place, world units (see Body.hpp).
  static constexpr float maxSweep = 0.5f;

  /// Made by the engine, one per engine.
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Gravity, world units per second squared.
  Vec2 gravity{0, -9.81f};
  /// Solver iterations per step.
  int velocityIterations = 8;
  int positionIterations = 3;

  /// The first solid collider on the ray from `origin` along `direction`
  /// (any length; unlimited reach), skipping triggers, objects on
  /// Layers::IgnoreRaycast and colliders that contain the origin. Colliders are
  /// where their transforms are now. A zero direction hits nothing. Calls no
  /// game code (contacts that the update ended are told at the next step).
  std::optional<RayHit> rayCast(Vec2 origin, Vec2 direction) const;

  /// Steps simulated so far.
  std::uint64_t stepCount() const { return steps_; }
  /// Pairs of objects touching or overlapping now (solid and trigger).
  std::size_t touchingPairs() const;

  /// Runs one physics step of `seconds` and delivers its events (called by the engine).
  void fixedStep(Engine& engine, float seconds) override;

 private:
  friend class Body;
  friend class Collider;
  friend class Joint;
  friend class PhysicsContacts;
  friend struct PhysicsShapes;
  class Guard;

  /// A simulated body as the per-step work sees it (the write-back reads it for the bodies that moved).
  struct BodyEntry {
    Body* body;
    Transform* transform;
    std::uint32_t kept;    // transform change count last seen
    Vec2 last;             // placement last exchanged with the transform
    float lastAngle;       // radians
    bool settingsChanged;  // a setter changed a setting since the last step
    std::uint64_t born;    // the step count when it was made
  };
  /// What the write-back after every step reads of every body, kept apart from
  /// the rest (motions_[i] is that of bodies_[i]) so that the walk reads a dense array.
  struct Motion {
    b2Body* physics;  // the body's (Body::body_), here so that the walk need not read the Body
    bool moving;      // dynamic or kinematic: physics places it
    bool swept;       // carried to a written position in this step: its placement is written back
    bool awake;       // awake after the last step (a body asleep since then has not moved)
  };
  /// A collider whose placement is checked when its transform changes: one with a
  /// static body of its own, or one on an object below its body's object.
  struct Watch {
    Collider* collider;
    const Transform* transform;
    const Transform* ownerTransform;  // null for a static collider
    std::uint32_t kept;               // change counts last seen
    std::uint32_t ownerKept;
  };
  struct Sweep {
    Body* body;
    float sx, sy;  // the velocity added to cover the move in the step
    float vx, vy;  // velocity before the move was added
  };

  // Bodies (PhysicsBodies.cpp).
  void addBody(Body& body);
  void removeBody(Body& body);
  void bodySettingsChanged(Body& body);
  void applySettings(Body& body);
  static void ensureMass(b2Body& body);
  void placeBody(BodyEntry& entry, bool query, float seconds);
  void placeNow(Body& body);
  void writeBack();
  void writeBody(BodyEntry& entry, const b2Body& physics, bool force);
  void endSweeps(float seconds);
  void settleSweep(b2Body& body, const Sweep& sweep, float seconds) const;
  // Colliders (PhysicsColliders.cpp).
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void reshape(Collider& collider, bool keepContacts);
  void attachPending();
  void attach(Collider& collider);
  void detach(Collider& collider);
  void rehome(Collider& collider);
  void placeCollider(Collider& collider);
  void watch(Collider& collider);
  void unwatch(Collider& collider);
  Body* ownerOf(const SceneObject& object) const;
  void adoptColliders(Body& body);
  // Welded static geometry (PhysicsWelding.cpp).
  bool weldable(const Collider& collider) const;
  void syncWeld(Collider& collider);
  void leaveWeld(Collider& collider);
  void unweld(Collider& collider);
  void reweld();
  void fitEdges(Collider& collider, const std::vector<const WeldEdge*>& edges);
  // Joints (PhysicsJoints.cpp).
  void addJoint(Joint& joint);
  void removeJoint(Joint& joint);
  void makePendingJoints();
  void jointGone(Joint& joint);
  // Keeping the world in step with the transforms, for steps and queries.
  /// What mirrors a transform: the body on its object, the watched colliders on it.
  struct Mirror {
    Body* body = nullptr;
    std::vector<Collider*> colliders;
  };
  void mirror(Transform& t, Body* body, Collider* collider);
  void unmirror(Transform& t, Body* body, Collider* collider);
  void syncIn(bool query, float seconds);
  void flushEvents();

  std::unique_ptr<b2World> world_;
  std::unique_ptr<PhysicsContacts> contacts_;
  std::unique_ptr<Guard> guard_;
  b2Body* fixed_ = nullptr;                              // the world's fixed body for joints without a connected body
  std::vector<BodyEntry> bodies_;                        // simulated bodies
  std::vector<Motion> motions_;                          // of each of bodies_
  TransformChanges changes_;                             // mirrored transforms that changed since the last step
  std::unordered_map<Transform*, Mirror> mirrors_;       // every transform the world mirrors
  std::vector<std::size_t> dirtyBodies_, dirtyWatches_;  // per step: the entries to look at
  bool settingsPending_ = false;                         // a body's setter changed a setting since the last step
  std::vector<Collider*> pending_;                       // colliders waiting to enter the world
  std::vector<Watch> watched_;                           // colliders whose placement is checked when moved
  std::vector<Collider*> rehome_;                        // colliders found to belong to another body
  std::vector<Joint*> pendingJoints_;                    // joints waiting for their bodies
  std::vector<Sweep> sweeps_;                            // bodies moved by the solver in this step
  std::vector<Collider*> welds_;  // solid static box and polygon colliders, welded into one outline
  bool weldDirty_ = false;        // the outline must be made again before the next step or query
  Vec2 appliedGravity_{0, -9.81f};
  std::uint64_t steps_ = 0;
  bool wroteParents_ = false;
};

}  // namespace ef

#include "platform/physics/PhysicsWorld.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Joint.hpp"
#include "platform/physics/PhysicsContacts.hpp"
#include "platform/physics/PhysicsShapes.hpp"

namespace ef {

EF_REGISTER_SYSTEM(PhysicsWorld, 100);

namespace {

// Rays reach this far: beyond any level, and still exact (measured).
constexpr float kRayLength = 1e8f;

struct RayCallback : b2RayCastCallback {
  b2Fixture* hit = nullptr;
  b2Vec2 point{0, 0};
  b2Vec2 normal{0, 0};
  float fraction = 1;

  float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
    if (f->IsSensor()) return -1;  // ignore and go on
    const Collider* c = colliderOf(f);
    if (!c || c->object().layer() == Layers::IgnoreRaycast) return -1;
    // Hits come in tree order; clipping to this one keeps only nearer ones after it.
    hit = f;
    point = p;
    normal = n;
    fraction = fr;
    return fr;
  }
};

}  // namespace

/// Hears from Box2D about joints and fixtures it destroys along with a body.
class PhysicsWorld::Guard : public b2DestructionListener {
 public:
  explicit Guard(PhysicsWorld& world) : world_(world) {}
  void SayGoodbye(b2Joint* joint) override {
    if (auto* j = reinterpret_cast<Joint*>(joint->GetUserData().pointer)) world_.jointGone(*j);
  }
  void SayGoodbye(b2Fixture*) override {}  // colliders take their fixtures off before a body goes

 private:
  PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld(Engine&)
    : world_(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))),
      contacts_(std::make_unique<PhysicsContacts>()),
      guard_(std::make_unique<Guard>(*this)) {
  world_->SetContactListener(contacts_.get());
  world_->SetDestructionListener(guard_.get());
  b2BodyDef def;
  fixed_ = world_->CreateBody(&def);
  appliedGravity_ = gravity;
}

PhysicsWorld::~PhysicsWorld() {
  // Components still in the world (only when objects outlive the engine's
  // systems) forget their physics parts, which go with the Box2D world.
  world_->SetContactListener(nullptr);
  world_->SetDestructionListener(nullptr);
  for (auto& [t, m] : mirrors_) {
    t->listChangesIn(nullptr);
    t->unlist();
  }
  for (BodyEntry& e : bodies_) {
    Body* b = e.body;
    for (Collider* c : b->colliders_) c->world_ = nullptr;
    b->body_ = nullptr;
    b->colliders_.clear();
    b->world_ = nullptr;
  }
  for (Collider* c : pending_) c->world_ = nullptr;
  for (Watch& w : watched_) w.collider->world_ = nullptr;
  for (Joint* j : pendingJoints_) j->world_ = nullptr;
}

std::size_t PhysicsWorld::touchingPairs() const { return contacts_->touchingPairs(); }

void PhysicsWorld::fixedStep(Engine& engine, float seconds) {
  attachPending();
  if (gravity != appliedGravity_) {
    world_->SetGravity(b2Vec2(gravity.x, gravity.y));
    appliedGravity_ = gravity;
  }
  syncIn(false, seconds);
  makePendingJoints();  // from the placements just brought in
  ++steps_;
  contacts_->step = steps_;
  contacts_->sweepers.clear();
  for (const Sweep& s : sweeps_) contacts_->sweepers.push_back(s.body->body_);
  std::sort(contacts_->sweepers.begin(), contacts_->sweepers.end(), std::less<const b2Body*>());
  world_->Step(seconds, velocityIterations, positionIterations);
  contacts_->sweepers.clear();
  endSweeps(seconds);
  writeBack();
  contacts_->deliver(true, engine.structureVersion());
}

void PhysicsWorld::mirror(Transform& t, Body* body, Collider* collider) {
  Mirror& m = mirrors_[&t];
  if (body) m.body = body;
  if (collider) m.colliders.push_back(collider);
  t.listChangesIn(&changes_);
}

void PhysicsWorld::unmirror(Transform& t, Body* body, Collider* collider) {
  auto it = mirrors_.find(&t);
  if (it == mirrors_.end()) return;
  Mirror& m = it->second;
  if (body && m.body == body) m.body = nullptr;
  if (collider) std::erase(m.colliders, collider);
  if (m.body || !m.colliders.empty()) return;
  mirrors_.erase(it);
  t.listChangesIn(nullptr);
  if (t.isListed()) {
    t.unlist();
    std::erase(changes_.changed, &t);
  }
}

void PhysicsWorld::syncIn(bool query, float seconds) {
  // Only the entries whose transform changed, or whose body's settings did, need
  // a look; they are looked at in the order of the lists, as a walk over all would.
  dirtyBodies_.clear();
  dirtyWatches_.clear();
  if (!query && settingsPending_) {
    settingsPending_ = false;
    for (std::size_t i = 0; i < bodies_.size(); ++i)
      if (bodies_[i].settingsChanged) dirtyBodies_.push_back(i);
  }
  for (Transform* t : changes_.changed) {
    const auto it = mirrors_.find(t);
    if (it == mirrors_.end()) continue;
    if (it->second.body) dirtyBodies_.push_back(it->second.body->slot_);
    for (const Collider* c : it->second.colliders) dirtyWatches_.push_back(c->slot_);
  }
  const auto sortUnique = [](std::vector<std::size_t>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
  };
  sortUnique(dirtyBodies_);
  sortUnique(dirtyWatches_);
  for (const std::size_t i : dirtyBodies_) {
    if (i >= bodies_.size()) continue;
    BodyEntry& e = bodies_[i];
    if (!query && e.settingsChanged) [[unlikely]] {
      e.settingsChanged = false;
      applySettings(*e.body);
    }
    if (e.transform->changeCount() != e.kept) placeBody(e, query, seconds);
  }
  for (const std::size_t i : dirtyWatches_) {
    if (i >= watched_.size()) continue;
    Watch& w = watched_[i];
    const std::uint32_t n = w.transform->changeCount();
    if (!w.ownerTransform) {
      if (n == w.kept) continue;
    } else {
      // Attached to a body on an object above: only a change relative to it matters.
      const std::uint32_t on = w.ownerTransform->changeCount();
      if (n - w.kept == on - w.ownerKept) continue;
      w.ownerKept = on;
    }
    w.kept = n;
    placeCollider(*w.collider);
  }
  // A query leaves what it did not take in (a move the next step sweeps) on the list.
  if (!query) {
    for (Transform* t : changes_.changed) t->unlist();
    changes_.changed.clear();
  }
  for (Collider* c : rehome_) rehome(*c);
  rehome_.clear();
  reweld();
  // A query calls no game code: what it ended is told at the next step.
  if (!query) flushEvents();
}

void PhysicsWorld::flushEvents() { contacts_->deliver(false); }

std::optional<RayHit> PhysicsWorld::rayCast(Vec2 origin, Vec2 direction) const {
  const float len = direction.length();
  if (!(len > 0) || !std::isfinite(len) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return std::nullopt;
  // Bring the world up to date with the transforms first; the next step carries on from here.
  auto& self = const_cast<PhysicsWorld&>(*this);
  self.attachPending();
  self.syncIn(true, 0);
  const b2Vec2 p1(origin.x, origin.y);
  const b2Vec2 p2(origin.x + direction.x / len * kRayLength, origin.y + direction.y / len * kRayLength);
  RayCallback cb;
  world_->RayCast(&cb, p1, p2);
  if (!cb.hit) return std::nullopt;
  RayHit hit;
  hit.collider = colliderOf(cb.hit);
  hit.object = &hit.collider->object();
  hit.tag = hit.object->tag();
  hit.point = {cb.point.x, cb.point.y};
  hit.normal = axisSnapped(cb.normal);
  hit.distance = cb.fraction * kRayLength;
  return hit;
}

}  // namespace ef

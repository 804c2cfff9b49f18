// The physics world's colliders: entering the world on the body they belong
// to (or on a static body of their own), following their transforms, changing
// shape, and leaving.

#include <box2d/box2d.h>

#include <algorithm>
#include <numbers>

#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsShapes.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace ef {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Vec2 rotate(Vec2 v, float radians) {
  if (radians == 0) return v;
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

std::vector<ShapeSpec>& scratchPieces() {
  static std::vector<ShapeSpec> pieces;  // reused: shapes change often (resized capsules)
  return pieces;
}

}  // namespace

// Where the collider's local space lies in the frame of the physics body that holds it.
ShapeFrame shapeFrameOf(const Collider& c, const Body* owner) {
  ShapeFrame f;
  f.scale = c.transform().lossyScale();
  if (!owner || &owner->object() == &c.object()) return f;
  const Transform& ot = owner->transform();
  const Transform& ct = c.transform();
  const float ownerAngle = ot.rotation() * kDegToRad;
  f.offset = rotate((ct.position() - ot.position()).xy(), -ownerAngle);
  f.angle = ct.rotation() * kDegToRad - ownerAngle;
  return f;
}

void refreshProxies(b2Body& body) {
  // Box2D recomputes a fixture's bounds when its body is placed, and finds new contacts next step.
  body.SetTransform(body.GetPosition(), body.GetAngle());
  if (body.GetType() == b2_staticBody)
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
  else
    body.SetAwake(true);
}

void PhysicsWorld::addCollider(Collider& c) {
  if (c.state_ != Collider::State::Off) return;
  c.state_ = Collider::State::Pending;
  pending_.push_back(&c);
}

void PhysicsWorld::removeCollider(Collider& c) {
  if (c.state_ == Collider::State::Pending) std::erase(pending_, &c);
  if (c.state_ == Collider::State::Attached) detach(c);
  std::erase(rehome_, &c);
  c.state_ = Collider::State::Off;
  flushEvents();
}

void PhysicsWorld::attachPending() {
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    Collider* c = pending_[i];
    c->state_ = Collider::State::Off;
    if (c->isActiveAndEnabled()) attach(*c);
  }
  pending_.clear();
}

Body* PhysicsWorld::ownerOf(const SceneObject& object) const {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    for (const auto& comp : t->object().components())
      if (auto* b = dynamic_cast<Body*>(comp.get()); b && b->body_) return b;
  return nullptr;
}

void PhysicsWorld::attach(Collider& c) {
  Body* owner = ownerOf(c.object());
  b2Body* holder;
  const Transform& t = c.transform();
  if (owner) {
    holder = owner->body_;
    c.owner_ = owner;
    owner->colliders_.push_back(&c);
  } else {
    const Vec3 p = t.position();
    b2BodyDef def;
    def.position.Set(p.x, p.y);
    def.angle = t.rotation() * kDegToRad;
    holder = c.ownBody_ = world_->CreateBody(&def);
    c.placedScale_ = t.lossyScale();
  }
  c.state_ = Collider::State::Attached;
  std::vector<ShapeSpec>& pieces = scratchPieces();
  std::size_t n = 0;
  std::string error;
  if (PhysicsShapes::build(c, shapeFrameOf(c, owner), pieces, n, error)) {
    PhysicsShapes::createFixtures(c, *holder, pieces, n);
    ensureMass(*holder);
  } else if (!error.empty() && !c.reportedBadShape_) {
    c.reportedBadShape_ = true;
    Log::error("Collider on '" + c.object().name() + "': " + error);
  }
  if (!owner || &owner->object() != &c.object()) watch(c);
  c.attachedStep_ = steps_;
  syncWeld(c);
}

void PhysicsWorld::detach(Collider& c) {
  leaveWeld(c);
  b2Body* holder = c.ownBody_ ? c.ownBody_ : (c.owner_ ? c.owner_->body_ : nullptr);
  for (b2Fixture* f : c.fixtures_) holder->DestroyFixture(f);  // ends the fixture's contacts
  c.fixtures_.clear();
  c.welded_ = false;
  if (c.owner_) ensureMass(*holder);
  if (c.ownBody_) world_->DestroyBody(c.ownBody_);
  c.ownBody_ = nullptr;
  if (c.owner_) std::erase(c.owner_->colliders_, &c);
  c.owner_ = nullptr;
  unwatch(c);
  c.state_ = Collider::State::Off;
}

void PhysicsWorld::rehome(Collider& c) {
  if (c.state_ != Collider::State::Attached) return;
  detach(c);
  if (c.isActiveAndEnabled()) attach(c);
}

void PhysicsWorld::reshape(Collider& c, bool keepContacts) {
  if (c.state_ != Collider::State::Attached) return;
  syncWeld(c);
  if (c.weldMember_) return;  // the next weld gives it its new outline
  b2Body& holder = c.ownBody_ ? *c.ownBody_ : *c.owner_->body_;
  std::vector<ShapeSpec>& pieces = scratchPieces();
  std::size_t n = 0;
  std::string error;
  const bool ok = PhysicsShapes::build(c, shapeFrameOf(c, c.owner_), pieces, n, error);
  if (!ok && !error.empty() && !c.reportedBadShape_) {
    c.reportedBadShape_ = true;
    Log::error("Collider on '" + c.object().name() + "': " + error);
  }
  if (keepContacts && n > 0 && PhysicsShapes::updateFixtures(c, pieces, n)) {
    ensureMass(holder);
    refreshProxies(holder);
    return;
  }
  for (b2Fixture* f : c.fixtures_) holder.DestroyFixture(f);
  c.fixtures_.clear();
  c.welded_ = false;
  PhysicsShapes::createFixtures(c, holder, pieces, n);  // the old fixtures' contacts ended: callers tell
  ensureMass(holder);
  refreshProxies(holder);
}

void PhysicsWorld::placeCollider(Collider& c) {
  if (ownerOf(c.object()) != c.owner_) {
    rehome_.push_back(&c);  // re-parented below another body (or away from one)
    return;
  }
  // Static geometry that the game moves about is not welded to its neighbours
  // (they would be rebuilt at every move); a move while a scene is set up is no
  // such move, nor is the placement at which the game said it came to rest.
  const bool resting = c.settled_ && c.transform().changeCount() == c.settledAt_;
  if (c.weldMember_ && steps_ > c.attachedStep_ && !resting) c.mobile_ = true;
  if (c.owner_) {
    reshape(c, true);  // moved relative to its body
    return;
  }
  const Transform& t = c.transform();
  const Vec3 p = t.position();
  const float angle = t.rotation() * kDegToRad;
  b2Body& body = *c.ownBody_;
  if (body.GetPosition() != b2Vec2(p.x, p.y) || body.GetAngle() != angle) {
    body.SetTransform(b2Vec2(p.x, p.y), angle);
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
    syncWeld(c);
  }
  const Vec2 scale = t.lossyScale();
  if (scale != c.placedScale_) {
    c.placedScale_ = scale;
    reshape(c, true);
  }
}

void PhysicsWorld::watch(Collider& c) {
  if (c.watched_) return;
  c.watched_ = true;
  c.slot_ = watched_.size();
  const Transform& t = c.transform();
  const Transform* ot = c.owner_ ? &c.owner_->transform() : nullptr;
  watched_.push_back({&c, &t, ot, t.changeCount(), ot ? ot->changeCount() : 0u});
  mirror(c.transform(), nullptr, &c);
}

void PhysicsWorld::unwatch(Collider& c) {
  if (!c.watched_) return;
  c.watched_ = false;
  unmirror(c.transform(), nullptr, &c);
  watched_[c.slot_] = watched_.back();
  watched_[c.slot_].collider->slot_ = c.slot_;
  watched_.pop_back();
}

void PhysicsWorld::adoptColliders(Body& body) {
  // Colliders below the new body that are in the world elsewhere (static, or on
  // a body further up) belong to it now.
  auto visit = [&](auto& self, const SceneObject& o) -> void {
    for (const auto& comp : o.components()) {
      auto* c = dynamic_cast<Collider*>(comp.get());
      if (c && c->state_ == Collider::State::Attached && c->owner_ != &body && ownerOf(o) == &body) rehome(*c);
    }
    for (const Transform* child : o.transform().children()) {
      const SceneObject& co = child->object();
      const Body* own = co.getComponent<Body>();
      if (own && own->body_) continue;  // it has a body of its own
      self(self, co);
    }
  };
  visit(visit, body.object());
}

}  // namespace ef

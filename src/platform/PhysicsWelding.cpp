// The physics world's welded static geometry: every solid box and polygon
// collider that does not move (no Body, or a static one) is part of one
// outline (see PhysicsWeld.hpp). Such a collider's fixtures are the one-sided
// edges of the outline that lie on its own surface, so contacts, tags and ray
// casts still name it. The outline is made again whenever one of them enters,
// leaves or changes, before the next step or query; an edge that only changed
// place or neighbours is changed in place, which keeps its contacts going.

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/Body.hpp"
#include "platform/Collider.hpp"
#include "platform/PhysicsShapes.hpp"
#include "platform/PhysicsWeld.hpp"
#include "platform/PhysicsWorld.hpp"

namespace ef {
bool PhysicsWorld::weldable(const Collider& c) const {
  if (c.state_ != Collider::State::Attached || c.trigger || c.mobile_) return false;
  const Collider::Shape shape = c.shape();
  if (shape != Collider::Shape::Box && shape != Collider::Shape::Polygon) return false;
  const b2Body* holder = c.ownBody_ ? c.ownBody_ : (c.owner_ ? c.owner_->body_ : nullptr);
  return holder && holder->GetType() == b2_staticBody;
}

void PhysicsWorld::syncWeld(Collider& c) {
  const bool want = weldable(c);
  if (want && !c.weldMember_) {
    c.weldMember_ = true;
    c.weldSlot_ = welds_.size();
    welds_.push_back(&c);
  } else if (!want && c.weldMember_) {
    leaveWeld(c);
    if (c.welded_) unweld(c);
    return;
  }
  if (want) weldDirty_ = true;
}

void PhysicsWorld::leaveWeld(Collider& c) {
  if (!c.weldMember_) return;
  c.weldMember_ = false;
  welds_[c.weldSlot_] = welds_.back();
  welds_[c.weldSlot_]->weldSlot_ = c.weldSlot_;
  welds_.pop_back();
  weldDirty_ = true;   // its neighbours get back the sides it covered
}

void PhysicsWorld::unweld(Collider& c) {
  b2Body& holder = c.ownBody_ ? *c.ownBody_ : *c.owner_->body_;
  for (b2Fixture* f : c.fixtures_) holder.DestroyFixture(f);
  c.fixtures_.clear();
  c.welded_ = false;
  std::vector<ShapeSpec> pieces;
  std::size_t n = 0;
  std::string error;
  if (PhysicsShapes::build(c, shapeFrameOf(c, c.owner_), pieces, n, error))
    PhysicsShapes::createFixtures(c, holder, pieces, n);
  ensureMass(holder);
  refreshProxies(holder);
}

void PhysicsWorld::reweld() {
  if (!weldDirty_) return;
  weldDirty_ = false;
  std::vector<WeldPiece> pieces;
  std::vector<ShapeSpec> shapes;
  for (std::size_t k = 0; k < welds_.size(); ++k) {
    const Collider& c = *welds_[k];
    const b2Body& holder = c.ownBody_ ? *c.ownBody_ : *c.owner_->body_;
    std::size_t n = 0;
    std::string error;
    if (!PhysicsShapes::build(c, shapeFrameOf(c, c.owner_), shapes, n, error)) continue;
    for (std::size_t i = 0; i < n; ++i) {
      if (shapes[i].kind != ShapeSpec::Kind::Polygon) continue;
      const b2PolygonShape& poly = shapes[i].polygon;
      WeldPiece& piece = pieces.emplace_back();
      piece.owner = k;
      for (int v = 0; v < poly.m_count; ++v) piece.points.push_back(b2Mul(holder.GetTransform(), poly.m_vertices[v]));
    }
  }
  const std::vector<WeldEdge> edges = PhysicsWeld::outline(pieces);
  std::vector<std::vector<const WeldEdge*>> mine(welds_.size());
  for (const WeldEdge& e : edges) mine[e.owner].push_back(&e);
  for (std::size_t k = 0; k < welds_.size(); ++k) fitEdges(*welds_[k], mine[k]);
}

void PhysicsWorld::fitEdges(Collider& c, const std::vector<const WeldEdge*>& edges) {
  b2Body& holder = c.ownBody_ ? *c.ownBody_ : *c.owner_->body_;
  const b2Transform xf = holder.GetTransform();
  auto local = [&xf](b2Vec2 w) { return b2MulT(xf, w); };
  if (c.welded_ && c.fixtures_.size() == edges.size()) {
    bool moved = false;
    for (std::size_t i = 0; i < edges.size(); ++i) {
      b2Fixture& f = *c.fixtures_[i];
      auto& shape = *static_cast<b2EdgeShape*>(f.GetShape());
      const WeldEdge& e = *edges[i];
      const b2Vec2 v1 = local(e.v1), v2 = local(e.v2);
      moved = moved || !(shape.m_vertex1 == v1) || !(shape.m_vertex2 == v2);
      shape.SetOneSided(local(e.v0), v1, v2, local(e.v3));
      f.SetFriction(c.friction);
      f.SetRestitution(c.bounciness);
    }
    if (moved) refreshProxies(holder);
    return;
  }
  for (b2Fixture* f : c.fixtures_) holder.DestroyFixture(f);   // ends their contacts
  c.fixtures_.clear();
  b2FixtureDef def;
  def.friction = c.friction;
  def.restitution = c.bounciness;
  def.density = 0;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  for (const WeldEdge* e : edges) {
    b2EdgeShape shape;
    shape.SetOneSided(local(e->v0), local(e->v1), local(e->v2), local(e->v3));
    def.shape = &shape;
    c.fixtures_.push_back(holder.CreateFixture(&def));
  }
  c.welded_ = true;
}

}  // namespace ef

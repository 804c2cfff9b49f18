// The physics world's welded static geometry: every solid box and polygon
// collider that does not move (no Body, or a static one) is part of one
// outline (see PhysicsWeld.hpp). Such a collider's fixtures are the one-sided
// edges of the outline that lie on its own surface, so contacts, tags and ray
// casts still name it. The outline is made again whenever one of them enters,
// leaves or changes, before the next step or query; an edge that only changed
// place or neighbours is changed in place, which keeps its contacts going.

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsShapes.hpp"
#include "platform/physics/PhysicsWeld.hpp"
#include "platform/physics/PhysicsWorld.hpp"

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
  weldDirty_ = true;  // its neighbours get back the sides it covered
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
  if (!c.welded_) {  // its own shapes until now
    for (b2Fixture* f : c.fixtures_) holder.DestroyFixture(f);
    c.fixtures_.clear();
  }
  // An edge that is still there keeps its fixture, and so the contacts on it
  // (a figure standing on a floor whose neighbour went away hears nothing);
  // the other old fixtures take the new edges' shapes in order, the rest go.
  const std::vector<b2Fixture*> old = std::move(c.fixtures_);
  std::vector<b2Fixture*> fitted(edges.size(), nullptr);
  std::vector<bool> kept(old.size(), false);
  auto sameSide = [&](const b2Fixture* f, const WeldEdge& e) {
    const auto& shape = *static_cast<const b2EdgeShape*>(f->GetShape());
    return b2DistanceSquared(shape.m_vertex1, local(e.v1)) < 1e-10f &&
           b2DistanceSquared(shape.m_vertex2, local(e.v2)) < 1e-10f;
  };
  for (std::size_t i = 0; i < edges.size(); ++i)
    for (std::size_t k = 0; k < old.size(); ++k)
      if (!kept[k] && sameSide(old[k], *edges[i])) {
        fitted[i] = old[k];
        kept[k] = true;
        break;
      }
  std::size_t spare = 0;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    if (fitted[i]) continue;
    while (spare < old.size() && kept[spare]) ++spare;
    if (spare < old.size()) {
      fitted[i] = old[spare];
      kept[spare] = true;
    }
  }
  for (std::size_t k = 0; k < old.size(); ++k)
    if (!kept[k]) holder.DestroyFixture(old[k]);  // ends its contacts
  b2FixtureDef def;
  def.friction = c.friction;
  def.restitution = c.bounciness;
  def.density = 0;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  bool moved = false;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const WeldEdge& e = *edges[i];
    const b2Vec2 v1 = local(e.v1), v2 = local(e.v2);
    if (b2Fixture* f = fitted[i]) {
      auto& shape = *static_cast<b2EdgeShape*>(f->GetShape());
      moved = moved || !(shape.m_vertex1 == v1) || !(shape.m_vertex2 == v2);
      shape.SetOneSided(local(e.v0), v1, v2, local(e.v3));
      f->SetFriction(c.friction);
      f->SetRestitution(c.bounciness);
      continue;
    }
    b2EdgeShape shape;
    shape.SetOneSided(local(e.v0), v1, v2, local(e.v3));
    def.shape = &shape;
    fitted[i] = holder.CreateFixture(&def);
  }
  if (moved) refreshProxies(holder);
  c.fixtures_ = std::move(fitted);
  c.welded_ = true;
}

}  // namespace ef

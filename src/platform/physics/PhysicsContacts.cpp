#include "platform/physics/PhysicsContacts.hpp"

#include <algorithm>
#include <functional>

#include "platform/core/SceneObject.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsShapes.hpp"

namespace ef {
namespace {

enum Kind { kBegin, kStay, kEnd };

// Of a two-point contact with an edge of the welded static outline, the point
// that lies at the edge's end where the outline turns inward (the foot of a
// slope, the base of a step), or -1. There the next surface carries the body,
// and it has that part of the touch in its own contact; told here as well, the
// point would make the foot of a slope look like a step (two points at
// different heights). A body's own corner against a wall is no such point.
int pointAtHollowJoint(const b2Manifold& m, const b2Vec2 (&v)[4]) {
  const bool hollowStart = b2Cross(v[1] - v[0], v[2] - v[1]) < 0;
  const bool hollowEnd = b2Cross(v[2] - v[1], v[3] - v[2]) < 0;
  if (!hollowStart && !hollowEnd) return -1;
  for (int i = 0; i < m.pointCount; ++i) {
    const b2ManifoldPoint& p = m.points[i];
    int vertex = -1;  // 0: the edge's start, 1: its end
    if (m.type == b2Manifold::e_faceA) {
      // The edge is the reference face: a point made by clipping at one of its ends.
      if (p.id.cf.typeA == b2ContactFeature::e_vertex) vertex = p.id.cf.indexA;
    } else if (m.type == b2Manifold::e_faceB) {
      // The body's face is the reference: the edge's own end points, in the edge's frame.
      if (p.localPoint == v[1]) vertex = 0;
      if (p.localPoint == v[2]) vertex = 1;
    }
    if ((vertex == 0 && hollowStart) || (vertex == 1 && hollowEnd)) return i;
  }
  return -1;
}

constexpr unsigned kContactHooks[] = {Hooks::ContactBegin, Hooks::ContactStay, Hooks::ContactEnd};
constexpr unsigned kTriggerHooks[] = {Hooks::TriggerEnter, Hooks::TriggerStay, Hooks::TriggerExit};

/// Calls `f` on every active, enabled component of `o` that has `hook`, unless
/// the object is hidden or going.
template <class F>
void sendTo(SceneObject& o, unsigned hook, F&& f) {
  if (!o.hasHook(hook) || !o.activeInScene() || o.isBeingDestroyed()) return;
  const auto& list = o.contactListeners();
  for (std::size_t i = 0; i < list.size(); ++i) {  // a handler may add components or hide the object
    Component& c = *list[i];
    if (c.hasHook(hook) && c.enabled() && o.activeInScene()) f(c);
  }
}

template <int kind>
void sendCollision(SceneObject& o, const Collision& col) {
  sendTo(o, kContactHooks[kind], [&](Component& c) {
    if constexpr (kind == kBegin)
      c.onContactBegin(col);
    else if constexpr (kind == kStay)
      c.onContactStay(col);
    else
      c.onContactEnd(col);
  });
}

template <int kind>
void sendHit(SceneObject& o, const TriggerHit& hit) {
  sendTo(o, kTriggerHooks[kind], [&](Component& c) {
    if constexpr (kind == kBegin)
      c.onTriggerEnter(hit);
    else if constexpr (kind == kStay)
      c.onTriggerStay(hit);
    else
      c.onTriggerExit(hit);
  });
}

}  // namespace

std::size_t PhysicsContacts::KeyHash::operator()(const Key& k) const {
  std::uint64_t h = reinterpret_cast<std::uintptr_t>(k.lo) * 0x9E3779B97F4A7C15ull;
  h ^= reinterpret_cast<std::uintptr_t>(k.hi) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
  return static_cast<std::size_t>(h ^ (h >> 31) ^ (k.sensor ? 0x5bd1e995u : 0u));
}

PhysicsContacts::PhysicsContacts() {
  collision_.points.list_.reserve(b2_maxManifoldPoints);
  events_.reserve(64);
  stays_.reserve(64);
}

PhysicsContacts::Key PhysicsContacts::keyOf(b2Contact* c, SceneObject*& a, SceneObject*& b, Collider*& ca,
                                            Collider*& cb) {
  b2Fixture* fa = c->GetFixtureA();
  b2Fixture* fb = c->GetFixtureB();
  ca = colliderOf(fa);
  cb = colliderOf(fb);
  a = &ca->object();
  b = &cb->object();
  const bool sensor = fa->IsSensor() || fb->IsSensor();
  return std::less<const SceneObject*>()(a, b) ? Key{a, b, sensor} : Key{b, a, sensor};
}

bool PhysicsContacts::staysHeard(const Key& k) {
  const unsigned hook = k.sensor ? Hooks::TriggerStay : Hooks::ContactStay;
  return k.lo->hasHook(hook) || k.hi->hasHook(hook);
}

void PhysicsContacts::BeginContact(b2Contact* c) {
  SceneObject *a, *b;
  Collider *ca, *cb;
  const Key k = keyOf(c, a, b, ca, cb);
  if (a == b) return;  // two bodies of one object do not make a pair
  auto [it, inserted] = index_.try_emplace(k, 0u);
  if (inserted) {
    std::uint32_t idx;
    if (!free_.empty()) {
      idx = free_.back();
      free_.pop_back();
    } else {
      idx = static_cast<std::uint32_t>(pairs_.size());
      pairs_.emplace_back();
    }
    it->second = idx;
    Pair& p = pairs_[idx];
    p.key = k;
    ++p.serial;
    p.activeIndex = active_.size();
    p.touching.clear();
    active_.push_back({idx, p.serial, step, {c->GetFixtureA()->GetBody(), c->GetFixtureB()->GetBody()}, staysHeard(k)});
    heardStale_ |= active_.back().heard;
    events_.push_back({true, k.sensor, idx, p.serial, {ObjectRef(a), ObjectRef(b)}, {ca, cb}});
  }
  pairs_[it->second].touching.push_back(c);
}

void PhysicsContacts::EndContact(b2Contact* c) {
  SceneObject *a, *b;
  Collider *ca, *cb;
  const Key k = keyOf(c, a, b, ca, cb);
  if (a == b) return;
  auto it = index_.find(k);
  if (it == index_.end()) return;
  const std::uint32_t idx = it->second;
  Pair& p = pairs_[idx];
  auto pos = std::find(p.touching.begin(), p.touching.end(), c);
  if (pos == p.touching.end()) return;
  p.touching.erase(pos);
  if (!p.touching.empty()) return;
  events_.push_back({false, k.sensor, idx, p.serial, {ObjectRef(a), ObjectRef(b)}, {ca, cb}});
  index_.erase(it);
  const Active last = active_.back();
  active_[p.activeIndex] = last;
  pairs_[last.pair].activeIndex = p.activeIndex;
  active_.pop_back();
  heardStale_ = true;
  ++p.serial;
  free_.push_back(idx);
}

void PhysicsContacts::PreSolve(b2Contact* c, const b2Manifold*) {
  if (sweepers.empty()) return;
  // Comparing with the swept bodies reads nothing beyond the contact. There are
  // seldom more than the two characters; a longer list is sorted.
  const b2Body* a = c->GetFixtureA()->GetBody();
  const b2Body* b = c->GetFixtureB()->GetBody();
  bool swept = false;
  if (sweepers.size() <= 4) {
    for (const b2Body* s : sweepers) swept |= (s == a) | (s == b);
  } else {
    const auto has = [this](const b2Body* body) {
      return std::binary_search(sweepers.begin(), sweepers.end(), body, std::less<const b2Body*>());
    };
    swept = has(a) || has(b);
  }
  if (swept) {
    c->SetFriction(0);
    c->SetRestitution(0);
  }
}

void PhysicsContacts::deliver(bool stays, std::uint64_t structure) {
  if (delivering_) return;
  delivering_ = true;
  drain();
  if (stays) {
    if (structure != structure_) {
      // Components were added: an object of a pair may hear stays now.
      structure_ = structure;
      for (Active& a : active_) a.heard = staysHeard(pairs_[a.pair].key);
      heardStale_ = true;
    }
    if (heardStale_) {
      heardStale_ = false;
      heardActive_.clear();
      for (std::size_t i = 0; i < active_.size(); ++i)
        if (active_[i].heard) heardActive_.push_back(static_cast<std::uint32_t>(i));
    }
    // A stay nobody hears is not made; a component added by a handler below
    // hears stays from the next step on.
    stays_.clear();
    for (const std::uint32_t i : heardActive_) {
      const Active& a = active_[i];
      if (a.began < step && (a.bodies[0]->IsAwake() || a.bodies[1]->IsAwake())) stays_.emplace_back(a.pair, a.serial);
    }
    for (std::size_t i = 0; i < stays_.size(); ++i) {
      const auto [idx, serial] = stays_[i];
      const Pair& p = pairs_[idx];
      if (p.serial != serial || p.touching.empty()) continue;  // ended by an earlier handler
      if (p.key.sensor)
        sendTrigger<kStay>(p.touching.front());
      else
        sendContact<kStay>(representative(p));
    }
    drain();
  }
  delivering_ = false;
}

void PhysicsContacts::drain() {
  for (std::size_t i = 0; i < events_.size(); ++i) {  // handlers may queue more
    const Event e = events_[i];
    handle(e);
  }
  events_.clear();
}

void PhysicsContacts::handle(const Event& e) {
  if (!e.begin) {
    auto s = std::find(skipped_.begin(), skipped_.end(), std::make_pair(e.pair, e.serial));
    if (s != skipped_.end()) {
      skipped_.erase(s);
      return;
    }
    sendEnd(e);
    return;
  }
  const Pair& p = pairs_[e.pair];
  if (p.serial != e.serial || p.touching.empty()) {
    // It ended again before it could be told: say neither.
    skipped_.emplace_back(e.pair, e.serial);
    return;
  }
  if (e.sensor)
    sendTrigger<kBegin>(p.touching.front());
  else
    sendContact<kBegin>(representative(p));
}

b2Contact* PhysicsContacts::representative(const Pair& p) const {
  b2Contact* best = p.touching.front();
  for (b2Contact* c : p.touching)
    if (c->GetManifold()->pointCount > best->GetManifold()->pointCount) best = c;
  return best;
}

void ContactPoints::fill() const {
  PhysicsContacts::fillPoints(*static_cast<const PhysicsContacts::Shot*>(source_), flip_, list_);
  source_ = nullptr;
}

void PhysicsContacts::fillPoints(const Shot& shot, bool flip, std::vector<ContactPoint>& out) {
  out.clear();
  const b2Manifold& m = shot.manifold;
  const int n = m.pointCount;
  if (n == 0) return;
  b2WorldManifold wm;
  wm.Initialize(&m, shot.xfA, shot.radiusA, shot.xfB, shot.radiusB);
  // Box2D's normal points from A to B; A hears it pointing from B towards itself.
  const Vec2 normal = flip ? axisSnapped(wm.normal) : -axisSnapped(wm.normal);
  int skip = n == 2 && shot.oneSidedEdge ? pointAtHollowJoint(m, shot.edge) : -1;
  // Two points closer than Box2D's slop are one touch: a body whose side is a
  // hair from an edge's end gets a clipped second point there, off from the
  // first in the last bits, which would read as two points at different heights.
  if (n == 2 && skip < 0 && b2DistanceSquared(wm.points[0], wm.points[1]) < b2_linearSlop * b2_linearSlop) skip = 1;
  for (int i = 0; i < n; ++i)
    if (i != skip) out.push_back({Vec2(wm.points[i].x, wm.points[i].y), normal, wm.separations[i]});
}

template <int kind>
void PhysicsContacts::sendContact(b2Contact* rep) {
  b2Fixture* fa = rep->GetFixtureA();
  b2Fixture* fb = rep->GetFixtureB();
  Collider* ca = colliderOf(fa);
  Collider* cb = colliderOf(fb);
  SceneObject& a = ca->object();
  SceneObject& b = cb->object();
  // The points are worked out only if a listener reads them (see ContactPoints).
  Shot& shot = shot_;
  shot.manifold = *rep->GetManifold();
  shot.xfA = fa->GetBody()->GetTransform();
  shot.xfB = fb->GetBody()->GetTransform();
  shot.radiusA = fa->GetShape()->m_radius;
  shot.radiusB = fb->GetShape()->m_radius;
  shot.oneSidedEdge = false;
  if (shot.manifold.pointCount == 2 && fa->GetType() == b2Shape::e_edge) {
    // An edge is always the first shape of its contacts.
    const auto& e = *static_cast<const b2EdgeShape*>(fa->GetShape());
    shot.oneSidedEdge = e.m_oneSided;
    shot.edge[0] = e.m_vertex0;
    shot.edge[1] = e.m_vertex1;
    shot.edge[2] = e.m_vertex2;
    shot.edge[3] = e.m_vertex3;
  }
  Collision& col = collision_;
  col.points.list_.clear();
  col.points.source_ = &shot;
  col.points.flip_ = false;
  col.enabled = rep->IsEnabled();
  col.other = &b;
  col.otherCollider = cb;
  col.collider = ca;
  sendCollision<kind>(a, col);
  if (col.points.source_)
    col.points.flip_ = true;
  else
    for (ContactPoint& pt : col.points.list_) pt.normal = -pt.normal;
  col.other = &a;
  col.otherCollider = ca;
  col.collider = cb;
  sendCollision<kind>(b, col);
  col.points.source_ = nullptr;
}

template <int kind>
void PhysicsContacts::sendTrigger(b2Contact* rep) {
  Collider* ca = colliderOf(rep->GetFixtureA());
  Collider* cb = colliderOf(rep->GetFixtureB());
  SceneObject& a = ca->object();
  SceneObject& b = cb->object();
  sendHit<kind>(a, TriggerHit{&b, cb, ca});
  sendHit<kind>(b, TriggerHit{&a, ca, cb});
}

void PhysicsContacts::sendEnd(const Event& e) {
  SceneObject* a = e.objects[0].get();
  SceneObject* b = e.objects[1].get();
  Collider* ca = a ? e.colliders[0] : nullptr;
  Collider* cb = b ? e.colliders[1] : nullptr;
  if (e.sensor) {
    if (a) sendHit<kEnd>(*a, TriggerHit{b, cb, ca});
    if (b) sendHit<kEnd>(*b, TriggerHit{a, ca, cb});
    return;
  }
  Collision& col = collision_;
  col.points.list_.clear();
  col.points.source_ = nullptr;
  col.enabled = true;
  if (a) {
    col.other = b;
    col.otherCollider = cb;
    col.collider = ca;
    sendCollision<kEnd>(*a, col);
  }
  if (b) {
    col.other = a;
    col.otherCollider = ca;
    col.collider = cb;
    sendCollision<kEnd>(*b, col);
  }
}

}  // namespace ef

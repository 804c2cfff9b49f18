// The physics world's bodies: making and removing them, carrying the game's
// moves into Box2D before a step and Box2D's placements back afterwards.

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "platform/core/SceneObject.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsContacts.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace ef {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

b2BodyType toB2(Body::Type t) {
  switch (t) {
    case Body::Type::Static: return b2_staticBody;
    case Body::Type::Kinematic: return b2_kinematicBody;
    case Body::Type::Dynamic: break;
  }
  return b2_dynamicBody;
}

// Bodies resting on a static body do not notice when it moves unless woken.
void wakeTouching(b2Body& body) {
  for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

}  // namespace

void PhysicsWorld::ensureMass(b2Body& body) {
  // Box2D gives a dynamic body without massive shapes no mass, and such a body
  // ignores gravity; ours weigh 1 then, as a unit square would.
  if (body.GetType() != b2_dynamicBody || body.GetMass() > 0) return;
  b2MassData m;
  m.mass = 1;
  m.center.SetZero();
  m.I = 1.0f / 6.0f;
  body.SetMassData(&m);
}

void PhysicsWorld::addBody(Body& b) {
  Transform& t = b.transform();
  const Vec3 p = t.position();
  b2BodyDef def;
  def.type = toB2(b.type_);
  def.position.Set(p.x, p.y);
  def.angle = t.rotation() * kDegToRad;
  def.fixedRotation = b.fixedRotation_;
  def.gravityScale = b.gravityScale_;
  def.allowSleep = b.canSleep_;
  def.linearVelocity.Set(b.pendingVelocity_.x, b.pendingVelocity_.y);
  def.angularVelocity = b.pendingAngular_ * kDegToRad;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  b.body_ = world_->CreateBody(&def);
  ensureMass(*b.body_);
  b.scale_ = t.lossyScale();
  b.appliedType_ = b.type_;
  b.appliedFixedRotation_ = b.fixedRotation_;
  b.appliedGravityScale_ = b.gravityScale_;
  b.appliedCanSleep_ = b.canSleep_;
  b.slot_ = bodies_.size();
  mirror(t, &b, nullptr);
  bodies_.push_back({&b, &t, t.changeCount(), {p.x, p.y}, def.angle, false, steps_});
  // Awake at first (it is written back after its first step), unless static.
  const bool moving = b.type_ != Body::Type::Static;
  motions_.push_back({b.body_, moving, false, moving});
  adoptColliders(b);
  flushEvents();
}

void PhysicsWorld::removeBody(Body& b) {
  // Its colliders leave it first (ending their contacts); those still switched
  // on find their new place (a Body above, or static) before the next step.
  const std::vector<Collider*> mine = b.colliders_;
  for (Collider* c : mine) {
    detach(*c);
    if (c->isActiveAndEnabled()) {
      c->state_ = Collider::State::Pending;
      pending_.push_back(c);
    }
  }
  b.colliders_.clear();
  const b2Vec2 v = b.body_->GetLinearVelocity();
  b.pendingVelocity_ = {v.x, v.y};
  b.pendingAngular_ = b.body_->GetAngularVelocity() * kRadToDeg;
  world_->DestroyBody(b.body_);  // its joints say goodbye
  b.body_ = nullptr;
  unmirror(b.transform(), &b, nullptr);
  bodies_[b.slot_] = bodies_.back();
  bodies_[b.slot_].body->slot_ = b.slot_;
  bodies_.pop_back();
  motions_[b.slot_] = motions_.back();
  motions_.pop_back();
  flushEvents();
}

void PhysicsWorld::bodySettingsChanged(Body& b) {
  bodies_[b.slot_].settingsChanged = true;
  settingsPending_ = true;
}

void PhysicsWorld::applySettings(Body& b) {
  b2Body& body = *b.body_;
  if (b.type_ != b.appliedType_) {
    body.SetType(toB2(b.type_));  // ends the body's contacts; they begin again of the new kind
    b.appliedType_ = b.type_;
    motions_[b.slot_].moving = b.type_ != Body::Type::Static;
    ensureMass(body);
    for (Collider* c : b.colliders_) syncWeld(*c);  // static geometry is welded, other is not
    ensureMass(body);
  }
  if (b.fixedRotation_ != b.appliedFixedRotation_) {
    body.SetFixedRotation(b.fixedRotation_);
    b.appliedFixedRotation_ = b.fixedRotation_;
  }
  if (std::bit_cast<std::uint32_t>(b.gravityScale_) != std::bit_cast<std::uint32_t>(b.appliedGravityScale_)) {
    body.SetGravityScale(b.gravityScale_);
    b.appliedGravityScale_ = b.gravityScale_;
  }
  if (b.canSleep_ != b.appliedCanSleep_) {
    body.SetSleepingAllowed(b.canSleep_);
    b.appliedCanSleep_ = b.canSleep_;
  }
}

void PhysicsWorld::placeBody(BodyEntry& e, bool query, float seconds) {
  Body& b = *e.body;
  Motion& m = motions_[b.slot_];
  const Transform& t = *e.transform;
  b2Body& body = *b.body_;
  const Vec2 scale = t.lossyScale();
  if (scale != b.scale_) {
    b.scale_ = scale;
    for (Collider* c : b.colliders_) reshape(*c, true);
  }
  const Vec3 p3 = t.position();
  const Vec2 p{p3.x, p3.y};
  const float angle = t.rotation() * kDegToRad;
  const b2Vec2 last(e.last.x, e.last.y);
  // Degrees and radians do not convert back exactly: a turn this small is no turn.
  const bool turned = std::abs(angle - e.lastAngle) > 1e-5f;
  if (p == e.last && !turned) {
    // Moved and back (or only re-parented): nothing to do, unless a query put it elsewhere.
    if (body.GetPosition() != last) body.SetTransform(last, e.lastAngle);
    if (!query) e.kept = t.changeCount();
    return;
  }
  const Vec2 delta = p - e.last;
  // A body that has not been stepped yet is still being set up: it is placed.
  const bool sweepable = m.moving && !turned && delta.length() <= maxSweep && e.born < steps_;
  if (query && sweepable) {
    // A query sees the body where the game put it; the next step still sweeps from where it was.
    body.SetTransform(b2Vec2(p.x, p.y), e.lastAngle);
    return;
  }
  e.kept = t.changeCount();
  if (!sweepable || !(seconds > 0)) {
    body.SetTransform(b2Vec2(p.x, p.y), angle);
    body.SetAwake(true);
    if (!m.moving) {
      wakeTouching(body);
      // A static body that the game moves about leaves the weld (see placeCollider).
      for (Collider* c : b.colliders_) {
        const bool resting = c->settled_ && c->transform().changeCount() == c->settledAt_;
        if (c->weldMember_ && steps_ > e.born && !resting) c->mobile_ = true;
        syncWeld(*c);
      }
    }
    e.last = p;
    e.lastAngle = angle;
    return;
  }
  // The solver carries the body over the distance in this step, so it collides on the way.
  if (body.GetPosition() != last) body.SetTransform(last, e.lastAngle);
  const b2Vec2 v = body.GetLinearVelocity();
  const b2Vec2 sweep(delta.x / seconds, delta.y / seconds);
  sweeps_.push_back({&b, sweep.x, sweep.y, v.x, v.y});
  m.swept = true;  // its transform holds the written place until the step's outcome is written back
  body.SetLinearVelocity(v + sweep);
  body.SetAwake(true);
}

void PhysicsWorld::placeNow(Body& b) {
  BodyEntry& e = bodies_[b.slot_];
  const Transform& t = *e.transform;
  const Vec3 p = t.position();
  const float angle = t.rotation() * kDegToRad;
  b.body_->SetTransform(b2Vec2(p.x, p.y), angle);
  b.body_->SetAwake(true);
  if (!motions_[b.slot_].moving) wakeTouching(*b.body_);
  // What the step sees is a body already where its transform says: no sweep.
  e.last = {p.x, p.y};
  e.lastAngle = angle;
  e.kept = t.changeCount();
}

void PhysicsWorld::endSweeps(float seconds) {
  for (const Sweep& s : sweeps_) {
    Body& b = *s.body;
    if (!b.body_) continue;  // switched off by a handler meanwhile
    b2Body& body = *b.body_;
    if (b.appliedType_ == Body::Type::Kinematic)
      body.SetLinearVelocity(b2Vec2(s.vx, s.vy));
    else
      settleSweep(body, s, seconds);
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) {
      e->contact->ResetFriction();
      e->contact->ResetRestitution();
    }
  }
  sweeps_.clear();
}

// A written position must leave the body's velocity as physics would have it.
// The step ran with the sweep's velocity added and friction off, so:
//   1. the sweep's velocity comes off again;
//   2. what contacts did to stop the sweep comes off too. Without bounciness a
//      contact leaves a body at most as fast away from the surface as the body's
//      own velocity (before the sweep, plus gravity) or the other side's motion
//      takes it, so anything beyond that along a touching normal is a push-back
//      the sweep caused (a wall, a pushed box, the foot of a slope, or the floor
//      bearing what a tilted obstacle pushed down) and is removed; a body that
//      jumps off a surface keeps its speed;
//   3. friction on the ground acts as it would have: along each ground surface
//      (one that holds the body up against gravity) the velocity loses up to
//      friction x the surface's push in this step, so a figure that lands on a
//      slope, or walks on one, gathers no slide. (Riders are carried by their
//      parent's moves, not by their velocity: the ground's own motion does not count.)
// What remains is the step's own doing: gravity in free fall, impacts, pushes.
void PhysicsWorld::settleSweep(b2Body& body, const Sweep& s, float seconds) const {
  b2Vec2 v = body.GetLinearVelocity() - b2Vec2(s.sx, s.sy);
  const b2Vec2 g = body.GetGravityScale() * world_->GetGravity();
  const b2Vec2 own = b2Vec2(s.vx, s.vy) + seconds * g;  // the body's velocity with no contact and no sweep
  const float invMass = body.GetMass() > 0 ? 1 / body.GetMass() : 0;
  struct Touch {
    b2Vec2 n;     // normal into this body
    float most;   // the speed away from the surface that is the body's own (or the surface's)
    float least;  // the surface's own speed along n: the body moves no slower away from it
    float given;  // speed the contact's impulse gave along n in the step
    float taken;  // push-back taken off along n
    float friction;
    bool ground;  // holds the body up: no steeper than 60 degrees (a wall, or a box
                  // pressed against one, is no ground even when it leans a little)
  };
  Touch touches[8];
  int count = 0;
  for (b2ContactEdge* e = body.GetContactList(); e && count < 8; e = e->next) {
    b2Contact& c = *e->contact;
    if (!c.IsTouching() || !c.IsEnabled() || c.GetFixtureA()->IsSensor() || c.GetFixtureB()->IsSensor()) continue;
    b2WorldManifold wm;
    c.GetWorldManifold(&wm);
    const bool isA = c.GetFixtureA()->GetBody() == &body;
    Touch& t = touches[count++];
    t.n = isA ? -wm.normal : wm.normal;
    const b2Body& other = *(isA ? c.GetFixtureB() : c.GetFixtureA())->GetBody();
    t.least = b2Dot(other.GetLinearVelocityFromWorldPoint(wm.points[0]), t.n);
    t.most = std::max({b2Dot(own, t.n), t.least, 0.0f});
    const b2Manifold& m = *c.GetManifold();
    t.given = 0;
    for (int i = 0; i < m.pointCount; ++i) t.given += m.points[i].normalImpulse;
    t.given *= invMass;
    t.taken = 0;
    t.friction = b2MixFriction(c.GetFixtureA()->GetFriction(), c.GetFixtureB()->GetFriction());
    t.ground = -b2Dot(g, t.n) >= 0.5f * g.Length();
  }
  // 2. Several surfaces may share the push-back (a slope's foot and the floor
  // beyond it): what is taken off along one may be given back along another, as
  // a solver would, so that the outcome does not depend on their order.
  for (int round = 0; round < 8 && count > 0; ++round)
    for (int i = 0; i < count; ++i) {
      Touch& t = touches[i];
      const float cut = std::max(b2Dot(v, t.n) - t.most, -t.taken);
      v -= cut * t.n;
      t.taken += cut;
    }
  // 2b. Nor does the body keep a speed into a surface it touches: the surface
  // stopped it there, as it would have stopped the body's own motion without
  // the move (an updraft's lift written on a character that has come back down
  // on the floor would otherwise leave it a fall speed that the floor swallows
  // at every step, and it would never rise again).
  for (int i = 0; i < count; ++i) {
    const Touch& t = touches[i];
    const float into = b2Dot(v, t.n) - t.least;
    if (into < 0) v -= into * t.n;
  }
  // 3. The ground's push in the step is its impulse, or what it stopped of the
  // sweep (a contact just made has no impulse stored yet).
  for (int i = 0; i < count; ++i) {
    const Touch& t = touches[i];
    if (!t.ground) continue;
    const float grip = t.friction * std::max(t.given, t.taken);
    const b2Vec2 along(t.n.y, -t.n.x);
    v -= std::clamp(b2Dot(v, along), -grip, grip) * along;
  }
  body.SetLinearVelocity(v);
}

// Inlined into the write-back, which calls it for every body that moved.
inline void PhysicsWorld::writeBody(BodyEntry& e, const b2Body& body, bool force) {
  Transform& t = *e.transform;
  const b2Vec2 p = body.GetPosition();
  const float angle = body.GetAngle();
  // Carried along by a parent written just now, or still at the place the game wrote.
  const bool moved = force || t.changeCount() != e.kept;
  const bool turned = angle != e.lastAngle || moved;
  const bool shifted = p.x != e.last.x || p.y != e.last.y || moved;
  if (turned && shifted)
    t.setPlacement(Vec3(p.x, p.y, t.position().z), angle * kRadToDeg);
  else if (turned)
    t.setRotation(angle * kRadToDeg);
  else if (shifted)
    t.setPosition(Vec3(p.x, p.y, t.position().z));
  e.last = {p.x, p.y};
  e.lastAngle = angle;
  e.kept = t.changeCount();
  if (!t.children().empty()) wroteParents_ = true;
}

void PhysicsWorld::writeBack() {
  // The placements written here are the world's own: no step needs to look at them again.
  changes_.paused = true;
  wroteParents_ = false;
  // Writing transforms adds and removes no bodies.
  Motion* const first = motions_.data();
  Motion* const end = first + motions_.size();
  for (Motion* m = first; m != end; ++m) {
    const b2Body& body = *m->physics;
    const bool awake = body.IsAwake();
    // Box2D moves only awake bodies, and one that falls asleep does so at the end
    // of a step it moved in: a body asleep before and after the step is where it was.
    // (Most are asleep: that is looked at first.)
    if (!awake && !m->awake && !m->swept) continue;
    if (!m->moving) continue;
    const bool swept = m->swept;
    m->awake = awake;
    m->swept = false;
    BodyEntry& e = bodies_[m - first];
    const b2Vec2& p = body.GetPosition();
    if (!swept && p.x == e.last.x && p.y == e.last.y && body.GetAngle() == e.lastAngle) continue;
    writeBody(e, body, swept);
  }
  // A body written after one below it moved that one along: put those back
  // where physics has them (parents settle first, so a few rounds suffice).
  for (int round = 0; wroteParents_ && round < 8; ++round) {
    wroteParents_ = false;
    for (std::size_t i = 0; i < bodies_.size(); ++i)
      if (motions_[i].moving && bodies_[i].transform->changeCount() != bodies_[i].kept)
        writeBody(bodies_[i], *motions_[i].physics, false);
  }
  changes_.paused = false;
}

}  // namespace ef

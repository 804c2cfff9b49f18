/*
 * Holds a collider's shape and settings and reports their changes to PhysicsWorld, which owns the
 * fixtures. The shape calls work alike: check the input, store it, then call changed(), which has
 * an attached collider reshaped and the resulting events delivered. Refused input is logged before
 * any member is written, so the old shape stays whole. Outside the world the calls only store.
 */
#include "platform/physics/Collider.hpp"

#include <cmath>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/PhysicsShapes.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace ef {
namespace {

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

// Scene settings alone can describe only a box or a circle; capsules, polygons and chains need
// their set calls.
EF_REGISTER_COMPONENT(Collider) {
  c.setting("trigger", &Collider::trigger, Need::Optional);
  c.setting("friction", &Collider::friction, Need::Optional, SettingRange::atLeast(0));
  c.setting("density", &Collider::density, Need::Optional, SettingRange::atLeast(0));
  c.setting("bounciness", &Collider::bounciness, Need::Optional, SettingRange::between(0, 1));
  c.setting("size", &Collider::size, Need::Optional, SettingRange::positive());
  c.setting("offset", &Collider::offset, Need::Optional);
  c.setting("radius", &Collider::radius, Need::Optional, SettingRange::atLeast(0));  // 0: a box
}

// Only the description is copied. World, state, fixtures and weld flags start at their defaults,
// so the copy has to enter the world itself.
Collider::Collider(const Collider& other)
    : Component(other),
      trigger(other.trigger),
      friction(other.friction),
      density(other.density),
      bounciness(other.bounciness),
      size(other.size),
      offset(other.offset),
      radius(other.radius),
      shapeSet_(other.shapeSet_),
      shape_(other.shape_),
      points_(other.points_),
      pieces_(other.pieces_),
      loop_(other.loop_) {}

Collider::~Collider() {
  if (world_ && state_ != State::Off) world_->removeCollider(*this);
}

void Collider::onEnable() {
  world_ = engine().system<PhysicsWorld>();
  if (world_) world_->addCollider(*this);
}

void Collider::onDisable() {
  if (world_) world_->removeCollider(*this);
}

Collider::Shape Collider::shape() const {
  // A set call outranks the radius: after setBox the shape stays a box even if `radius` is 3.
  if (shapeSet_) return shape_;
  return radius > 0 ? Shape::Circle : Shape::Box;
}

void Collider::settle() {
  mobile_ = false;
  settled_ = true;
  // The change count marks this placement, so that a later move can be told from it. The flags are
  // set before syncWeld, which is handed nothing but the collider.
  settledAt_ = transform().changeCount();
  if (world_ && state_ == State::Attached) world_->syncWeld(*this);
}

void Collider::changed(bool keepContacts) {
  // A changed shape may be reported anew if it turns out bad.
  reportedBadShape_ = false;
  if (world_ && state_ == State::Attached) {
    world_->reshape(*this, keepContacts);
    world_->flushEvents();
  }
}

void Collider::setBox(Vec2 s, Vec2 o) {
  // Written as a negated "greater than", so NaN fails as well. Infinity would pass that test,
  // hence finite().
  if (!(s.x > 0 && s.y > 0) || !finite(s) || !finite(o)) {
    Log::error("Collider on '" + object().name() + "': a box needs a positive size");
    return;
  }
  shapeSet_ = true;
  shape_ = Shape::Box;
  size = s;
  offset = o;
  changed(true);
}

void Collider::setCircle(float r, Vec2 o) {
  if (!(r > 0) || !std::isfinite(r) || !finite(o)) {
    Log::error("Collider on '" + object().name() + "': a circle needs a positive radius");
    return;
  }
  shapeSet_ = true;
  shape_ = Shape::Circle;
  radius = r;
  offset = o;
  changed(true);
}

void Collider::setCapsule(Vec2 s, Vec2 o) {
  if (!(s.x > 0 && s.y > 0) || !finite(s) || !finite(o)) {
    Log::error("Collider on '" + object().name() + "': a capsule needs a positive size");
    return;
  }
  shapeSet_ = true;
  shape_ = Shape::Capsule;
  size = s;
  offset = o;
  changed(true);
}

void Collider::setPolygon(std::vector<Vec2> points) {
  std::vector<std::vector<Vec2>> pieces;
  // Splits into a local list and reads `points` before they are moved from below; an empty error
  // text means success.
  if (std::string error = PhysicsShapes::split(points, pieces); !error.empty()) {
    Log::error("Collider on '" + object().name() + "': " + error);
    return;
  }
  shapeSet_ = true;
  shape_ = Shape::Polygon;
  points_ = std::move(points);
  pieces_ = std::move(pieces);
  // A polygon's outline is always closed, and this also overwrites what an earlier open chain
  // left.
  loop_ = true;
  changed(true);
}

void Collider::setChain(std::vector<Vec2> points, bool loop) {
  std::size_t distinct = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!finite(points[i])) {
      Log::error("Collider on '" + object().name() + "': an edge chain point is not a number");
      return;
    }
    // A point counts when it differs from the one before it: (0,0), (0,0), (1,0) counts 2, enough
    // for an open chain but not for a loop, which needs 3.
    if (i == 0 || distance(points[i], points[i - 1]) > 0) ++distinct;
  }
  const std::size_t need = loop ? 3 : 2;
  if (distinct < need) {
    Log::error("Collider on '" + object().name() + "': an edge chain needs at least " + std::to_string(need) +
               " distinct points");
    return;
  }
  shapeSet_ = true;
  shape_ = Shape::Chain;
  points_ = std::move(points);
  // Drops the convex pieces of an earlier polygon, which do not belong to a chain.
  pieces_.clear();
  loop_ = loop;
  changed(true);
}

void Collider::setTrigger(bool on) {
  // Returns early so that contacts going on are not ended for nothing. After a direct write to
  // `trigger`, a call with that same value does nothing either; refresh() applies it.
  if (trigger == on) return;
  trigger = on;
  changed(true);  // fixtures of the other kind are made anew
}

void Collider::refresh() { changed(true); }

}  // namespace ef

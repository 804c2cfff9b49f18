// Building Box2D shapes and fixtures from a collider's description, and
// changing existing fixtures in place when only sizes change.

#include "platform/physics/PhysicsShapes.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.hpp"

namespace ef {
namespace {

constexpr float kWeld = 0.5f * b2_linearSlop;  // Box2D merges polygon points closer than this
// Holds after scaling, in square world units: a triangle 0.01 wide and 0.001 high has area
// 0.000005 and is refused, although all its corners may survive the welding.
constexpr float kMinArea = 1e-5f;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }

// Keeps points that Box2D will not merge; false when fewer than 3 remain or the area is too small.
bool weldPolygon(const std::vector<Vec2>& local, const ShapeFrame& f, Vec2 shift, b2Vec2* out, int& count) {
  // Each point is compared with every point kept so far, not just the previous one, so of a close
  // cluster the first in order stays.
  count = 0;
  for (Vec2 p : local) {
    const b2Vec2 v = f.apply(p + shift);
    bool keep = true;
    for (int k = 0; k < count && keep; ++k) keep = b2DistanceSquared(v, out[k]) >= kWeld * kWeld;
    // The count test keeps writes inside out, which the caller sizes to b2_maxPolygonVertices.
    if (keep && count < b2_maxPolygonVertices) out[count++] = v;
  }
  if (count < 3) return false;
  float area = 0;
  // The cross products add up to twice the signed area. The sign is dropped below because a scale
  // negative on one axis reverses the winding.
  for (int i = 0; i < count; ++i) area += b2Cross(out[i], out[(i + 1) % count]);
  return std::abs(0.5f * area) >= kMinArea;
}

// Hands out the next slot, reusing old ones so that pieces keeps its capacity. Only densityFactor
// and loop are reset; kind and the geometry still hold what an earlier call left, so the caller
// must fill them. The resize may move the vector, which makes any ShapeSpec reference taken before
// this call invalid.
ShapeSpec& next(std::vector<ShapeSpec>& pieces, std::size_t& count) {
  if (pieces.size() <= count) pieces.resize(count + 1);
  ShapeSpec& s = pieces[count++];
  s.densityFactor = 1;
  s.loop = false;
  return s;
}

void addCircle(std::vector<ShapeSpec>& pieces, std::size_t& count, b2Vec2 centre, float r, float density) {
  ShapeSpec& s = next(pieces, count);
  s.kind = ShapeSpec::Kind::Circle;
  s.circle.m_p = centre;
  s.circle.m_radius = r;
  s.densityFactor = density;
}

void addBox(std::vector<ShapeSpec>& pieces, std::size_t& count, float hx, float hy, b2Vec2 centre, float angle) {
  ShapeSpec& s = next(pieces, count);
  s.kind = ShapeSpec::Kind::Polygon;
  // Without turn or shift the plain form suffices and the corners need no transform.
  if (angle == 0 && centre.x == 0 && centre.y == 0)
    s.polygon.SetAsBox(hx, hy);
  else
    s.polygon.SetAsBox(hx, hy, centre, angle);
}

// Builds a capsule from a box and two end circles, or from one circle when scaling leaves no
// straight part. Size 1 by 3 at scale 1 gives r 0.5 and core 1: a box of half-extents 0.5 and 1,
// with circles 1 above and 1 below the centre.
bool buildCapsule(const Collider& c, const ShapeFrame& f, std::vector<ShapeSpec>& pieces, std::size_t& count) {
  const float w = std::abs(c.size.x * f.scale.x), h = std::abs(c.size.y * f.scale.y);
  // The long axis comes from the unscaled size, so an uneven scale cannot flip a capsule from
  // upright to lying; it can only shorten the core.
  const bool vertical = c.size.y >= c.size.x;
  const float r = 0.5f * (vertical ? w : h);
  const float core = 0.5f * (vertical ? h : w) - r;
  if (r < PhysicsShapes::minExtent) return false;
  const b2Vec2 centre = f.apply(c.offset);
  // Size 1 by 2 at scale (3, 1) gives w 3, h 2, r 1.5 and core -0.5, so a single circle of radius
  // 1.5 stands in, at full density.
  if (core < PhysicsShapes::minExtent) {
    addCircle(pieces, count, centre, std::max(r, 0.5f * std::max(w, h)), 1);
    return true;
  }
  const b2Rot rot(f.angle);
  // Only the turn applies to the axis, since centre already carries scale, turn and shift.
  const b2Vec2 axis = b2Mul(rot, vertical ? b2Vec2(0, core) : b2Vec2(core, 0));
  if (vertical)
    addBox(pieces, count, r, core, centre, f.angle);
  else
    addBox(pieces, count, core, r, centre, f.angle);
  // Half of each circle lies inside the box, so at half density the three masses add up to that of
  // the true capsule outline.
  addCircle(pieces, count, centre - axis, r, 0.5f);
  addCircle(pieces, count, centre + axis, r, 0.5f);
  return true;
}

bool buildChain(const Collider& c, const ShapeFrame& f, std::vector<ShapeSpec>& pieces, std::size_t& count,
                std::string& error) {
  // Takes a slot before the points are known to be enough; the failure path below gives it back by
  // lowering count.
  ShapeSpec& s = next(pieces, count);
  s.kind = ShapeSpec::Kind::Chain;
  s.loop = c.loop();
  s.chain.clear();
  const float weld = 1.01f * b2_linearSlop;  // Box2D refuses chain points closer than the linear slop
  for (Vec2 p : c.points()) {
    const b2Vec2 v = f.apply(p + c.offset);
    if (s.chain.empty() || b2DistanceSquared(v, s.chain.back()) > weld * weld) s.chain.push_back(v);
  }
  // CreateLoop closes the loop itself, so trailing points that repeat the first must go: a
  // triangle given as four points with the last equal to the first keeps three.
  if (s.loop)
    while (s.chain.size() > 1 && b2DistanceSquared(s.chain.front(), s.chain.back()) <= weld * weld) s.chain.pop_back();
  const std::size_t need = s.loop ? 3 : 2;
  if (s.chain.size() < need) {
    --count;
    // The error is set only when the description itself has too few points. Points that merged,
    // for instance under a tiny scale, fail without a text.
    if (c.points().size() < need) error = "an edge chain needs at least " + std::to_string(need) + " distinct points";
    return false;
  }
  const std::size_t n = s.chain.size();
  // The ghost vertices continue the end edges straight on: a chain starting (0, 0), (1, 0) gets
  // prev (-1, 0). They are used for open chains only.
  s.prev = s.chain[0] + (s.chain[0] - s.chain[1]);
  s.next = s.chain[n - 1] + (s.chain[n - 1] - s.chain[n - 2]);
  // Box2D's chains are solid from one side only: a second chain the other way makes it solid from both.
  ShapeSpec& back = next(pieces, count);
  // Fetched again by index because the call to next may have moved the vector and left s dangling.
  ShapeSpec& front = pieces[count - 2];
  back.kind = ShapeSpec::Kind::Chain;
  back.loop = front.loop;
  back.chain.assign(front.chain.rbegin(), front.chain.rend());
  // The reversed chain starts where the first one ends, so the ghost vertices swap places.
  back.prev = front.next;
  back.next = front.prev;
  return true;
}

}  // namespace

b2Vec2 ShapeFrame::apply(Vec2 p) const {
  const b2Vec2 s(p.x * scale.x, p.y * scale.y);
  // With no turn, the sine and cosine are skipped.
  if (angle == 0) return {s.x + offset.x, s.y + offset.y};
  return b2Mul(b2Rot(angle), s) + toB2(offset);
}

// A circle stays a circle under an uneven scale: radius 0.5 at scale (2, 1) becomes 1. The
// absolute values let mirrored scales through.
float ShapeFrame::radiusScale() const { return std::max(std::abs(scale.x), std::abs(scale.y)); }

bool PhysicsShapes::build(const Collider& c, const ShapeFrame& f, std::vector<ShapeSpec>& pieces, std::size_t& count,
                          std::string& error) {
  count = 0;
  error.clear();
  switch (c.shape()) {
    case Collider::Shape::Box: {
      // Written as a negated test so that NaN sizes are refused too.
      if (!(c.size.x > 0 && c.size.y > 0)) {
        error = "a box needs a positive size";
        return false;
      }
      const float hx = 0.5f * std::abs(c.size.x * f.scale.x), hy = 0.5f * std::abs(c.size.y * f.scale.y);
      // Too small after scaling is no fault of the description, so error stays empty here.
      if (hx < minExtent || hy < minExtent) return false;
      addBox(pieces, count, hx, hy, f.apply(c.offset), f.angle);
      return true;
    }
    case Collider::Shape::Circle: {
      if (!(c.radius > 0)) {
        error = "a circle needs a positive radius";
        return false;
      }
      const float r = c.radius * f.radiusScale();
      if (r < minExtent) return false;
      addCircle(pieces, count, f.apply(c.offset), r, 1);
      return true;
    }
    case Collider::Shape::Capsule:
      if (!(c.size.x > 0 && c.size.y > 0)) {
        error = "a capsule needs a positive size";
        return false;
      }
      return buildCapsule(c, f, pieces, count);
    case Collider::Shape::Polygon:
      for (const auto& piece : c.pieces_) {
        ShapeSpec& s = next(pieces, count);
        b2Vec2 v[b2_maxPolygonVertices];
        // Set builds the convex hull of these points, so a winding reversed by a mirroring scale
        // does no harm.
        int n = 0;
        if (!weldPolygon(piece, f, c.offset, v, n)) {
          --count;  // a piece squeezed flat by the scale is left out
          continue;
        }
        s.kind = ShapeSpec::Kind::Polygon;
        s.polygon.Set(v, n);
      }
      if (c.pieces_.empty()) error = "the polygon has no points";
      return count > 0;
    case Collider::Shape::Chain: return buildChain(c, f, pieces, count, error);
  }
  return false;
}

// Appends one fixture per piece, in order, so that fixtures_[i] belongs to pieces[i];
// updateFixtures relies on this pairing. Existing fixtures are not removed, so the caller clears
// them first when rebuilding.
void PhysicsShapes::createFixtures(Collider& c, b2Body& body, const std::vector<ShapeSpec>& pieces, std::size_t count) {
  b2FixtureDef def;
  def.friction = c.friction;
  def.restitution = c.bounciness;
  def.isSensor = c.trigger;
  // colliderOf reads this pointer back, so the collider must stay at its address while the
  // fixtures live.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  for (std::size_t i = 0; i < count; ++i) {
    const ShapeSpec& s = pieces[i];
    def.density = c.density * s.densityFactor;
    // A fresh chain for each piece, because a b2ChainShape can be filled only once. It may end
    // with the iteration since CreateFixture clones the shape.
    b2ChainShape chain;
    switch (s.kind) {
      case ShapeSpec::Kind::Polygon: def.shape = &s.polygon; break;
      case ShapeSpec::Kind::Circle: def.shape = &s.circle; break;
      case ShapeSpec::Kind::Chain:
        if (s.loop)
          chain.CreateLoop(s.chain.data(), static_cast<int32>(s.chain.size()));
        else
          chain.CreateChain(s.chain.data(), static_cast<int32>(s.chain.size()), s.prev, s.next);
        def.shape = &chain;
        break;
    }
    c.fixtures_.push_back(body.CreateFixture(&def));
  }
}

bool PhysicsShapes::updateFixtures(Collider& c, const std::vector<ShapeSpec>& pieces, std::size_t count) {
  if (c.fixtures_.size() != count) return false;
  // All checks run before the first write, so a false result leaves every fixture as it was.
  for (std::size_t i = 0; i < count; ++i) {
    b2Fixture* f = c.fixtures_[i];
    const ShapeSpec& s = pieces[i];
    if (f->IsSensor() != c.trigger) return false;
    const b2Shape::Type t = f->GetType();
    // Edge fixtures, which welded colliders carry, match none of the kinds and so also end in
    // false.
    if ((s.kind == ShapeSpec::Kind::Polygon && t != b2Shape::e_polygon) ||
        (s.kind == ShapeSpec::Kind::Circle && t != b2Shape::e_circle) ||
        (s.kind == ShapeSpec::Kind::Chain && t != b2Shape::e_chain))
      return false;
    if (t == b2Shape::e_chain) {
      const auto* chain = static_cast<const b2ChainShape*>(f->GetShape());
      // CreateLoop stores the first vertex again at the end: a loop of 4 points has m_count 5.
      const std::size_t stored = static_cast<std::size_t>(chain->m_count) - (s.loop ? 1 : 0);
      if (stored != s.chain.size()) return false;  // another number of edges needs new fixtures
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    b2Fixture* f = c.fixtures_[i];
    const ShapeSpec& s = pieces[i];
    switch (s.kind) {
      case ShapeSpec::Kind::Polygon: *static_cast<b2PolygonShape*>(f->GetShape()) = s.polygon; break;
      case ShapeSpec::Kind::Circle: *static_cast<b2CircleShape*>(f->GetShape()) = s.circle; break;
      case ShapeSpec::Kind::Chain: {
        auto* chain = static_cast<b2ChainShape*>(f->GetShape());
        // Writes straight into the array the fixture's shape owns; the count check above
        // guarantees that it fits.
        std::copy(s.chain.begin(), s.chain.end(), chain->m_vertices);
        if (s.loop) {
          // Restores by hand what CreateLoop sets up: the closing copy of the first vertex, and
          // ghost vertices taken from the loop's own neighbours.
          chain->m_vertices[s.chain.size()] = s.chain.front();
          chain->m_prevVertex = chain->m_vertices[chain->m_count - 2];
          chain->m_nextVertex = chain->m_vertices[1];
        } else {
          chain->m_prevVertex = s.prev;
          chain->m_nextVertex = s.next;
        }
        break;
      }
    }
    f->SetFriction(c.friction);
    f->SetRestitution(c.bounciness);
    f->SetDensity(c.density * s.densityFactor);
  }
  // SetDensity and new shape sizes do not change the body's mass by themselves. The broad-phase
  // bounds are not updated here either; refreshProxies does that.
  c.fixtures_.front()->GetBody()->ResetMassData();
  return true;
}

}  // namespace ef

/*
 * Finds the outline of a union of convex pieces by cutting away the parts of their sides that do
 * not belong to it. Each side carries a list of kept ranges, as fractions of its length, and
 * starts with the whole of it. The first pass removes what runs inside other pieces, the second
 * what runs along their sides; the ranges left become segments, which are then linked to their
 * neighbours by matching end points. Nothing is stored between calls. Sides are compared pairwise,
 * so the time grows roughly with the square of their number.
 */
#include "platform/physics/PhysicsWeld.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace ef {
namespace {

// Geometry in double: level coordinates are floats far from the origin, and the
// cuts below compare points that should meet exactly.
struct P {
  double x = 0, y = 0;
  P() = default;
  P(double x_, double y_) : x(x_), y(y_) {}
  explicit P(b2Vec2 v) : x(v.x), y(v.y) {}
  P operator+(P o) const { return {x + o.x, y + o.y}; }
  P operator-(P o) const { return {x - o.x, y - o.y}; }
  P operator*(double s) const { return {x * s, y * s}; }
};
double dot(P a, P b) { return a.x * b.x + a.y * b.y; }
// With a of unit length this is the signed distance of b from the line along a, positive to the
// left.
double cross(P a, P b) { return a.x * b.y - a.y * b.x; }
double length(P a) { return std::sqrt(dot(a, a)); }

using Spans = std::vector<std::pair<double, double>>;  // kept parameter ranges of a side, 0..1

// One side of a piece. piece tells pieces apart, so that a side is never cut by its own; owner is
// only passed on, and several pieces may share it.
struct Side {
  std::size_t piece, owner;
  b2Vec2 a, b;  // as given
  P pa, dir;    // start and unit direction
  double len;
  double minX, minY, maxX, maxY;
  Spans keep{{0.0, 1.0}};
};

// Removes lo..hi from the kept ranges: 0..1 less 0.3..0.6 leaves 0..0.3 and 0.6..1. An empty or
// reversed range changes nothing. The ranges are disjoint, so one cut adds at most one more, which
// is what the reserve allows for.
void subtract(Spans& keep, double lo, double hi) {
  if (!(hi > lo)) return;
  Spans out;
  out.reserve(keep.size() + 1);
  for (const auto& [s, e] : keep) {
    if (hi <= s || lo >= e) {
      out.emplace_back(s, e);
      continue;
    }
    if (lo > s) out.emplace_back(s, lo);
    if (hi < e) out.emplace_back(hi, e);
  }
  keep.swap(out);
}

// A cheap test ahead of the exact ones, widened by the tolerance so that pieces which merely touch
// still get through.
bool boxesMeet(const Side& s, double minX, double minY, double maxX, double maxY) {
  const double t = PhysicsWeld::tolerance;
  return s.minX <= maxX + t && minX <= s.maxX + t && s.minY <= maxY + t && minY <= s.maxY + t;
}

// The range of side `s` strictly inside the convex piece (more than the tolerance inside every side).
bool insideRange(const Side& s, const WeldPiece& q, double& lo, double& hi) {
  // Starts with the whole side and lets each half-plane of the piece narrow it. For a side from
  // (0, 0) to (4, 0) and a square spanning x 1 to 3 and y -1 to 1, about 0.25..0.75 remains.
  lo = 0;
  hi = 1;
  const std::size_t n = q.points.size();
  const P d = s.dir * s.len;
  for (std::size_t i = 0; i < n; ++i) {
    const P c(q.points[i]), e = P(q.points[(i + 1) % n]) - c;
    const double el = length(e);
    // Repeated points give a side without direction, which bounds nothing.
    if (!(el > 0)) continue;
    const P m(e.y / el, -e.x / el);  // outward
    // Inside this side's half-plane: dot(m, x - c) < -tolerance.
    const double f0 = dot(m, s.pa - c) + PhysicsWeld::tolerance;
    const double df = dot(m, d);
    if (std::abs(df) < 1e-12) {
      // The side runs parallel, so it is wholly in or out. One lying on the boundary has f0 equal
      // to the tolerance and counts as out; the pass over sides on one line deals with it.
      if (f0 >= 0) return false;
      continue;
    }
    const double t = -f0 / df;
    // A positive df means the side is leaving the half-plane, so the crossing limits its end;
    // otherwise it limits the start.
    if (df > 0)
      hi = std::min(hi, t);
    else
      lo = std::max(lo, t);
    if (lo >= hi) return false;
  }
  return true;
}

struct Segment {
  std::size_t owner;
  b2Vec2 p1, p2;
};

// Uncut ends return the given floats unchanged, so corners do not drift through the conversion to
// double and back.
b2Vec2 pointAt(const Side& s, double t) {
  if (t <= 0) return s.a;
  if (t >= 1) return s.b;
  const P p = s.pa + s.dir * (s.len * t);
  return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

bool near(b2Vec2 a, b2Vec2 b) {
  return std::abs(a.x - b.x) <= PhysicsWeld::tolerance && std::abs(a.y - b.y) <= PhysicsWeld::tolerance;
}

b2Vec2 unit(b2Vec2 v) {
  v.Normalize();
  return v;
}

}  // namespace

std::vector<WeldEdge> PhysicsWeld::outline(const std::vector<WeldPiece>& pieces) {
  std::vector<Side> sides;
  std::vector<std::array<double, 4>> bounds(pieces.size());
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    const auto& pts = pieces[p].points;
    auto& bb = bounds[p];
    // An inverted box, so a piece without points meets no side.
    bb = {1e300, 1e300, -1e300, -1e300};
    for (b2Vec2 v : pts) {
      bb[0] = std::min(bb[0], double(v.x));
      bb[1] = std::min(bb[1], double(v.y));
      bb[2] = std::max(bb[2], double(v.x));
      bb[3] = std::max(bb[3], double(v.y));
    }
    for (std::size_t i = 0; i < pts.size(); ++i) {
      Side s;
      s.piece = p;
      s.owner = pieces[p].owner;
      s.a = pts[i];
      s.b = pts[(i + 1) % pts.size()];
      s.pa = P(s.a);
      const P d = P(s.b) - s.pa;
      s.len = length(d);
      // Also protects the division below from a zero length.
      if (!(s.len > 0)) continue;
      s.dir = d * (1 / s.len);
      s.minX = std::min(s.a.x, s.b.x);
      s.minY = std::min(s.a.y, s.b.y);
      s.maxX = std::max(s.a.x, s.b.x);
      s.maxY = std::max(s.a.y, s.b.y);
      sides.push_back(std::move(s));
    }
  }

  // What lies inside another piece is inside the union.
  for (Side& s : sides)
    for (std::size_t q = 0; q < pieces.size(); ++q) {
      if (q == s.piece || !boxesMeet(s, bounds[q][0], bounds[q][1], bounds[q][2], bounds[q][3])) continue;
      double lo, hi;
      // Cutting keep at once is fine, since insideRange reads only the side's geometry.
      if (insideRange(s, pieces[q], lo, hi)) subtract(s.keep, lo, hi);
    }

  // Sides on one line: against each other (solid on both sides) both go; the same
  // way round (overlapping pieces) the first is kept.
  std::vector<Spans> cut(sides.size());
  for (std::size_t i = 0; i < sides.size(); ++i) {
    const Side& s = sides[i];
    for (std::size_t j = 0; j < sides.size(); ++j) {
      const Side& r = sides[j];
      if (j == i || r.piece == s.piece || !boxesMeet(s, r.minX, r.minY, r.maxX, r.maxY)) continue;
      // Both directions have unit length, so this is the sine of the angle between them.
      if (std::abs(cross(s.dir, r.dir)) > 1e-5) continue;
      const bool opposite = dot(s.dir, r.dir) < 0;
      // Of coinciding sides 2 and 7, side 7 is cut by 2 while 2 skips 7, so exactly one stays.
      // Opposite sides skip this test and cut each other.
      if (!opposite && j > i) continue;
      const P ra = P(r.a) - s.pa, rb = P(r.b) - s.pa;
      if (std::abs(cross(s.dir, ra)) > tolerance || std::abs(cross(s.dir, rb)) > tolerance) continue;
      // Projects r onto s as fractions of its length. An opposite side comes out reversed: (3, 0)
      // to (1, 0) against (0, 0) to (4, 0) gives 0.75 and 0.25, hence the swap.
      double lo = dot(ra, s.dir) / s.len, hi = dot(rb, s.dir) / s.len;
      if (lo > hi) std::swap(lo, hi);
      lo = std::max(lo, 0.0);
      hi = std::min(hi, 1.0);
      // Sides that only meet end to end overlap by nothing and stay whole.
      if ((hi - lo) * s.len > tolerance) cut[i].emplace_back(lo, hi);
    }
  }
  for (std::size_t i = 0; i < sides.size(); ++i)
    for (const auto& [lo, hi] : cut[i]) subtract(sides[i].keep, lo, hi);

  // A side cut in the middle yields two segments with the same owner.
  std::vector<Segment> segs;
  for (const Side& s : sides)
    for (const auto& [lo, hi] : s.keep)
      if ((hi - lo) * s.len >= shortest) segs.push_back({s.owner, pointAt(s, lo), pointAt(s, hi)});

  // Each edge's neighbours along the outline; where several meet at a point, the
  // one that runs on most nearly straight.
  std::vector<WeldEdge> out;
  out.reserve(segs.size());
  for (std::size_t i = 0; i < segs.size(); ++i) {
    const Segment& s = segs[i];
    const b2Vec2 d = unit(s.p2 - s.p1);
    // Pointers into segs stay valid because it no longer grows.
    const Segment* prev = nullptr;
    const Segment* next = nullptr;
    // Below the lowest possible cosine, -1, so even a neighbour that doubles back is accepted when
    // there is no other. On a tie the earlier segment stays.
    float prevScore = -2, nextScore = -2;
    for (std::size_t j = 0; j < segs.size(); ++j) {
      if (j == i) continue;
      const Segment& o = segs[j];
      const float score = b2Dot(unit(o.p2 - o.p1), d);
      if (near(o.p2, s.p1) && score > prevScore) {
        prev = &o;
        prevScore = score;
      }
      if (near(o.p1, s.p2) && score > nextScore) {
        next = &o;
        nextScore = score;
      }
    }
    WeldEdge e;
    e.owner = s.owner;
    e.v1 = s.p1;
    e.v2 = s.p2;
    // Without a neighbour the outline is taken to run straight on: an edge from (2, 0) to (5, 0)
    // gets v0 (-1, 0) and v3 (8, 0).
    e.v0 = prev ? prev->p1 : s.p1 - (s.p2 - s.p1);
    e.v3 = next ? next->p2 : s.p2 + (s.p2 - s.p1);
    out.push_back(e);
  }
  return out;
}

}  // namespace ef

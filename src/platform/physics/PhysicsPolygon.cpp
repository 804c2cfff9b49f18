// Splitting a collider's polygon into the convex pieces of at most
// b2_maxPolygonVertices points that Box2D can simulate: a convex outline is cut
// into a fan, a concave one is cut into triangles by ear clipping and the
// triangles are merged back while they stay convex.

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsShapes.hpp"

namespace ef {
namespace {

constexpr float kMinArea = 1e-5f;

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float signedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (std::size_t i = 0, n = p.size(); i < n; ++i) a += ef::cross(p[i], p[(i + 1) % n]);
  return 0.5f * a;
}

bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  auto onSegment = [](Vec2 p, Vec2 q, Vec2 r) {  // r on segment pq, given collinear
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) || (d3 == 0 && onSegment(a, b, c)) ||
         (d4 == 0 && onSegment(a, b, d));
}

bool isConvex(const std::vector<Vec2>& p) {
  for (std::size_t i = 0, n = p.size(); i < n; ++i)
    if (cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < -1e-7f) return false;
  return true;
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping of a simple counter-clockwise polygon.
std::vector<std::vector<Vec2>> triangulate(const std::vector<Vec2>& p) {
  std::vector<std::vector<Vec2>> out;
  std::vector<std::size_t> idx(p.size());
  for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  std::size_t guard = 0;
  while (idx.size() > 3 && guard++ < 4 * p.size() * p.size()) {
    bool clipped = false;
    for (std::size_t i = 0, n = idx.size(); i < n; ++i) {
      const Vec2 a = p[idx[(i + n - 1) % n]], b = p[idx[i]], c = p[idx[(i + 1) % n]];
      if (cross(a, b, c) <= 0) continue;  // reflex or flat corner
      bool empty = true;
      for (std::size_t k = 0; k < n && empty; ++k) {
        const Vec2 q = p[idx[k]];
        if (q == a || q == b || q == c) continue;
        empty = !insideTriangle(q, a, b, c);
      }
      if (!empty) continue;
      out.push_back({a, b, c});
      idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) {
      // Only flat corners are left: drop one.
      for (std::size_t i = 0, n = idx.size(); i < n; ++i)
        if (cross(p[idx[(i + n - 1) % n]], p[idx[i]], p[idx[(i + 1) % n]]) == 0) {
          idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
          clipped = true;
          break;
        }
      if (!clipped) break;
    }
  }
  if (idx.size() == 3 && cross(p[idx[0]], p[idx[1]], p[idx[2]]) > 0) out.push_back({p[idx[0]], p[idx[1]], p[idx[2]]});
  return out;
}

// Merges neighbouring pieces while the union stays convex and small enough.
void mergePieces(std::vector<std::vector<Vec2>>& pieces) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t a = 0; a < pieces.size() && !merged; ++a)
      for (std::size_t b = a + 1; b < pieces.size() && !merged; ++b) {
        const auto& A = pieces[a];
        const auto& B = pieces[b];
        for (std::size_t i = 0; i < A.size() && !merged; ++i) {
          const Vec2 p = A[i], q = A[(i + 1) % A.size()];
          for (std::size_t j = 0; j < B.size(); ++j) {
            if (!(B[j] == q && B[(j + 1) % B.size()] == p)) continue;
            // A from q around to p, then B after p up to before q.
            std::vector<Vec2> u;
            for (std::size_t k = 0; k < A.size(); ++k) u.push_back(A[(i + 1 + k) % A.size()]);
            for (std::size_t k = 2; k < B.size(); ++k) u.push_back(B[(j + k) % B.size()]);
            if (u.size() <= b2_maxPolygonVertices && isConvex(u)) {
              pieces[a] = std::move(u);
              pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(b));
              merged = true;
            }
            break;
          }
        }
      }
  }
}

}  // namespace

std::string PhysicsShapes::split(std::vector<Vec2> p, std::vector<std::vector<Vec2>>& pieces) {
  pieces.clear();
  // Splitting takes time that grows fast with the points; a level's outline needs few.
  if (p.size() > maxPolygonPoints)
    return "the polygon has " + std::to_string(p.size()) + " points; at most " + std::to_string(maxPolygonPoints) +
           " are taken (split it into several objects)";
  // Drop repeated points, including a last point equal to the first.
  std::vector<Vec2> q;
  for (Vec2 v : p) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return "a polygon point is not a number";
    if (q.empty() || distance(q.back(), v) > 1e-6f) q.push_back(v);
  }
  while (q.size() > 1 && distance(q.front(), q.back()) <= 1e-6f) q.pop_back();
  if (q.size() < 3) return "a polygon needs at least 3 distinct points";
  const float area = signedArea(q);
  if (std::abs(area) < kMinArea) return "the polygon has no area";
  if (area < 0) std::reverse(q.begin(), q.end());
  const std::size_t n = q.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbouring edges share a point
      if (segmentsCross(q[i], q[(i + 1) % n], q[j], q[(j + 1) % n])) return "the polygon crosses itself";
    }
  if (isConvex(q)) {
    // A fan of pieces from the first point, each at most the vertex limit.
    constexpr std::size_t kMax = b2_maxPolygonVertices;
    for (std::size_t start = 1; start + 1 < n; start += kMax - 2) {
      std::vector<Vec2> piece{q[0]};
      for (std::size_t k = start; k < n && piece.size() < kMax; ++k) piece.push_back(q[k]);
      pieces.push_back(std::move(piece));
    }
    return {};
  }
  pieces = triangulate(q);
  if (pieces.empty()) return "the polygon could not be split into convex pieces";
  mergePieces(pieces);
  return {};
}

}  // namespace ef

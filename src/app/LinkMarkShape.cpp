/*
 * Turns a mark into convex lists of corner points and fills one such list per call, so a mark of
 * several pieces takes several calls.
 */
#include "app/LinkMarkShape.hpp"

#include <cmath>

namespace ef {
namespace {

constexpr float kPi = 3.14159265f;

// A regular polygon of `n` corners on a circle of `radius`, the first at `start` radians (screen y down).
std::vector<SDL_FPoint> regular(int n, SDL_FPoint c, float radius, float start) {
  std::vector<SDL_FPoint> out;
  for (int k = 0; k < n; ++k) {
    const float a = start - 2 * kPi * float(k) / float(n);
    out.push_back({c.x + radius * std::cos(a), c.y - radius * std::sin(a)});
  }
  return out;
}

}  // namespace

std::vector<std::vector<SDL_FPoint>> markPieces(LinkMark mark, SDL_FPoint c, float r) {
  switch (mark) {
    case LinkMark::Circle: return {regular(16, c, r * 0.9f, 0)};
    // Moved down because a triangle reaches further up than down from its centre: with r = 10 it
    // spans 9 above `c` to 6.75 below.
    case LinkMark::Triangle: return {regular(3, {c.x, c.y + r * 0.15f}, r * 1.05f, kPi / 2)};
    case LinkMark::Square: return {regular(4, c, r * 1.0f, kPi / 4)};
    case LinkMark::Diamond: return {regular(4, c, r * 1.05f, kPi / 2)};
    case LinkMark::Hexagon: return {regular(6, c, r * 0.95f, 0)};
    case LinkMark::Plus: {
      const float w = r * 0.36f;
      // A cross is not convex and would fill wrongly as one outline, hence two bars that overlap
      // in the middle.
      return {{{c.x - r, c.y - w}, {c.x - r, c.y + w}, {c.x + r, c.y + w}, {c.x + r, c.y - w}},
              {{c.x - w, c.y - r}, {c.x - w, c.y + r}, {c.x + w, c.y + r}, {c.x + w, c.y - r}}};
    }
  }
  return {};
}

void fillConvex(SDL_Renderer* renderer, const std::vector<SDL_FPoint>& points, SDL_Color colour) {
  if (points.size() < 3) return;
  std::vector<SDL_Vertex> verts;
  verts.reserve(points.size());
  for (const SDL_FPoint& p : points) verts.push_back({p, colour, {0, 0}});
  std::vector<int> indices;
  // A fan from corner 0: four points give triangles (0,1,2) and (0,2,3), which cover just the
  // outline only if it is convex.
  for (int i = 1; i + 1 < int(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, nullptr, verts.data(), int(verts.size()), indices.data(), int(indices.size()));
}

}  // namespace ef

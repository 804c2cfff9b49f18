#pragma once
// The outline of a link's mark (see MechanismLinks) and the drawing of such a
// filled outline with SDL: small convex shapes, or for the plus a cross of two
// bars, that stay apart from one another at a glance.

#include <SDL.h>

#include <vector>

#include "app/MechanismLinks.hpp"

namespace ef {

/// The mark's outline around `centre` with the mark fitting a circle of
/// `radius` pixels, as convex pieces (one for most marks, two bars for the plus),
/// each counter-clockwise on screen.
std::vector<std::vector<SDL_FPoint>> markPieces(LinkMark mark, SDL_FPoint centre, float radius);

/// Fills the convex outline `points` with `colour` (blended).
void fillConvex(SDL_Renderer* renderer, const std::vector<SDL_FPoint>& points, SDL_Color colour);

}  // namespace ef

#pragma once
// The looks of the level themes: what the front end draws behind and under a
// level of each theme. The pictures are SVG files under data/art/THEME/
// (backdrop, ground, ground.deep, ground.top); the colours here are for what
// is drawn by code (the clear colour, slopes, the light over the backdrop).

#include <SDL.h>

#include <string_view>

namespace ef::art {

struct ThemeLook {
  std::string_view name;
  /// Behind everything, where no backdrop is drawn.
  SDL_Color clear;
  /// Slopes: the colour of their face at the top and at the bottom, and of their lit edge.
  SDL_Color slopeTop, slopeBottom, edge;
  /// The light of the room over the backdrop: a shade from the top of the
  /// screen (ceiling) and a glow from the bottom (floor), each fading to nothing
  /// over `reach` of the screen's height.
  SDL_Color ceiling, floor;
  float reach;
};

/// The look of theme `name`; the temple's for an unknown name.
const ThemeLook& themeLook(std::string_view name);

}  // namespace ef::art

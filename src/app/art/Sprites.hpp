#pragma once
// The game's pictures that are painted by code: characters, glows, the
// mechanisms and the on-screen controls. Static pictures (ground, boxes,
// diamonds, doors, signs) are SVG files under data/art/ instead; a sprite
// name is looked up there first.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ef::art {

/// A painted picture: width, height and 0xAARRGGBB pixels from the top row.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

/// Paints the sprite called `name`; nothing for an unknown name.
std::optional<Picture> paintSprite(std::string_view name);

/// Every sprite name that paintSprite knows.
std::vector<std::string_view> spriteNames();

}  // namespace ef::art

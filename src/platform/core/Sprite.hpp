#pragma once
// A sprite: a picture the front end draws at the object's transform. Pure
// drawing data; the headless build only keeps it (tests read it).

#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Vec.hpp"

namespace ef {

class Sprite : public Component {
 public:
  /// Name of the picture under data/art without extension (setting "sprite");
  /// empty draws a plain rectangle in `color`.
  std::string sprite;
  /// Width and height drawn, world units, before the object's scale (setting "size", default 1 x 1).
  Vec2 size{1, 1};
  /// Tint multiplied with the picture (setting "color", default white).
  Color color;
  /// Draw order: higher orders are drawn later, on top (setting "sortingOrder", default 0).
  int sortingOrder = 0;
  /// Mirrors the picture left to right (setting "flipX", default false).
  bool flipX = false;
  /// Offset of the picture within its texture, in texture sizes (1 = one whole
  /// texture); the texture repeats, so scrolling it moves the pattern (setting
  /// "textureOffset", default 0, 0).
  Vec2 textureOffset;
};

}  // namespace ef

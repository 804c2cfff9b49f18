#pragma once
// The look of a level: which backdrop, palette, ground tiles and light the
// front end draws it with. A level names its theme with this component on any
// object; a level without one is drawn as a temple.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"

namespace ef {

class Engine;

class LevelTheme : public Component {
 public:
  /// The theme's name, one of themeNames().
  std::string name = "temple";

  /// Every theme a level may name, the default first.
  static const std::vector<std::string>& themeNames();
  /// The theme of the engine's scene: the first enabled LevelTheme's name, else the default.
  static std::string_view current(const Engine& engine);
};

}  // namespace ef

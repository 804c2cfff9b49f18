#pragma once
// A button target that loads a named scene: the scenes that are still being
// built use it to lead the player back to a level that can be played.

#include <string>

#include "platform/core/Component.hpp"

namespace game {

class SceneLink : public ef::Component {
 public:
  /// Level setting: the scene to load, by name.
  std::string scene;

  /// Loads `scene` at the end of the frame, at normal speed.
  void load();
};

}  // namespace game

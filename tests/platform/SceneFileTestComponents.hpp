#pragma once
// Components that exist only in the tests of scene files: one with a setting
// of every type, and one that others refer to.

#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/Vec.hpp"
#include "platform/ui/Gui.hpp"

namespace ef::test {

/// The target of component references.
struct SceneTestTarget : Component {
  int value = 0;  ///< optional setting "value"
};

enum class SceneTestMode { Off, Slow, Fast };

/// Has a level setting of every type; "speed" and "count" are required.
struct SceneTestProbe : Component {
  bool flag = false;
  int count = 0;
  SceneTestMode mode = SceneTestMode::Off;
  float speed = 0;
  std::string label;
  Vec2 offset;
  Color tint;
  ObjectRef partner;
  Ref<SceneTestTarget> target;
  std::vector<ObjectRef> group;
  std::vector<Ref<SceneTestTarget>> targets;
  std::vector<float> weights;
  std::vector<std::string> words;
  GuiStyle style{30, {0, 0, 1, 1}, true};
};

}  // namespace ef::test

#pragma once
// The level label: "Level " followed by the build index of the active scene,
// written into the Text of its own object. The level manager finds the label's
// object by the name "LevelNumber" and hides it when the level ends.

#include <cstdint>

#include "platform/Component.hpp"
#include "platform/ObjectRef.hpp"

namespace ef {
class Text;
}  // namespace ef

namespace game {

class LevelNumberScript : public ef::Component {
 public:
  /// Takes the Text of its own object and the active scene's build index.
  void start() override;
  /// Writes "Level " and the build index in decimal digits into the text.
  void update() override;

 private:
  ef::Ref<ef::Text> text;        // the label's own text; empty when the object has none
  std::int32_t sceneIndex = 0;   // build index of the active scene when the label started
};

}  // namespace game

#pragma once
// The level label: "Level " followed by the level's own number, the one the
// menus show, written into the Text of its own object. The level manager finds
// the label's object by the name "LevelNumber" and hides it when the level ends.
//
// The build list starts with "Splash" and "lv0", so level "1" has build index 2:
// a level's number is its scene name when that is a number, and otherwise its
// build index less one.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class Text;
}  // namespace ef

namespace game {

class LevelNumberScript : public ef::Component {
 public:
  /// Build index of level "1": the splash screen and "lv0" come before the levels.
  static constexpr std::int32_t firstLevelBuildIndex = 2;

  /// The number a level is called by: `sceneName` when it is a decimal number,
  /// otherwise `buildIndex` + 1 − firstLevelBuildIndex.
  static std::int32_t levelNumber(std::string_view sceneName, std::int32_t buildIndex);

  /// Takes the Text of its own object and the active scene's number.
  void start() override;
  /// Writes "Level " and the level's number in decimal digits into the text.
  void update() override;

 private:
  ef::Ref<ef::Text> text;       // the label's own text; empty when the object has none
  std::int32_t sceneIndex = 0;  // build index of the active scene when the label started
  std::string shown;            // the label's text, made at start
};

}  // namespace game

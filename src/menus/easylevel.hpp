#pragma once
// A list of level buttons of which only the first "levelReached" stay
// interactable, and buttons that load levels by scene name.

#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class Button;
}

namespace game {

class easylevel : public ef::Component {
 public:
  /// Level setting: the level buttons in level order (entry 0 is the first level).
  std::vector<ef::Ref<ef::Button>> levelbuttons;
  /// Level setting (may be empty): the scene that `selectScene` loads.
  std::string levelName;

  /// Reads "levelReached" (default 1) as v and closes every button at position v or later.
  void start() override;

  /// Loads the scene named `name`.
  void select(const std::string& name);
  /// select(levelName), for a button.
  void selectScene() { select(levelName); }
  void level1() { select("1"); }
  void level2() { select("2"); }
  void level3() { select("3"); }
  void level4() { select("4"); }
  void level5() { select("5"); }
  void level6() { select("6"); }
  void level7() { select("7"); }
  void level8() { select("8"); }
};

}  // namespace game

#pragma once
// The level grid: fifty level buttons for build indices 2 to 51, opened from
// the highest level passed, and the reset of all saved progress.

#include <cstdint>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class Button;
}

namespace game {

class MainManuControlScript : public ef::Component {
 public:
  /// Level setting: the level buttons in order; entry j opens build index j + 2
  /// (the first two are the level 2 and level 3 buttons).
  std::vector<ef::Ref<ef::Button>> levelButtons;
  /// Level setting (may be empty): the popup that asks before the reset; hidden once it is done.
  ef::ObjectRef resetConfirm;
  /// "LevelPassed" as read when the menu started.
  std::int32_t levelPassed = 0;

  /// Reads "LevelPassed" and opens the buttons it allows (buttonsOpen), closing the rest.
  void start() override;

  /// Loads the scene with build index `level`.
  void levelToLoad(int level);
  /// Closes the level 2 and level 3 buttons at once, then deletes every saved key
  /// (no save) and hides resetConfirm.
  void resetProgress();

  /// How many leading buttons a "LevelPassed" of `n` opens: n for 1 to 50, all
  /// fifty for 51, none for any other value.
  static int buttonsOpen(std::int32_t n);
};

}  // namespace game

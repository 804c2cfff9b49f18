#pragma once
// The switch between the one-player game (one player hands control between the
// characters) and the two-player game (a player each). A click flips the mode
// and keeps it in the store; the label says which game a level will start in.
// The level select, the progress and the levels are the same in both.

#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class Text;
}

namespace game {

class PlayerModeSwitch : public ef::Component {
 public:
  /// Level setting: the text that names the mode.
  ef::Ref<ef::Text> label;
  /// Level settings (optional): what the label says in each mode.
  std::string onePlayerText = "One player";
  std::string twoPlayersText = "Two players";

  /// Shows the current mode (it may have changed in another scene).
  void onEnable() override;
  /// Bound to the button: flips the mode, saves it and shows it.
  void Switch();

 private:
  void show();
};

}  // namespace game

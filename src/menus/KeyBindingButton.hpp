#pragma once
// One key of the settings screen: a button that shows the key bound to one
// action of one seat (the one-player game, or player 1 or 2 of the two-player
// game). A click asks the screen to listen: the next key pressed is bound to
// that action, or refused with the reason on the screen.

#include "gameplay/Controls.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class Text;
}

namespace game {

class SettingsScreen;

class KeyBindingButton : public ef::Component {
 public:
  /// Level setting: whose key, 0 the one-player game, 1 player 1, 2 player 2.
  Seat seat = Seat::Solo;
  /// Level setting: which action, 0 left, 1 right, 2 jump, 3 swap, 4 pause.
  Action action = Action::Left;
  /// Level setting: the text that shows the key.
  ef::Ref<ef::Text> label;
  /// Level setting: the settings screen that listens for the key.
  ef::Ref<SettingsScreen> screen;

  /// Bound to the button: the screen listens for this action's key.
  void Listen();
  /// Shows the bound key, or that the screen waits for one.
  void show(bool waiting);
};

}  // namespace game

#pragma once
// The on-screen buttons of the two-player game on a touch screen: each player
// gets a set on their own side, fire on the left (the level's left and right
// buttons with a jump button above them) and ice on the right (three buttons
// of its own), each finger its own pointer. At level start in the two-player
// game it shows both sets, hides the one-player jump button and points each
// character at its own set; in the one-player game it hides the second set.

#include "gameplay/touchButton.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace game {

class FireController;
class IceController;

class TwoPlayerButtons : public ef::Component {
 public:
  /// Level settings: the characters.
  ef::Ref<FireController> fire;
  ef::Ref<IceController> ice;
  /// Level setting: the one-player jump button (bottom right).
  ef::Ref<touchButton> soloJump;
  /// Level settings: fire's jump button, and ice's left, right and jump buttons.
  ef::Ref<touchButton> fireJump, iceLeft, iceRight, iceJump;

  void start() override;
};

}  // namespace game

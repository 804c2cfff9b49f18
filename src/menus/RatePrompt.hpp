#pragma once
// The rating prompt that a player sees: "Rate now" opens the game's page in
// the store (through the checked opener), "Later" closes it. It sits on the
// prompt's root object, so the copies that RateGameCallColtrol makes carry
// it; either button takes the copy away.

#include <string>

#include "platform/Component.hpp"

namespace game {

class RatePrompt : public ef::Component {
 public:
  /// Level setting: the store package identifier whose page Rate opens.
  std::string storePackage = "com.emberfrost.game";

  /// Opens the store page of `storePackage`, then closes the prompt.
  void Rate();
  /// Closes the prompt (its object is destroyed at the end of the frame).
  void Later();
};

}  // namespace game

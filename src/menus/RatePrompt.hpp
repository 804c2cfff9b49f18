#pragma once
// The rating prompt that a player sees: "Rate now" opens the game's page in
// the store (through the checked opener), "Later" closes it. It sits on the
// prompt's root object, so the copies that RateGameCallColtrol makes carry
// it; either button, or the back key, takes the copy away. While one shows,
// the back key belongs to it: the start menu does not quit on that press.

#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace game {

class RatePrompt : public ef::Component {
 public:
  /// Level setting: the store package identifier whose page Rate opens.
  std::string storePackage = "com.emberfrost.game";

  /// Opens the store page of `storePackage`, then closes the prompt.
  void Rate();
  /// Closes the prompt (its object is destroyed at the end of the frame).
  void Later();

  /// The back key closes the prompt.
  void update() override;
  /// Counts the prompt among those that may show.
  void onEnable() override;

  /// True while a prompt shows (its object is active in the scene).
  static bool anyShown();

 private:
  // Prompts enabled so far; those that are gone test as empty and are dropped.
  static std::vector<ef::Ref<RatePrompt>> enabled_;
};

}  // namespace game

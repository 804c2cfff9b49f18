#pragma once
// The menu's music, played through the game's sound player (AudioControl) on
// the music channel:
// while the sound switch leaves AudioControl::enbaleSound on, the group plays
// and starts again when its clip ends; with the switch off it stays silent
// (switching off stops it at once), and it comes back when the switch is
// turned on again. Without a sound player nothing plays.

#include <string>

#include "platform/core/Component.hpp"

namespace game {

class MenuMusic : public ef::Component {
 public:
  /// Level setting: the sound group of the music.
  std::string group;

  /// Starts the group again whenever sound is enabled and none of its clips plays.
  void update() override;
};

}  // namespace game

#pragma once
// The fire character's exit door: it opens while the fire character ("Player")
// stands in it and every red and white diamond has been taken. The
// class-wide openFire mirrors the open state for the level manager, which
// declares the win when both door flags are true.

#include "mechanisms/ExitDoor.hpp"

namespace game {

class OpenDoor : public ExitDoor {
 public:
  /// True while the fire character stands in its opened door. Set false when a
  /// fire door is created; outlives scene loads.
  static bool openFire;

 protected:
  const Rules& rules() const override;
};

}  // namespace game

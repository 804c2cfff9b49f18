#pragma once
// The ice character's exit door: it opens while the ice character ("PlayerIce")
// stands in it and every blue and white diamond has been taken. The
// class-wide openIce mirrors the open state for the level manager, which
// declares the win when both door flags are true.

#include "mechanisms/ExitDoor.hpp"

namespace game {

class openDoorIce : public ExitDoor {
 public:
  /// True while the ice character stands in its opened door. Set false when a
  /// ice door is created; outlives scene loads.
  static bool openIce;

 protected:
  const Rules& rules() const override;
};

}  // namespace game

#pragma once
// The ice character: walks while InputManager::fire is false, dies in fire
// ("Fire") and black pools, stands on water, walks at factor 1 on "snow" and
// "freeze", is grounded on a box at the touch, and leaves the clock running
// after its death. Its look: `head` with its run controller, `sang`, and the
// whole-body controller on its own object.

#include "gameplay/PlayerCharacter.hpp"

namespace game {

class IceController : public PlayerCharacter {
 public:
  /// The class-wide flags: canMove, canJump, Die. They outlive scene loads.
  static Flags flag;
  /// The ice character obeys its move controls (set at level start and revive).
  static bool& canMove;
  /// The ice character may jump.
  static bool& canJump;
  /// The ice character is dead; only a revive clears it.
  static bool& Die;

  /// The first jump waits for a frame in control with the jump button up.
  IceController() { jumped = false; }

  /// Animation event at the end of the death animation: the level manager's die().
  void pDie();
  /// Animation event at the end of the victory animation: clears "isVic".
  void pVic();

 protected:
  const Rules& rules() const override;
  Flags& flags() const override { return flag; }
};

}  // namespace game

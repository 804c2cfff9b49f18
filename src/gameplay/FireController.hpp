#pragma once
// The fire character: walks while InputManager::fire is true, dies in water
// ("watter") and black pools, walks at factor 5 on "snow" and "freeze", is
// grounded on a box only by the continuing contact, stops the clock when its
// death animation ends and opens the victory popup at the end of its victory
// animation. Its look: `body` and `head` with their own run controllers, `sang`,
// and the whole-body controller on its own object.

#include "gameplay/PlayerCharacter.hpp"

namespace game {

class FireController : public PlayerCharacter {
 public:
  /// The class-wide flags: canMove, canJump, Die. They outlive scene loads.
  static Flags flag;
  /// The fire character obeys its move controls (set at level start and revive).
  static bool& canMove;
  /// The fire character may jump.
  static bool& canJump;
  /// The fire character is dead; only a revive clears it.
  static bool& Die;

  ef::Ref<ef::Animator> animBody;  ///< level setting: the body's controller ("isRun")
  ef::ObjectRef body;              ///< level setting: hidden at the death, shown at the revive
  ef::ObjectRef popVic;            ///< level setting: the level's victory popup

  FireController() { jumped = true; }

  /// Animation event at the end of the death animation: the level manager's
  /// die(), then the time scale goes to 0.
  void pDie();
  /// Animation event at the end of the victory animation: clears "isVic",
  /// shows the victory popup, time scale 0.
  void pVic();

 protected:
  const Rules& rules() const override;
  Flags& flags() const override { return flag; }
  void setRunning(bool running) override;
  void showParts(bool shown) override;
};

}  // namespace game

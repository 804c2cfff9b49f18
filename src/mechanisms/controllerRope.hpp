#pragma once
// The plain rope gate. Either character standing on its button opens it; as
// soon as nobody stands on it, gate and button start back. The pressed flags
// are class-wide, so every controllerRope of a level moves together: a
// character on any of their buttons opens all of their gates.
//
// Every frame: down := down1 or down2; pressed, the gate moves towards pos2 and
// the button towards pos2nut; released, towards pos1 and pos1nut (see RopeGate).
// A box ("box") on the button does nothing.

#include "mechanisms/RopeGate.hpp"

namespace game {

class controllerRope : public RopeGate {
 public:
  /// Class-wide: a "Player" object stays on a button of this kind. Outlives scene loads.
  static bool down1;
  /// Class-wide: a "PlayerIce" object stays on a button of this kind. Outlives scene loads.
  static bool down2;
  /// Class-wide: the gates of this kind are pressed (down1 or down2, every frame).
  static bool down;

  /// Level start: detaches the markers and clears the three class-wide flags.
  void start() override;
  /// Moves gate and button one step towards the pressed or the released markers.
  void update() override;
  /// Every physics step a collider stays in the trigger area: a "Player" sets
  /// down1, a "PlayerIce" sets down2.
  void onTriggerStay(const ef::TriggerHit& hit) override;
  /// A "Player" leaving clears down1, a "PlayerIce" clears down2.
  void onTriggerExit(const ef::TriggerHit& hit) override;

 private:
  static void sense(const ef::TriggerHit& hit, bool on);
};

}  // namespace game

#pragma once
// The fire character's exit door. It opens while the fire character ("Player")
// stands in its trigger area and every red and white diamond has been taken,
// and closes when the fire character leaves. The class-wide openFire mirrors
// the open state for the level manager, which declares the win when both door
// flags are true.

#include "platform/Component.hpp"
#include "platform/ObjectRef.hpp"

namespace ef {
class Animator;
}  // namespace ef

namespace game {

class OpenDoor : public ef::Component {
 public:
  /// True while the fire character stands in its opened door. Set false when a
  /// fire door is created; outlives scene loads.
  static bool openFire;

  /// Takes the door's animation controller and clears openFire.
  void onCreate() override;
  /// Every physics step a collider stays inside: opens for "Player" once red and white are complete.
  void onTriggerStay(const ef::TriggerHit& hit) override;
  /// "Player" left: closes the door and clears openFire (whether or not it had opened).
  void onTriggerExit(const ef::TriggerHit& hit) override;

 private:
  ef::Ref<ef::Animator> anim;   // the controller on the door's own object ("isOpen", "isClose"); may be empty
};

}  // namespace game

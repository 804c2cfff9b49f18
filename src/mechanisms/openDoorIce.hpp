#pragma once
// The ice character's exit door. It opens while the ice character ("PlayerIce")
// stands in its trigger area and every blue and white diamond has been taken,
// and closes when the ice character leaves. The class-wide openIce mirrors the
// open state for the level manager, which declares the win when both door
// flags are true.

#include "platform/Component.hpp"
#include "platform/ObjectRef.hpp"

namespace ef {
class Animator;
}  // namespace ef

namespace game {

class openDoorIce : public ef::Component {
 public:
  /// True while the ice character stands in its opened door. Set false when an
  /// ice door is created; outlives scene loads.
  static bool openIce;

  /// Takes the door's animation controller and clears openIce.
  void onCreate() override;
  /// Every physics step a collider stays inside: opens for "PlayerIce" once blue and white are complete.
  void onTriggerStay(const ef::TriggerHit& hit) override;
  /// "PlayerIce" left: closes the door and clears openIce (whether or not it had opened).
  void onTriggerExit(const ef::TriggerHit& hit) override;

 private:
  ef::Ref<ef::Animator> anim;   // the controller on the door's own object ("isOpen", "isClose"); may be empty
};

}  // namespace game

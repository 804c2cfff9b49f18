#pragma once
// What the two exit doors share. A door opens while its own character stands
// in its trigger area and the diamonds it asks for are all taken (its colour
// and white), and closes when that character leaves. A class-wide flag of each
// door class mirrors the open state for the level manager.

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class Animator;
}  // namespace ef

namespace game {

class KCtext;

class ExitDoor : public ef::Component {
 public:
  /// Takes the door's animation controller and clears the door's flag.
  void onCreate() override;
  /// Every physics step a collider stays inside: opens for the door's character
  /// once its colour and white are complete.
  void onTriggerStay(const ef::TriggerHit& hit) override;
  /// The door's character left: closes the door and clears the flag (whether or not it had opened).
  void onTriggerExit(const ef::TriggerHit& hit) override;

 protected:
  /// What tells one door from the other.
  struct Rules {
    const char* characterTag;  ///< "Player" or "PlayerIce"
    bool KCtext::*colourOK;    ///< the counter's flag of the door's own colour
    bool* flag;                ///< the class-wide open flag
  };
  virtual const Rules& rules() const = 0;

 private:
  ef::Ref<ef::Animator> anim;  // the controller on the door's own object ("isOpen", "isClose"); may be empty
};

}  // namespace game

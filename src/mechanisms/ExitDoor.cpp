/*
 * Opens and closes a door from trigger events, reading what differs between doors from rules().
 * Opening needs the character and complete diamonds; closing ignores the counter.
 */
#include "mechanisms/ExitDoor.hpp"

#include "mechanisms/KCtext.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/SceneObject.hpp"

namespace game {

// The flag is shared by the door's class and outlives the scene, so a true left by an earlier
// level is cleared here.
void ExitDoor::onCreate() {
  anim = ef::Ref<ef::Animator>(object().getComponent<ef::Animator>());
  *rules().flag = false;
}

void ExitDoor::onTriggerStay(const ef::TriggerHit& hit) {
  const Rules& r = rules();
  if (!hit.other || !hit.other->compareTag(r.characterTag)) return;
  const KCtext* counter = KCtext::textKC.get();
  // With diamonds missing the door stays as it is, even with its character inside.
  if (!counter || !(counter->*r.colourOK) || !counter->whiteOK) return;
  // Repeats on every step inside; the flag is set even without an animator.
  if (ef::Animator* a = anim.get()) {
    a->setBool("isOpen", true);
    a->setBool("isClose", false);
  }
  *r.flag = true;
}

void ExitDoor::onTriggerExit(const ef::TriggerHit& hit) {
  const Rules& r = rules();
  if (!hit.other || !hit.other->compareTag(r.characterTag)) return;
  if (ef::Animator* a = anim.get()) {
    a->setBool("isClose", true);
    a->setBool("isOpen", false);
  }
  *r.flag = false;
}

}  // namespace game

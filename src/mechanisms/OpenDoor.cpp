#include "mechanisms/OpenDoor.hpp"

#include "mechanisms/KCtext.hpp"
#include "platform/Animator.hpp"
#include "platform/ComponentRegistry.hpp"
#include "platform/SceneObject.hpp"

namespace game {

bool OpenDoor::openFire = false;

void OpenDoor::onCreate() {
  anim = ef::Ref<ef::Animator>(object().getComponent<ef::Animator>());
  openFire = false;
}

void OpenDoor::onTriggerStay(const ef::TriggerHit& hit) {
  if (!hit.other || !hit.other->compareTag("Player")) return;
  const KCtext* counter = KCtext::textKC.get();
  // With diamonds missing the door stays as it is, even with its character inside.
  if (!counter || !counter->redOK || !counter->whiteOK) return;
  if (ef::Animator* a = anim.get()) {
    a->setBool("isOpen", true);
    a->setBool("isClose", false);
  }
  openFire = true;
}

void OpenDoor::onTriggerExit(const ef::TriggerHit& hit) {
  if (!hit.other || !hit.other->compareTag("Player")) return;
  if (ef::Animator* a = anim.get()) {
    a->setBool("isClose", true);
    a->setBool("isOpen", false);
  }
  openFire = false;
}

EF_REGISTER_COMPONENT(OpenDoor) {}

}  // namespace game

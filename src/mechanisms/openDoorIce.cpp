#include "mechanisms/openDoorIce.hpp"

#include "mechanisms/KCtext.hpp"
#include "platform/Animator.hpp"
#include "platform/ComponentRegistry.hpp"
#include "platform/SceneObject.hpp"

namespace game {

bool openDoorIce::openIce = false;

void openDoorIce::onCreate() {
  anim = ef::Ref<ef::Animator>(object().getComponent<ef::Animator>());
  openIce = false;
}

void openDoorIce::onTriggerStay(const ef::TriggerHit& hit) {
  if (!hit.other || !hit.other->compareTag("PlayerIce")) return;
  const KCtext* counter = KCtext::textKC.get();
  // With diamonds missing the door stays as it is, even with its character inside.
  if (!counter || !counter->blueOK || !counter->whiteOK) return;
  if (ef::Animator* a = anim.get()) {
    a->setBool("isOpen", true);
    a->setBool("isClose", false);
  }
  openIce = true;
}

void openDoorIce::onTriggerExit(const ef::TriggerHit& hit) {
  if (!hit.other || !hit.other->compareTag("PlayerIce")) return;
  if (ef::Animator* a = anim.get()) {
    a->setBool("isClose", true);
    a->setBool("isOpen", false);
  }
  openIce = false;
}

EF_REGISTER_COMPONENT(openDoorIce) {}

}  // namespace game

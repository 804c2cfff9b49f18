#include "mechanisms/KimCuong.hpp"

#include "mechanisms/KCtext.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"

namespace game {

bool KimCuong::mayTake(std::int32_t index, std::string_view tag) {
  switch (index) {
    case 0: return tag == "PlayerIce";
    case 1: return tag == "Player";
    case 2: return tag == "Player" || tag == "PlayerIce";
    default: return false;
  }
}

void KimCuong::start() {
  // Every object of the level is created before any starts, so the counter is set by now.
  if (KCtext* counter = KCtext::textKC.get()) counter->InitKc(index);
}

void KimCuong::onTriggerEnter(const ef::TriggerHit& hit) {
  // A diamond taken in this step is gone already: a second collider (of the same
  // character or of the other one) entering in the same step takes nothing more.
  if (!hit.other || object().isBeingDestroyed()) return;
  if (!mayTake(index, hit.other->tag())) return;
  if (ef::AudioSource* audio = audioDiamond.get()) audio->play();
  if (KCtext* counter = KCtext::textKC.get()) counter->DestroyKimcuong(index);
  engine().destroy(object());
}

EF_REGISTER_COMPONENT(KimCuong) {
  c.setting("index", &KimCuong::index, ef::Need::Required, ef::SettingRange::between(0, 2));
  c.setting("audioDiamond", &KimCuong::audioDiamond);
}

}  // namespace game

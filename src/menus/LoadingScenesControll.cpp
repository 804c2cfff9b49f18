#include "menus/LoadingScenesControll.hpp"

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Image.hpp"

#include <algorithm>

namespace game {

void LoadingScenesControll::onEnable() {
  countTime = showTime;
  showProgress();
}

void LoadingScenesControll::showProgress() {
  if (ef::Image* picture = bar.get()) picture->fillAmount = std::clamp(1 - countTime / showTime, 0.0f, 1.0f);
}

void LoadingScenesControll::update() {
  // The callers stop the clock while the screen shows, so the count uses real time.
  countTime -= engine().time().unscaledDeltaTime();
  showProgress();
  if (countTime > 0) return;
  // A load of an unknown scene changes nothing; the long guard keeps the
  // screen from asking again every frame.
  countTime = retryTime;
  engine().scenes().load(NextScenes);
}

void openScene(const ef::Ref<LoadingScenesControll>& loading, const std::string& scene) {
  LoadingScenesControll* screen = loading.get();
  if (!screen) {
    ef::engine().scenes().load(scene);
    return;
  }
  screen->NextScenes = scene;
  screen->object().setActive(true);
  ef::engine().time().setTimeScale(0);
}

EF_REGISTER_COMPONENT(LoadingScenesControll) {
  c.setting("NextScenes", &LoadingScenesControll::NextScenes, ef::Need::Optional);
  c.setting("bar", &LoadingScenesControll::bar, ef::Need::Optional);
}

}  // namespace game

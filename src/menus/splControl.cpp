#include "menus/splControl.hpp"

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/Button.hpp"

namespace game {

void splControl::onCreate() {
  // A splash that cannot show its popup, or whose popup has no button to go
  // on with, would leave the player on this screen for good: go on at once.
  if (!popupNetwork || !btnStartGame) {
    ef::Log::warning("splash: popup or its button is not set; loading build index 1");
    TaskOnClickPopUp();
    return;
  }
  popupNetwork->setActive(false);
  startRoutine(CheckNetWorkError1());
}

ef::Routine splControl::CheckNetWorkError1() {
  co_await ef::waitSeconds(popupDelay);
  // The objects may have gone meanwhile (references test empty then).
  if (popupNetwork) popupNetwork->setActive(true);
  if (ef::Button* button = btnStartGame.get()) {
    // The action goes through a weak handle: the button may outlive this component.
    button->addOnClick([self = ef::Ref<splControl>(this)] {
      if (splControl* s = self.get()) s->TaskOnClickPopUp();
    });
  }
}

void splControl::TaskOnClickPopUp() { engine().scenes().load(1); }

EF_REGISTER_COMPONENT(splControl) {
  c.setting("popupNetwork", &splControl::popupNetwork, ef::Need::Optional);
  c.setting("btnStartGame", &splControl::btnStartGame, ef::Need::Optional);
}

}  // namespace game

#include "menus/RatePrompt.hpp"

#include "menus/openUrl.hpp"
#include "platform/ComponentRegistry.hpp"
#include "platform/Engine.hpp"

namespace game {

void RatePrompt::Rate() {
  openStorePage(appDetailsUrl(storePackage));
  Later();
}

void RatePrompt::Later() { engine().destroy(object()); }

EF_REGISTER_COMPONENT(RatePrompt) {
  c.setting("storePackage", &RatePrompt::storePackage, ef::Need::Optional);
  c.operation("Rate", &RatePrompt::Rate);
  c.operation("Later", &RatePrompt::Later);
}

}  // namespace game

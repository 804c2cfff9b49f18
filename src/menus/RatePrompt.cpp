/*
 * Opens the store page or closes the prompt, and keeps a class-wide list through which anyShown
 * answers for all prompts.
 */
#include "menus/RatePrompt.hpp"

#include <algorithm>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Input.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/downloads/OpenUrl.hpp"

namespace game {

void RatePrompt::Rate() {
  ef::openStorePage(ef::appDetailsUrl(storePackage));
  Later();
}

void RatePrompt::Later() { engine().destroy(object()); }

std::vector<ef::Ref<RatePrompt>> RatePrompt::enabled_;

// Nothing is removed on disabling, and a prompt enabled twice is listed twice; neither changes the
// answer of anyShown, which tests the objects themselves.
void RatePrompt::onEnable() { enabled_.push_back(ef::Ref<RatePrompt>(this)); }

bool RatePrompt::anyShown() {
  // Empty references must go first, because the search below uses each entry without a check.
  std::erase_if(enabled_, [](const ef::Ref<RatePrompt>& p) { return !p.get(); });
  return std::any_of(enabled_.begin(), enabled_.end(),
                     [](const ef::Ref<RatePrompt>& p) { return p->object().activeInScene(); });
}

void RatePrompt::update() {
  if (engine().input().keyDown(ef::Key::Escape)) Later();
}

EF_REGISTER_COMPONENT(RatePrompt) {
  c.setting("storePackage", &RatePrompt::storePackage, ef::Need::Optional);
  c.operation("Rate", &RatePrompt::Rate);
  c.operation("Later", &RatePrompt::Later);
}

}  // namespace game

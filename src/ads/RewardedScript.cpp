/*
 * Keeps a status text, a watch button and its label in step with what AdManager says about the
 * rewarded video. Each update asks for the state but touches the widgets only when it has changed.
 * Every widget is looked up and tested for null, so a scene may lack some of them.
 */
#include "ads/RewardedScript.hpp"

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace game {

namespace {

// A watch button that cannot be pressed is grey and faded, and so is its label.
constexpr ef::Color kDisabledTint{0.35f, 0.35f, 0.38f, 0.75f};
constexpr ef::Color kDisabledLabel{0.7f, 0.7f, 0.72f, 0.9f};

}  // namespace

const char* RewardedScript::buttonText(AdManager::VideoState state) {
  // Coming shares the wording of Ready because the button stays usable then: a request made while
  // the video loads waits for it.
  return state == AdManager::VideoState::Unavailable ? "No video" : "Watch video";
}

const char* RewardedScript::statusText(AdManager::VideoState state) {
  switch (state) {
    case AdManager::VideoState::Ready: return "A video is ready.";
    case AdManager::VideoState::Coming: return "The video is on its way.";
    case AdManager::VideoState::Unavailable: break;
  }
  return "No video to watch right now.";
}

void RewardedScript::start() {
  if (ef::Text* t = txtCheckCompleted.get()) t->setText("AAAAAAAAA");
  ef::Log::write("Khoi tao va set event rewared");
}

void RewardedScript::update() {
  const AdManager::VideoState state = AdManager::rewardedVideoState();
  // Without shownOnce_, a first state equal to the initial last_ would be skipped and the widgets
  // left as the scene set them.
  if (shownOnce_ && state == last_) return;
  shownOnce_ = true;
  last_ = state;
  if (ef::Text* t = txtCheckCompleted.get()) t->setText(statusText(state));
  const bool can = state != AdManager::VideoState::Unavailable;
  if (ef::Text* t = watchLabel.get()) {
    // The scene's own colour is kept once, before the first tint; reading it again later could
    // store the grey as the colour to restore.
    if (!labelColorKept_) labelColor_ = t->color, labelColorKept_ = true;
    t->setText(buttonText(state));
    t->color = can ? labelColor_ : kDisabledLabel;
  }
  ef::Button* b = watchButton.get();
  if (!b) return;
  b->interactable = can;
  if (ef::Image* image = b->object().getComponent<ef::Image>()) {
    if (!colorKept_) buttonColor_ = image->color, colorKept_ = true;
    image->color = can ? buttonColor_ : kDisabledTint;
  }
}

EF_REGISTER_COMPONENT(RewardedScript) {
  c.setting("txtCheckCompleted", &RewardedScript::txtCheckCompleted);
  c.setting("watchButton", &RewardedScript::watchButton, ef::Need::Optional);
  c.setting("watchLabel", &RewardedScript::watchLabel, ef::Need::Optional);
}

}  // namespace game

/*
 * Runs the start menu from three pieces of state: Bg and the two page numbers. start opens the
 * slots that stored progress allows. The button operations show and hide popups directly, but for
 * paging they just change a number, and update turns that number into visible pages and arrows on
 * every frame. The back key is read in update too, where Bg and the popups' own visibility decide
 * between closing and quitting.
 */
#include "menus/buttonStartGame.hpp"

#include <cstddef>

#include "menus/Progress.hpp"
#include "menus/RatePrompt.hpp"
#include "menus/SettingsScreen.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/downloads/OpenUrl.hpp"
#include "platform/store/KeyValueStore.hpp"

namespace game {
namespace {

// An unset reference is skipped, so callers need not test the optional objects.
void setShown(const ef::ObjectRef& o, bool shown) {
  if (o) o->setActive(shown);
}

void play(const ef::Ref<ef::AudioSource>& s) {
  if (ef::AudioSource* a = s.get()) a->play();
}

}  // namespace

// With v = 3, slots 2 and 3 are open and slot 4 is closed. Slot 1 is open even for v = 0, and a k
// below 1 is closed.
bool buttonStartGame::normalSlotOpen(int k, int v) { return k == 1 || (k >= 2 && v >= k); }

// With the default v = 21, slot 0 gives 20 < 20 and stays closed; v = 22 gives 20 < 21 and opens
// it. Each further step of v opens one more slot.
bool buttonStartGame::easySlotOpen(int i, int v) {
  // Written as a difference of 64-bit values so that a stored value near the
  // int range cannot overflow the comparison.
  return static_cast<long long>(i) + 20 < static_cast<long long>(v) - 1;
}

void buttonStartGame::start() {
  ef::KeyValueStore& store = engine().store();
  // Written only when the key is missing, so a 1 stored by an earlier run survives.
  if (!store.hasKey(Progress::OpenEasyModeRB)) {
    store.setInt(Progress::OpenEasyModeRB, 0);
    store.save();
  }
  index = 1;
  indexEasy = 1;
  engine().time().setTimeScale(1);
  Bg = true;
  // The pause may already be on when the menu loads. Only that case is handled here; otherwise the
  // two buttons keep the visibility the scene gave them.
  if (const ef::Audio* audio = engine().system<ef::Audio>(); audio && audio->isPaused()) {
    setShown(btnOnS, false);
    setShown(btnOffS, true);
  }
  const int won = store.getInt(Progress::saveScence, 1);
  // List entries count from 0 and normal slots from 1, so entry j is slot j + 1. Closed slots are
  // left as the scene set them, and a clock list shorter than buttonLV is allowed.
  for (std::size_t j = 0; j < buttonLV.size(); ++j) {
    if (!normalSlotOpen(static_cast<int>(j) + 1, won)) continue;
    if (j < clock.size()) setShown(clock[j], false);
    setShown(buttonLV[j], true);
  }
  // Covers three pages of ten slots. The two lists are checked separately, since either may hold
  // fewer than 30 entries.
  for (std::size_t i = 0; i < 30; ++i) {
    if (!easySlotOpen(static_cast<int>(i), store.getInt(Progress::saveScenceEasy, 21))) continue;
    if (i < clockE.size()) setShown(clockE[i], false);
    if (i < buttonLVE.size()) setShown(buttonLVE[i], true);
  }
  // The flag is only raised here, not lowered. A missing value reads as 0 and so stays below the
  // limit of 40.
  if (store.getInt(Progress::saveScenceEasy, 0) >= 40) {
    store.setInt(Progress::OpenEasyModeRB, 1);
    store.save();
  }
}

void buttonStartGame::hidePopups() {
  setShown(popSLM, false);
  setShown(popEasy, false);
  setShown(popNormal, false);
  setShown(popOpenNor, false);
  setShown(popComingSoon, false);
}

// Needed beside Bg because comingSoon shows its popup without clearing Bg, and popOpenNor is not
// opened by any operation here. Without this test the back key would quit the game with such a
// popup on screen.
bool buttonStartGame::anyPopupShown() const {
  for (const ef::ObjectRef* p : {&popSLM, &popNormal, &popEasy, &popOpenNor, &popComingSoon})
    if (const ef::SceneObject* o = p->get(); o && o->activeSelf()) return true;
  return false;
}

void buttonStartGame::update() {
  // A rating prompt or the settings screen over the menu takes the back key for itself.
  if (engine().input().keyDown(ef::Key::Escape) && !RatePrompt::anyShown() && !SettingsScreen::anyShown()) {
    // A popup opened from the main screen (the one the scene opens, coming
    // soon) is closed by the back key too; only a bare main screen quits.
    if (Bg && !anyPopupShown()) {
      ef::Log::write("1");
      engine().quit();
    } else {
      // One press closes every popup and goes straight to the main screen, with no stop at the
      // series popup on the way from a page popup. The next press can then quit.
      hidePopups();
      Bg = true;
    }
  }
  // The page number alone decides these four objects. The previous arrow hides on page 1 and the
  // next arrow on page 2, which keeps clicks within the range. For any other number the objects
  // stay as they were.
  if (index == 1 || index == 2) {
    setShown(buttonP, index == 2);
    setShown(buttonN, index == 1);
    setShown(selectlv1to10, index == 1);
    setShown(selectlv11to20, index == 2);
  }
  // The same rule for three pages: on page 2 both arrows show.
  if (indexEasy >= 1 && indexEasy <= 3) {
    setShown(buttonPEasy, indexEasy != 1);
    setShown(buttonNEasy, indexEasy != 3);
    setShown(selectEasylv1to10, indexEasy == 1);
    setShown(selectEasylv11to20, indexEasy == 2);
    setShown(selectEasylv21to30, indexEasy == 3);
  }
}

void buttonStartGame::click() { play(audioClick); }

// Clearing Bg makes the back key close popups instead of quitting.
void buttonStartGame::btnPlay() {
  click();
  setShown(popSLM, true);
  Bg = false;
}

// Swaps the series popup for the page popup. Bg is not touched, so it stays false from btnPlay
// until buttonOK or the back key sets it again.
void buttonStartGame::NormalMode() {
  click();
  setShown(popSLM, false);
  setShown(popNormal, true);
}

void buttonStartGame::EasyMode() {
  click();
  setShown(popSLM, false);
  setShown(popEasy, true);
}

void buttonStartGame::comingSoon() {
  click();
  setShown(popComingSoon, true);
}

void buttonStartGame::buttonOK() {
  hidePopups();
  Bg = true;
}

// Only the number changes here; the pages and arrows follow at the next update.
void buttonStartGame::btnNext() {
  click();
  ++index;
}

void buttonStartGame::btnPreview() {
  click();
  --index;
}

void buttonStartGame::btnNextEasy() {
  click();
  ++indexEasy;
}

void buttonStartGame::btnPreviewEasy() {
  click();
  --indexEasy;
}

// Bound to the button that shows while sound is on, so it switches sound off. The two buttons swap
// even when there is no audio system.
void buttonStartGame::Onsound() {
  click();
  if (ef::Audio* audio = engine().system<ef::Audio>()) audio->setPaused(true);
  setShown(btnOnS, false);
  setShown(btnOffS, true);
}

void buttonStartGame::OffSound() {
  click();
  if (ef::Audio* audio = engine().system<ef::Audio>()) audio->setPaused(false);
  setShown(btnOnS, true);
  setShown(btnOffS, false);
}

void buttonStartGame::Rate() {
  click();
  ef::openStorePage(ef::appDetailsUrl(storePackage));
}

void buttonStartGame::lv1() {
  play(audioClickLv);
  engine().scenes().load("1");
}

void buttonStartGame::EasyLv1() {
  play(audioClickLv);
  engine().scenes().load("1");
}

void buttonStartGame::anasayfa() { engine().scenes().load("lv0"); }

// Every setting is optional, so a scene may bind just some of them; the null and size tests above
// cover the rest. Scenes refer to operations by these strings, so renaming one breaks its
// bindings.
EF_REGISTER_COMPONENT(buttonStartGame) {
  using ef::Need;
  using B = buttonStartGame;
  c.setting("btnOnS", &B::btnOnS, Need::Optional);
  c.setting("btnOffS", &B::btnOffS, Need::Optional);
  c.setting("clock", &B::clock, Need::Optional);
  c.setting("buttonLV", &B::buttonLV, Need::Optional);
  c.setting("clockE", &B::clockE, Need::Optional);
  c.setting("buttonLVE", &B::buttonLVE, Need::Optional);
  c.setting("audioClick", &B::audioClick, Need::Optional);
  c.setting("audioClickLv", &B::audioClickLv, Need::Optional);
  c.setting("selectlv1to10", &B::selectlv1to10, Need::Optional);
  c.setting("selectlv11to20", &B::selectlv11to20, Need::Optional);
  c.setting("selectEasylv1to10", &B::selectEasylv1to10, Need::Optional);
  c.setting("selectEasylv11to20", &B::selectEasylv11to20, Need::Optional);
  c.setting("selectEasylv21to30", &B::selectEasylv21to30, Need::Optional);
  c.setting("buttonN", &B::buttonN, Need::Optional);
  c.setting("buttonP", &B::buttonP, Need::Optional);
  c.setting("buttonNEasy", &B::buttonNEasy, Need::Optional);
  c.setting("buttonPEasy", &B::buttonPEasy, Need::Optional);
  c.setting("popSLM", &B::popSLM, Need::Optional);
  c.setting("popNormal", &B::popNormal, Need::Optional);
  c.setting("popEasy", &B::popEasy, Need::Optional);
  c.setting("popOpenNor", &B::popOpenNor, Need::Optional);
  c.setting("popComingSoon", &B::popComingSoon, Need::Optional);
  c.setting("storePackage", &B::storePackage, Need::Optional);
  c.operation("btnPlay", &B::btnPlay);
  c.operation("NormalMode", &B::NormalMode);
  c.operation("EasyMode", &B::EasyMode);
  c.operation("comingSoon", &B::comingSoon);
  c.operation("buttonOK", &B::buttonOK);
  c.operation("btnNext", &B::btnNext);
  c.operation("btnPreview", &B::btnPreview);
  c.operation("btnNextEasy", &B::btnNextEasy);
  c.operation("btnPreviewEasy", &B::btnPreviewEasy);
  c.operation("Onsound", &B::Onsound);
  c.operation("OffSound", &B::OffSound);
  c.operation("Rate", &B::Rate);
  c.operation("lv1", &B::lv1);
  c.operation("EasyLv1", &B::EasyLv1);
  c.operation("anasayfa", &B::anasayfa);
}

}  // namespace game

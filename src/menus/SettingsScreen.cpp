/*
 * Drives the settings popup: its operations change the values in Settings, then changed redraws
 * the labels, applies the volumes and stores everything. Rebinding a key spans several frames:
 * listen marks one KeyBindingButton as waiting, and update offers it the next key pressed while
 * the popup shows. lateUpdate closes the popup on Escape, except in a frame in which update took a
 * key. Operations that change a setting first end any waiting, so a key pressed later is not bound
 * by surprise.
 */
#include "menus/SettingsScreen.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <utility>

#include "gameplay/Controls.hpp"
#include "menus/KeyBindingButton.hpp"
#include "menus/Settings.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"

namespace game {

// Screens created so far. One that is gone stays listed until the next onCreate, so anyShown tests
// each reference before using it.
std::vector<ef::Ref<SettingsScreen>> SettingsScreen::screens_;

namespace {

const char* seatName(Seat s) {
  switch (s) {
    case Seat::Solo: return "one player";
    case Seat::Player1: return "player 1";
    case Seat::Player2: return "player 2";
  }
  return "";
}

std::string describe(const KeyBindingButton& b) { return std::string(seatName(b.seat)) + ", " + actionName(b.action); }

// Keys the game keeps for itself: the log window's and the window's fullscreen
// key, and Shift, which swaps in the one-player game besides the swap key.
const char* reservedFor(ef::Key k, Seat seat, Action action) {
  if (k == ef::Key::F1) return "F1 opens the log window";
  if (k == ef::Key::F11) return "F11 switches fullscreen";
  // Swap itself may be put on Shift, and the seats of the two-player game pass this check.
  if (k == ef::Key::Shift && seat == Seat::Solo && action != Action::Swap)
    return "Shift always swaps in the one-player game";
  return nullptr;
}

const char* onOff(bool on) { return on ? "On" : "Off"; }

// A refusal of the bindings in the screen's words: "solo left" is "one-player left".
std::string inScreenWords(std::string why) {
  // The blank after each name is part of the pattern, so a name followed by punctuation stays as
  // it is. Each search goes on behind the inserted words and so never reads its own replacement
  // again.
  for (const auto& [from, to] :
       {std::pair{"solo ", "one-player "}, std::pair{"player1 ", "player 1 "}, std::pair{"player2 ", "player 2 "}})
    for (std::size_t at = why.find(from); at != std::string::npos; at = why.find(from, at + std::strlen(to)))
      why.replace(at, std::strlen(from), to);
  return why;
}

}  // namespace

void SettingsScreen::onCreate() {
  std::erase_if(screens_, [](const ef::Ref<SettingsScreen>& s) { return !s; });
  screens_.emplace_back(this);
}

bool SettingsScreen::anyShown() {
  return std::any_of(screens_.begin(), screens_.end(),
                     [](const ef::Ref<SettingsScreen>& s) { return s && s->shown(); });
}

bool SettingsScreen::shown() const {
  const ef::SceneObject* p = popup.get();
  return p && p->activeInScene();
}

void SettingsScreen::Open() {
  // Waiting, message and values are brought up to date before the popup is activated, so it does
  // not open with old content.
  stopListening();
  say("Click a key to change it.");
  refresh();
  if (ef::SceneObject* p = popup.get()) p->setActive(true);
}

void SettingsScreen::Close() {
  stopListening();
  if (ef::SceneObject* p = popup.get()) p->setActive(false);
}

// Works on either volume through the reference. A step up from 100 stays at 100 and a step down
// from 5 gives 0; changed runs even when the value stays the same.
void SettingsScreen::changeVolume(int& volume, int by) {
  stopListening();
  volume = std::clamp(volume + by, 0, Settings::maxVolume);
  changed();
}

void SettingsScreen::MusicDown() { changeVolume(Settings::musicVolume, -Settings::volumeStep); }
void SettingsScreen::MusicUp() { changeVolume(Settings::musicVolume, Settings::volumeStep); }
void SettingsScreen::EffectsDown() { changeVolume(Settings::effectsVolume, -Settings::volumeStep); }
void SettingsScreen::EffectsUp() { changeVolume(Settings::effectsVolume, Settings::volumeStep); }

void SettingsScreen::SwitchFullscreen() {
  stopListening();
  Settings::fullscreen = !Settings::fullscreen;
  changed();
}

void SettingsScreen::SwitchReducedMotion() {
  stopListening();
  Settings::reducedMotion = !Settings::reducedMotion;
  changed();
}

void SettingsScreen::ResetDefaults() {
  stopListening();
  Settings::resetToDefaults();
  say("Every setting and key is back to its default.");
  changed();
}

void SettingsScreen::listen(KeyBindingButton& button) {
  // The press that bound the last key may click the focused button on its way up.
  const ef::Input& in = engine().input();
  // taken_ is not cleared here: the guard ends by itself once that key is neither held nor
  // released in this frame.
  if (taken_ != ef::Key::Unknown && (in.key(taken_) || in.keyUp(taken_))) return;
  // Must be read before stopListening empties listening_. A second click on the waiting button
  // cancels the wait instead of starting it again.
  const bool again = listening_.get() == &button;
  stopListening();
  if (again) {
    say("Click a key to change it.");
    return;
  }
  listening_ = ef::Ref<KeyBindingButton>(&button);
  button.show(true);
  say("Press the new key for " + describe(button) + ".");
}

void SettingsScreen::stopListening() {
  // The pointer is taken before the reference is cleared, since the button still has to be
  // redrawn. A button that is gone gives null and is simply forgotten.
  KeyBindingButton* b = listening_.get();
  listening_ = {};
  if (b) b->show(false);
}

void SettingsScreen::update() {
  // Cleared before any return, so the flag holds only for the frame in which a key was taken.
  tookKeyThisFrame_ = false;
  KeyBindingButton* b = listening_.get();
  if (!b || !shown()) return;
  const ef::Input& in = engine().input();
  // If several keys go down in one frame, the one with the lowest enum value is taken, and the
  // return below ends the scan.
  for (int i = 1; i < static_cast<int>(ef::Key::Count); ++i) {
    const auto k = static_cast<ef::Key>(i);
    if (!in.keyDown(k)) continue;
    // Both fields are set before the key is judged, so a refused key also holds off the click in
    // listen and the Escape in lateUpdate.
    taken_ = k;
    tookKeyThisFrame_ = true;
    // The wait ends even if the key is then refused, and the player must click the button again.
    // Only the reference is cleared; b is still used below.
    stopListening();
    // An arrow or Tab taken as the new key has moved the focus too: it goes back to the key's button.
    if (ef::UiSystem* ui = engine().system<ef::UiSystem>(); ui && ui->focused()) ui->setFocused(&b->object());
    std::string said;
    // Reserved keys are turned away first, so bind is never called for them. A reason returned by
    // bind is a refusal too, and changed runs only when neither objects.
    if (const char* why = reservedFor(k, b->seat, b->action)) {
      said = std::string("Refused: ") + why + ".";
    } else if (auto why = Controls::bindings.bind(b->seat, b->action, k)) {
      said = "Refused: " + inScreenWords(*why) + ".";
    } else {
      said = describe(*b) + ": " + std::string(ef::keyName(k)) + ".";
      // Makes the sentence start with a capital, as in One player. toupper is undefined for
      // negative values, hence the cast to unsigned char.
      said[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(said[0])));
      changed();
    }
    say(said);
    ef::Log::write("settings: " + said);
    return;
  }
}

void SettingsScreen::lateUpdate() {
  // Relies on update having run earlier in the frame. By now stopListening has emptied listening_,
  // so without the flag an Escape pressed as a new key would also close the popup.
  if (shown() && !tookKeyThisFrame_ && !listening_ && engine().input().keyDown(ef::Key::Escape)) Close();
}

// Every change is applied and saved at once, which is why Close has nothing to store.
void SettingsScreen::changed() {
  refresh();
  Settings::apply(engine());
  Settings::saveAll(engine().store());
}

void SettingsScreen::refresh() {
  auto set = [](const ef::Ref<ef::Text>& t, const std::string& s) {
    if (ef::Text* text = t.get()) text->setText(s);
  };
  set(musicValue, std::to_string(Settings::musicVolume) + "%");
  set(effectsValue, std::to_string(Settings::effectsVolume) + "%");
  set(fullscreenValue, onOff(Settings::fullscreen));
  set(reducedMotionValue, onOff(Settings::reducedMotion));
  // b is not null when compared, so with no button waiting none of them is shown as waiting.
  for (const ef::Ref<KeyBindingButton>& k : keys)
    if (KeyBindingButton* b = k.get()) b->show(b == listening_.get());
}

void SettingsScreen::say(const std::string& text) {
  if (ef::Text* t = message.get()) t->setText(text);
}

EF_REGISTER_COMPONENT(SettingsScreen) {
  c.setting("popup", &SettingsScreen::popup);
  c.setting("message", &SettingsScreen::message);
  c.setting("musicValue", &SettingsScreen::musicValue);
  c.setting("effectsValue", &SettingsScreen::effectsValue);
  c.setting("fullscreenValue", &SettingsScreen::fullscreenValue);
  c.setting("reducedMotionValue", &SettingsScreen::reducedMotionValue);
  c.setting("keys", &SettingsScreen::keys);
  c.operation("Open", &SettingsScreen::Open);
  c.operation("Close", &SettingsScreen::Close);
  c.operation("MusicDown", &SettingsScreen::MusicDown);
  c.operation("MusicUp", &SettingsScreen::MusicUp);
  c.operation("EffectsDown", &SettingsScreen::EffectsDown);
  c.operation("EffectsUp", &SettingsScreen::EffectsUp);
  c.operation("SwitchFullscreen", &SettingsScreen::SwitchFullscreen);
  c.operation("SwitchReducedMotion", &SettingsScreen::SwitchReducedMotion);
  c.operation("ResetDefaults", &SettingsScreen::ResetDefaults);
}

}  // namespace game

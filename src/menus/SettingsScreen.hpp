#pragma once
// The settings screen: a popup over the start menu or over a level's pause
// popup, so that a level need not be left to change a setting. It shows the
// keys of every action (the one-player game's, and player 1's and player 2's
// of the two-player game), the music and effects volumes, fullscreen and
// reduced motion, and resets them to their defaults.
//
// A key button makes the screen listen; the next key pressed is bound to the
// button's action, or refused with the reason in the message line (a key
// bound twice). Every change takes effect at once (the sound follows the
// volumes, the window the fullscreen switch) and is saved in the store.
// While the screen shows, the back key closes it and does nothing else.

#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Input.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class Text;
}

namespace game {

class KeyBindingButton;

class SettingsScreen : public ef::Component {
 public:
  /// Level setting: the popup that holds the screen.
  ef::ObjectRef popup;
  /// Level setting: the line that says what happened (a key bound or refused).
  ef::Ref<ef::Text> message;
  /// Level settings: the texts that show the volumes and the two switches.
  ef::Ref<ef::Text> musicValue;
  ef::Ref<ef::Text> effectsValue;
  ef::Ref<ef::Text> fullscreenValue;
  ef::Ref<ef::Text> reducedMotionValue;
  /// Level setting: the key buttons.
  std::vector<ef::Ref<KeyBindingButton>> keys;

  /// Shows the screen with the current settings.
  void Open();
  /// Hides the screen.
  void Close();
  /// Turn a volume down or up by Settings::volumeStep, within 0 to 100.
  void MusicDown();
  void MusicUp();
  void EffectsDown();
  void EffectsUp();
  /// Flip the switches.
  void SwitchFullscreen();
  void SwitchReducedMotion();
  /// Puts the settings and the keys back to their defaults.
  void ResetDefaults();

  /// Listens for the key of `button`'s action (a second click on the same button stops listening).
  void listen(KeyBindingButton& button);

  void onCreate() override;
  /// While listening, the first key that goes down is bound.
  void update() override;
  /// The back key closes the screen (after every other reader of the frame has seen it shown).
  void lateUpdate() override;

  /// True while a settings screen shows: the back key belongs to it.
  static bool anyShown();

 private:
  bool shown() const;
  void changeVolume(int& volume, int by);
  /// Shows every value and key; saves the settings and gives the sound its volumes.
  void changed();
  void refresh();
  void say(const std::string& text);
  void stopListening();

  ef::Ref<KeyBindingButton> listening_;
  /// The key taken last: its press must not click the focused button into listening again.
  ef::Key taken_ = ef::Key::Unknown;
  bool tookKeyThisFrame_ = false;

  static std::vector<ef::Ref<SettingsScreen>> screens_;
};

}  // namespace game

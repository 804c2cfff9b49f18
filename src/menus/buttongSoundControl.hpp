#pragma once
// The sound switch button: a click flips AudioControl::enbaleSound and the
// button's picture shows the state. Switching off silences every sound of the
// sound groups at once; switching on plays nothing until the next
// AudioControl::OpenSound. A button enabled in a newly loaded scene (or after
// the flag changed elsewhere) shows the current state.
//
// The button's own object carries the ef::Image whose sprite it swaps, and an
// ef::Button whose click calls ClickSound.
//
// With pauseAll set, the switch also drives the engine's global audio pause,
// so that sounds the scene plays directly (music, jumps) fall silent too: the
// button then shows sound off while the pause is on, and a click sets the
// flag and the pause together. Both outlast scene loads, so a switch in the
// next scene shows the same state.

#include <string>

#include "platform/core/Component.hpp"

namespace ef {
class Image;
}

namespace game {

class buttongSoundControl : public ef::Component {
 public:
  /// Level setting: the button's picture while sound is on (a sprite name).
  std::string sprOn;
  /// Level setting: the button's picture while sound is off (a sprite name).
  std::string sprOff;
  /// Level setting: the switch also turns the global audio pause on and off.
  bool pauseAll = false;

  /// Takes the image of its own object and shows the current state.
  void onEnable() override;
  /// Bound to the button: flips the flag; off silences the sound groups.
  void ClickSound();

 private:
  /// Shows sprOn or sprOff on the image (nothing when the object has no image).
  void show(bool soundOn);
  /// The state the button shows: the flag, or with pauseAll the global audio pause.
  bool soundOn();

  /// The image on the button's own object, taken each time the button is enabled.
  ef::Image* _img = nullptr;
};

}  // namespace game

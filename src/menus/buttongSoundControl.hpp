#pragma once
// The sound switch button: a click flips AudioControl::enbaleSound and the
// button's picture shows the state. Switching off silences every sound of the
// sound groups at once; switching on plays nothing until the next
// AudioControl::OpenSound. A button enabled in a newly loaded scene (or after
// the flag changed elsewhere) shows the current state.
//
// The button's own object carries the ef::Image whose sprite it swaps, and an
// ef::Button whose click calls ClickSound.

#include <string>

#include "platform/Component.hpp"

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

  /// Takes the image of its own object and shows the current state.
  void onEnable() override;
  /// Bound to the button: flips the flag; off silences the sound groups.
  void ClickSound();

 private:
  /// Shows sprOn or sprOff on the image (nothing when the object has no image).
  void show(bool soundOn);

  /// The image on the button's own object, taken each time the button is enabled.
  ef::Image* _img = nullptr;
};

}  // namespace game

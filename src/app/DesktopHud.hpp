#pragma once
// The desktop's heads-up display over a level's user interface. The on-screen
// hold buttons (the elements with a touchButton) hide while the player plays
// with keys or a game controller and come back at the first touch or mouse
// press. They are only left undrawn: the objects stay active, the keys still
// press them inside, and the level manager and the characters read them as
// before. The indicator of who has control (the level manager's ImaRed and
// ImaBlue) then moves from beside the swap button into a chip in the top bar,
// with the hint of the key or button that swaps.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

#include "platform/ui/UiRect.hpp"

namespace ef {

class Engine;
class Image;
class SceneObject;

class DesktopHud {
 public:
  /// The controls the player uses, as far as the display is concerned.
  enum class Controls { Touch, Keyboard, Controller };

  /// The chip that holds the control indicator while the buttons hide.
  struct Chip {
    Rect box;                ///< canvas rectangle of the chip (1920 × 1080, y up)
    Rect icon;               ///< canvas rectangle of the indicator inside it
    const Image* indicator;  ///< the indicator's picture, as the level shows it now
    std::string hint;        ///< the swap hint, e.g. "S: swap"
  };

  /// Chooses the look for these controls (takes effect at the next refresh).
  void setControls(Controls controls) { controls_ = controls; }
  Controls controls() const { return controls_; }
  /// True while the on-screen hold buttons are drawn.
  bool touchControlsShown() const { return controls_ == Controls::Touch; }

  /// Finds the running level's buttons and indicator; once before each drawn frame.
  void refresh(const Engine& engine);
  /// True when the element, or an element above it, is not drawn in its place.
  bool hides(const SceneObject& element) const;
  /// The indicator element in view, which the chip replaces; null when none.
  const SceneObject* indicator() const { return indicator_; }
  /// The chip, while the buttons hide and the level shows an indicator.
  std::optional<Chip> chip() const;

 private:
  Controls controls_ = Controls::Touch;
  std::unordered_set<std::uint64_t> hidden_;  // object handle keys
  const SceneObject* indicator_ = nullptr;
};

}  // namespace ef

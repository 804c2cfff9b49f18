#pragma once
// A little life for a title screen while it waits: the object bobs up and
// down around the place it starts at, and the colour of its text (if it has
// one) pulses toward white. Both follow scaled time, so headless runs repeat.
// With the reduced-motion setting both stand still.

#include "platform/core/Component.hpp"
#include "platform/core/Vec.hpp"

namespace game {

class SplashMotion : public ef::Component {
 public:
  /// Level setting: how far the object moves each way, canvas pixels (0: it stays).
  float bob = 0;
  /// Level setting: seconds of one whole swing and of one pulse.
  float period = 1.6f;
  /// Level setting: where in its swing the object starts, a fraction of the period.
  float phase = 0;
  /// Level setting: how far the text's colour pulses toward white, 0 to 1 (0: not at all).
  float glow = 0;

  /// Takes the starting place and the text's colour.
  void start() override;
  /// Moves the object and its text's colour to this moment of the swing.
  void update() override;

 private:
  ef::Vec3 home_;
  ef::Color colour_;
  double time_ = 0;
};

}  // namespace game

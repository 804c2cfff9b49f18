#pragma once
// Freezing a water pool. The component sits on the water object; once told to
// freeze it shows the ice object `snow`, widens it by 0.02 of x scale every
// 60 Hz frame (1.2 per second of frames, at any display rate) until it reaches
// `snowScaleMax`, and then hides its own water object.
//
// The blue light beam gives the order, calling Freeze(true) in every frame in
// which it ends on the pool; one call is enough, and the freeze runs to the end
// whether or not the beam stays. The growth follows real time, not game time,
// so it goes on while the time scale is 0. The ice keeps its width when it is
// later hidden, so a slab that was at full width once comes back at once.

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace game {

class dongBang : public ef::Component {
 public:
  /// Level setting: the ice object that replaces the water (usually begins inactive).
  ef::ObjectRef snow;
  /// Level setting: the ice object's full width, as its local x scale.
  float snowScaleMax = 1;

  /// Starts (true) or cancels (false) the freeze. Repeated calls with true change nothing.
  void Freeze(bool b);
  /// True while the freeze is under way.
  bool freezing() const { return dongbang; }

  /// Clears the order: the level starts with nothing under way.
  void start() override;
  /// One step of the freeze while it is under way.
  void update() override;

 private:
  bool dongbang = false;
};

}  // namespace game

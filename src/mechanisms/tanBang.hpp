#pragma once
// Thawing an ice slab: the mirror image of dongBang. The component sits on the
// ice object; once told to thaw it shows the water object `water`, widens it by
// 0.02 of x scale every 60 Hz frame (1.2 per second of frames, at any display
// rate) until it reaches `snowScaleMax`, and then hides its own ice object.
//
// The red light beam gives the order, calling tan(true) in every frame in which
// it ends on the slab; one call is enough, and the thaw runs to the end whether
// or not the beam stays. The growth follows real time, not game time, so it
// goes on while the time scale is 0. The water keeps its width when it is later
// hidden, so a pool that was at full width once comes back at once.

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace game {

class tanBang : public ef::Component {
 public:
  /// Level setting: the water object that replaces the ice (usually begins inactive).
  ef::ObjectRef water;
  /// Level setting: the water object's full width, as its local x scale.
  float snowScaleMax = 1;

  /// Starts (true) or cancels (false) the thaw. Repeated calls with true change nothing.
  void tan(bool b);
  /// True while the thaw is under way.
  bool thawing() const { return tanbang; }

  /// Clears the order: the level starts with nothing under way.
  void start() override;
  /// One step of the thaw while it is under way.
  void update() override;

 private:
  bool tanbang = false;
};

}  // namespace game

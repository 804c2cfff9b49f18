#pragma once
// An updraft: whatever is inside its trigger area is lifted. When another
// collider enters the area, and again in every physics step while it stays
// inside, the object of that collider goes up by liftRate x the 60 Hz frame
// time (x and z stay). Every object is lifted alike, whatever its tag.
//
// With 50 physics steps per second an object rises 10 x 50 / 60, about 8.3
// world units per second of game time (less what gravity takes back from a
// body), whatever the display's frame rate.
//
// What it lifts are dynamic bodies (characters, boxes, chain heads, handles):
// the updraft's area has no body, and an area without a body never meets a
// static or kinematic one. Moving ground, gates and lifts therefore pass
// through an updraft on their own tracks, unlifted; were they lifted, the
// mechanism that steps them at 1 unit/s would lose the tug of war and they
// would climb out of their tracks.

#include "platform/core/Component.hpp"

namespace game {

class phanLuc : public ef::Component {
 public:
  /// Lift at every physics step, world units per 60 Hz frame time (see stepFrameTime).
  static constexpr float liftRate = 10;

  /// Lifts the object that entered the area.
  void onTriggerEnter(const ef::TriggerHit& t) override;
  /// Lifts the object that stays in the area (every physics step).
  void onTriggerStay(const ef::TriggerHit& t) override;

 private:
  void lift(const ef::TriggerHit& t);
};

}  // namespace game

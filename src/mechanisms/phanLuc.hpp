#pragma once
// An updraft: whatever is inside its trigger area is lifted. When another
// collider enters the area, and again in every physics step while it stays
// inside, the object of that collider goes up by liftRate x the smoothed frame
// time (x and z stay). Every object is lifted alike, whatever its tag.
//
// The lift per step depends on both the step rate and the frame rate: with 50
// physics steps per second and a smoothed frame time of 1/60 s an object rises
// about 8.3 world units per second (less what gravity takes back from a body).

#include "platform/Component.hpp"

namespace game {

class phanLuc : public ef::Component {
 public:
  /// World units of lift per second of smoothed frame time, at every physics step.
  static constexpr float liftRate = 10;

  /// Lifts the object that entered the area.
  void onTriggerEnter(const ef::TriggerHit& t) override;
  /// Lifts the object that stays in the area (every physics step).
  void onTriggerStay(const ef::TriggerHit& t) override;

 private:
  void lift(const ef::TriggerHit& t);
};

}  // namespace game

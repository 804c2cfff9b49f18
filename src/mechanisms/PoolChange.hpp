#pragma once
// What freezing and thawing share: the object that takes a pool's place (ice
// for water, water for ice) is shown and widened step by step, and once it is
// full width the pool it replaces is hidden.

#include "platform/core/ObjectRef.hpp"

namespace ef {
class SceneObject;
}

namespace game {

/// Widening of the replacement per 60 Hz frame, in x scale: 1.2 per second of
/// real time (frames, not game time: it goes on while the time scale is 0).
inline constexpr float poolGrowthPerFrame = 0.02f;

/// One frame of `replacement` taking the place of `pool`: shows it and widens
/// it by poolGrowthPerFrame x `frames` of x scale, up to `fullScale`, with
/// `frames` the length of the frame in 60 Hz frames (see referenceFrames); at
/// full width hides `pool`. Returns true when the change is complete; false
/// while it goes on or when the replacement is gone (nothing can take the
/// pool's place then).
bool growInPlaceOf(ef::SceneObject& pool, const ef::ObjectRef& replacement, float fullScale, float frames);

}  // namespace game

#pragma once
// The game's amounts "per frame" and "per smoothed frame time" were set for a
// display of 60 frames per second. So that a level plays the same on every
// display, each of them is applied as its 60 Hz rate per second of time:
//
//  - an amount given per frame is scaled by the frame's length in reference
//    frames (a 120 Hz frame gets half of it, a 30 Hz frame twice);
//  - a factor that multiplied the smoothed frame time inside every physics
//    step multiplies the reference frame time instead (scaled by the step's
//    length, should the step ever change), so it no longer depends on how
//    long the recent frames were.
//
// At 60 frames per second both give exactly what the plain per-frame rule
// gives.

#include <algorithm>

#include "platform/core/Time.hpp"

namespace game {

/// The frame time the game's per-frame amounts were set for, seconds (60 frames per second).
inline constexpr float referenceFrameTime = 1.0f / 60.0f;

/// The reference frames that a frame of `seconds` makes: the factor on an
/// amount given per frame. A stalled frame counts at most as long as the
/// longest frame that feeds game time (ef::Time::maxFrameTime).
inline float referenceFrames(float seconds) {
  return std::clamp(seconds, 0.0f, ef::Time::maxFrameTime) / referenceFrameTime;
}

/// What stands for the smoothed frame time in a physics step of `stepSeconds`:
/// the reference frame time, scaled by the step's length against the fixed
/// step. Multiplied into every step, a factor k then moves k x 50 / 60 units
/// per second of game time at any display rate.
inline float stepFrameTime(float stepSeconds) { return referenceFrameTime * (stepSeconds / ef::Time::fixedStep); }

}  // namespace game

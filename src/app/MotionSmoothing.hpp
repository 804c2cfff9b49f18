#pragma once
// Smooth drawing of moving bodies. Physics runs in fixed steps of 0.02 s while
// frames come at the display's rate, so a body drawn where its last step left
// it moves on some frames and not on others. This records, around every fixed
// step, where each dynamic and kinematic body (and the main camera, which eases
// in fixed steps too) was before and after the step, and draws it between the
// two: at the fraction of a step that the engine has banked since the last one.
// The picture lags the simulation by less than one step; the simulation itself
// is only read, never changed.
//
// Everything below a moving body moves with it. A body that jumped further
// than `maxSmoothedMove` in a step (placed, revived, newly made) is drawn where
// it is, so it never streaks across the screen.

#include <cstdint>
#include <unordered_map>

#include "platform/core/Vec.hpp"

namespace ef {

class Engine;
class SceneObject;

class MotionSmoothing {
 public:
  /// A move within one step longer than this (world units) is drawn at once.
  static constexpr float maxSmoothedMove = 0.5f;

  /// Starts watching the fixed steps of `engine` (until destroyed).
  explicit MotionSmoothing(Engine& engine);
  ~MotionSmoothing();
  MotionSmoothing(const MotionSmoothing&) = delete;
  MotionSmoothing& operator=(const MotionSmoothing&) = delete;

  /// Fraction of a fixed step that the drawn picture lies past the last step's
  /// start state, 0 to 1 (the engine's banked time over the step).
  float alpha() const;
  /// What to add to the object's world position to draw it: the smoothing of
  /// the nearest moving body at or above it; zero when there is none.
  Vec2 offset(const SceneObject& object) const;
  /// World position (x, y) at which the object is drawn.
  Vec2 drawnPosition(const SceneObject& object) const;

 private:
  struct Move {
    Vec2 before, after;
  };
  void record(bool after);

  Engine& engine_;
  std::unordered_map<std::uint64_t, Move> moves_;     // by object handle key, the last step's
  std::unordered_map<std::uint64_t, Move> stepping_;  // filled during a step
};

}  // namespace ef

#pragma once
// Moving ground: a platform that shuttles without end between two marked
// places. It first heads for pos1 (wherever it starts, even nearer pos2), then
// goes back and forth at 1 world unit per second of scaled time, turning round
// in the frame in which it arrives. It stands still at time scale 0.
//
// The platform moves by writing its position in update(). A character that
// stands on it becomes its child (PlayerCharacter) and so rides along; the
// platform itself may be a kinematic Body or a plain collider.

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/Vec.hpp"

namespace game {

class moveGround : public ef::Component {
 public:
  /// Speed of the platform, world units per second of scaled time.
  static constexpr float speed = 1;
  /// Two positions are the same place when the square of their distance, in
  /// square world units, is below this.
  static constexpr float samePlace = 1e-10f;

  /// Level settings: the two end places. At level start they leave their parents,
  /// keeping their world positions, and stay put from then on.
  ef::ObjectRef pos1, pos2;
  /// The end place the platform is heading for: pos1 or pos2 (set at level start).
  ef::ObjectRef pos;

  /// Detaches pos1 and pos2 from their parents and heads for pos1.
  void start() override;
  /// Moves towards pos by at most the frame's scaled delta time, then turns round
  /// at an end place.
  void update() override;

  /// True when `a` and `b` are the same place (x and y).
  static bool samePosition(ef::Vec2 a, ef::Vec2 b);
};

}  // namespace game

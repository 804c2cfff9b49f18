#pragma once
// The two-segment light beam with three gates. The first segment starts at pos2
// and points towards pos1; it is drawn by the emitter's own line (point 0 at the
// emitter, point 1 where the segment ends). Ending on a target ("pos") opens
// the first gate. Ending on a mirror ("guong") sends a second segment, drawn by
// lr2, towards pos3: ending on a target opens the second gate, ending on a
// chain ("xich") moves the third. The beam is traced anew in every frame's
// update and acts on no water or ice.
//
// When the first segment stops reaching the mirror, lr2 is hidden (one frame
// later, as its switch follows the previous frame's trace) and the second and
// third gates keep heading where the last second segment sent them. A segment
// that meets nothing stops the trace for the frame: line points not yet
// written keep their values and every flag keeps its value.

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/Vec.hpp"

namespace ef {
class Line;
}  // namespace ef

namespace game {

class tia2 : public ef::Component {
 public:
  /// Level setting, may be empty: the second segment's line (points 0 and 1).
  ef::Ref<ef::Line> lr2;
  /// Level settings: the first segment starts at pos2 and points towards pos1.
  ef::ObjectRef pos1, pos2;
  /// Level setting: aim point of the second segment (may be empty when the
  /// first segment can never reach a mirror).
  ef::ObjectRef pos3;
  /// Level settings: the first gate (may be empty), its rest (posR1, may be
  /// empty) and open (posR2) positions. When posR1 is set, posR1 to posR4 are
  /// detached from their parents at level start.
  ef::ObjectRef Rope, posR1, posR2;
  /// Level settings: the second gate (may be empty), its open (posR3) and rest (posR4) positions.
  ef::ObjectRef Rope2, posR3, posR4;
  /// Level settings: the third gate (may be empty), its rest (posR5) and open
  /// (posR6) positions, detached at level start when Rope3 is set.
  ef::ObjectRef Rope3, posR5, posR6;

  /// The first segment's line: the emitter's own, taken at level start.
  ef::Ref<ef::Line> lr;
  /// Directions of the two segments, world units, written in every frame that casts them.
  ef::Vec2 pos, pos02;
  /// The first, second and third gate head for their open positions.
  bool move = false, move2 = false, move3 = false;
  /// The first segment ends on a mirror, so the second segment exists.
  bool ler2 = false;

  /// Detaches the gate positions, clears the gate flags, takes the line.
  void start() override;
  /// Steps the gates, shows or hides lr2, then traces and draws the beam.
  void update() override;

 private:
  void trace();
  bool traced2 = false;  // the second segment has met something since the level started
};

}  // namespace game

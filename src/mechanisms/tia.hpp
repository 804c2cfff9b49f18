#pragma once
// The four-segment light beam. The emitter casts its beam along huongChieu; a
// box ("box") met by the first segment sends it on towards pos12, and up to two
// mirrors ("guong") after that send it on towards pos13 and pos14. The beam is
// drawn by the emitter's own line (5 points, point 0 at the emitter) and traced
// anew in every frame's update.
//
// Where the beam ends it acts on what it hits: a blue beam (tiaxanh) freezes
// water ("watter"), a red one thaws ice ("snow"). This happens only when the
// first segment ends (not on a box), when the third segment ends (not on a
// mirror), or at the end of the fourth; a second segment that ends off a
// mirror acts on nothing. A first or fourth segment that ends on a target
// ("pos") opens the gate Rope: it slides towards pos2, and back towards pos1
// once such an end is on anything else. Other ends leave the gate as it is.
//
// A segment that meets nothing stops the trace for the frame: the line points
// not yet written keep their values and the gate keeps its heading.

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/Vec.hpp"

namespace ef {
class Line;
}  // namespace ef

namespace game {

class tia : public ef::Component {
 public:
  /// Level setting: direction of the first segment, world coordinates (any length but 0).
  ef::Vec2 huongChieu;
  /// Level settings: aim points of segments 2, 3 and 4 (their world positions).
  ef::ObjectRef pos12, pos13, pos14;
  /// Level setting, may be empty: the gate that a beam on a target opens.
  ef::ObjectRef Rope;
  /// Level settings: the gate's rest (pos1) and open (pos2) positions; detached
  /// from their parents at level start when Rope is set.
  ef::ObjectRef pos1, pos2;
  /// Level setting: true a blue beam (freezes water), false a red beam (thaws ice).
  bool tiaxanh = false;

  /// The emitter's own line, taken at level start.
  ef::Ref<ef::Line> lr;
  /// Directions of segments 2 to 4, world units, written in every frame that casts them.
  ef::Vec2 huongChieu2, huongChieu3, huongChieu4;
  /// The beam ends on a target: the gate heads for pos2 (else pos1).
  bool move = false;

  /// Detaches the gate positions, takes the line and gives it 5 points.
  void start() override;
  /// Steps the gate, then traces and draws the beam and applies its effect.
  void update() override;

 private:
  void trace(ef::Line* line);
};

}  // namespace game

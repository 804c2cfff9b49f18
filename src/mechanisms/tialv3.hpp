#pragma once
// The single-segment light beam. It starts at pos2 and points towards pos1,
// drawn by the emitter's own line (point 0 at the emitter, point 1 where the
// beam ends) and traced anew in every frame's update. Where it ends it acts on
// what it hits: a red beam (tiado) thaws ice ("snow"), a blue one freezes
// water ("watter"). A beam that meets nothing leaves point 1 where it was.

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/Vec.hpp"

namespace ef {
class Line;
}  // namespace ef

namespace game {

class tialv3 : public ef::Component {
 public:
  /// Level settings: the beam starts at pos2 and points towards pos1.
  ef::ObjectRef pos1, pos2;
  /// Level setting: true a red beam (thaws ice), false a blue beam (freezes water).
  bool tiado = false;

  /// The beam's line: the emitter's own, taken at level start.
  ef::Ref<ef::Line> lr;
  /// The beam's direction, world units, written every frame.
  ef::Vec2 pos;

  /// Takes the line.
  void start() override;
  /// Traces and draws the beam and applies its effect.
  void update() override;
};

}  // namespace game

#pragma once
// A mirror handle. It turns one mirror, and optionally a second one twice as
// far, in proportion to how far the handle stands along its parent's x axis:
// every frame the target is the handle's local x × `angle` degrees, and the
// mirrors turn towards it by the frame's delta time (see MirrorTurn.hpp).
// What moves the handle (a character pushing it along a rail, usually a
// JointSlider) is up to the level; the handle only reads its local x.

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace game {

class TiaController : public ef::Component {
 public:
  /// Level setting: degrees the mirror turns per world unit of handle travel.
  float angle = 0;
  /// Level setting: the mirror that is turned (a "guong" object).
  ef::ObjectRef guong;
  /// Level setting, may be empty: a second mirror, turned towards twice the angle.
  ef::ObjectRef guong2;

  /// Detaches guong2 (when set) from its parent, keeping its world position and rotation.
  void start() override;
  /// Sets the target from the handle's local x and turns the mirrors towards it.
  void update() override;

  /// The first mirror's target angle as of the last frame, degrees (the second's is twice it).
  float target() const { return x; }

 private:
  float x = 0;  // the mirror's current target angle, degrees
  bool reportedNoMirror = false;
};

}  // namespace game
